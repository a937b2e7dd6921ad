#pragma once

#include "cap/PileValues.h"

#include <span>
#include <vector>

// The pile editing of the current model (GroupData, the tables of
// MainTables()): the pile rows read into and written from the 24 values of
// the pile dialog. A 3-D model keeps its piles in PileGroup3D with the heads in
// Pile3Dxyzt, a 2-D one in PileGroup2D with Pile2DXY; a pile's number is its
// 1-based row. Values are stored values (springs in the table's force unit).

// Where a value is stored in the model's kind: a column of the property table
// or of the head table; Column -1 for a value that kind does not store.
struct TPileColumn {
    bool Heads = false;
    int Column = -1;
};
TPileColumn PileColumn(int field, bool twoD);

// The values of pile row `row` (0-based); a value the kind does not store
// keeps the default of TPileValues.
TPileValues ReadPileRow(int row);

// Appends a pile: the first pile takes the place of the placeholder rows
// (while KodeNpile is False the tables are cut to one row), KodeNpile := True,
// the head table follows the property table, the model's pile count follows,
// the model is marked changed and the 3D view's count of piles added grows by
// one. False, with the limit message and nothing changed, when the property
// table already holds its MaxRows piles; false without a model.
bool AddDataPile(const TPileValues& pile);
// Writes into pile `index` (1-based) every value whose mark is above 1 and
// marks the model changed; false for no such pile.
bool ChangeDataPile(int index, const TPileEdit& pile);
// ChangeDataPile for each selected pile in turn; false when none of them is a
// pile.
bool ChangeDataPiles(std::span<const int> selected, const TPileEdit& pile);
// Pile ARow (1-based) with every mark 0; false for no such pile.
bool ShowEditPile(int ARow, TPileEdit& pile);
// The first selected pile (pile 1 when that entry is not positive or there
// is none) with mark 1 on each value in which a selected pile differs from
// it, compared exactly; the reduction-factor sets always have mark 0.
bool EditSelectedPile(std::span<const int> selected, TPileEdit& pile);

// The piles selected in the 3D view (1-based, in its list order); empty
// without a view.
std::vector<int> ViewSelectedPiles();
// After an edit of piles: the open 3D view recomputes its cap and model
// boxes and rebuilds its picture.
void RedrawPileChanges();
// Panel 0 shows the 3D view's count of piles added followed by
// " piles added" while it is above 0; the count then goes back to 0.
void DisplayStatusAdded();
