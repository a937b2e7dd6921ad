#pragma once

class TGridTable;

// What follows when load cases are inserted or deleted: every case after the
// place takes a new number.

// The case references of the first NLCOMBS combinations follow a case
// inserted at number nlcase + 1 (kodedelete false: references above nlcase
// rise by one) or the deletion of case nlcase (kodedelete true: references to
// it go, with the combination's entries of no case, and higher ones fall by
// one; the count column then says how many entries are left). Factors move
// with their cases. A combination that used no deleted case keeps its
// entries and count, and one with a count of 0 uses none.
void AdjustLoadCombs(TGridTable& LoadComb, int NLCOMBS, bool kodedelete, int nlcase);

// The analysis status of every case and combination back to "Not Analyzed":
// results read before the renumbering belong to other numbers.
void ClearAnalysisStatus(TGridTable& LoadCases, TGridTable& LoadComb);
