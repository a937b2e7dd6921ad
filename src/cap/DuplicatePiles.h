#pragma once

#include <vector>

// The duplicate-pile check of the Edit menu, on the piles of the current model
// (GroupData, the tables of MainTables()). Two piles are duplicates when every
// value the model's kind stores is equal, compared exactly, except the sets of
// lateral reduction factors; the status, the generated curve sets and the
// scratch column take no part.

// Per pile row: 0 for the first pile of its kind, else 1 + the row of the
// first pile it equals.
std::vector<int> DuplicatePileMarks();

// What the check deletes: the marked rows from the last, stopping once the
// property table is down to its least 2 rows.
struct TDuplicateDeletion {
    int Count = 0;               // the marked rows
    std::vector<int> Rows;       // the rows deleted, in that order
    bool StopsAtMinimum = false; // a marked row stays for the least row count
};
TDuplicateDeletion PlanDuplicateDeletion(const std::vector<int>& marks);

// "Check &Duplicate Piles": the count, then with more than two piles the
// question (with the pile sets and beams between pile heads that the
// deletion would renumber) and on OK the deletion, the model's pile count,
// the open 3D view's boxes, selection and marks cleared and the model marked
// changed. Two duplicate piles left, whether the model had two or the least
// row count stopped the deletion, give the two-pile message. The scratch
// column "duplicate" is 0 afterwards.
void CheckDuplicatePiles();
