#pragma once

class TMainTables;

// The pile layout of the analysis mode and its pile-head coordinates hold a
// row for each pile (3-D) or sub-group (2-D). After one of the two tables
// was edited the other follows its row count: rows beyond the count go from
// the end, and new rows are added. A new head row takes the last head's
// vertical coordinate, angles and ground distance and stands beside every
// other head, one spacing (the smallest gap between the heads' horizontal
// coordinates, else 1) beyond the farthest of them, so no two heads
// coincide. A new layout row takes the table's defaults. Tables that change
// are marked changed. Nothing happens in a mode other than 2 or 3.
void HeadsFollowLayout(TMainTables& tables, int analysisMode);
void LayoutFollowsHeads(TMainTables& tables, int analysisMode);
