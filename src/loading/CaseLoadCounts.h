#pragma once

class TGridTable;

// After a case's nested table of loads has been edited as a whole (in the
// table's own editor): the case's count column := the table's rows, or 0
// when it holds none or only the one row of defaults a new case keeps, so
// that count and rows agree. The model is marked changed when the count
// changes. Returns the count; 0 for a case (1-based) that is not a row of
// LoadCases.
int MatchCaseCount(TGridTable& LoadCases, int casenumber, int CountColumn, int TableColumn);
