/*
 * Moves one pile's 24 dialog values between a TPileValues record and the two tables of the model's
 * kind, and appends piles or rewrites existing ones. PileColumn maps a field number to a table
 * column, and reading, writing and comparing all go through it, so the two kinds differ only in
 * the column maps and in the tables picked by TwoD. Row numbers are checked by PileRow before a
 * row is read or changed. The TCapModel members at the end pass their work to the free functions,
 * supplying the 3D view's selection where a list of piles is needed.
 */
#include "cap/PileEditing.h"

#include "cap/CapModel.h"
#include "cap/PileDialog.h"
#include "cap/PlacementSelection.h"
#include "cap/ViewSelection.h"
#include "model/EditStatus.h"
#include "model/GrpData.h"
#include "model/MainServices.h"
#include "model/PileDifferences.h"
#include "platform/Messages.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

#include <algorithm>
#include <string>

namespace {

// Marks a value that the model's kind has no column for; it equals the default Column of
// TPileColumn, so an unknown field and an unstored one are skipped alike.
constexpr int kNone = -1;
// The head values, the last seven, are kept in the head table.
constexpr int kFirstHead = PileField::CenterX;

// The property-table column of each integer and real value (fields 0 to 16),
// then the head-table column of each head value (fields 17 to 23).
constexpr int kColumns3D[PileValueCount] = {0,  1,  kNone, 2,  3,  4, 5, 13, 14, 6, 7, kNone,
                                            8,  9,  10,    11, 12, 0, 1, 2,  3,  4, 5, 6};
// The same order for a 2-D model. Field 7, for example, lies in property column 10 here and in 13
// in 3-D, and field 20 in head column 2 here and in 3 in 3-D.
constexpr int kColumns2D[PileValueCount] = {
    0, kNone, 1, 2, 3, 4, kNone, 10, kNone, 5, kNone, 6, 7, 8, kNone, kNone, 9, 0, 1, kNone,
    2, kNone, kNone, 3};

// Without a model this is false, so Layout and Heads then give the 3-D tables; callers that need a
// model test GroupData themselves.
bool TwoD() {
    return GroupData && GroupData->K2D3D == 2;
}

TGridTable& Layout() {
    return TwoD() ? *MainTables().PileGroup2D : *MainTables().PileGroup3D;
}

TGridTable& Heads() {
    return TwoD() ? *MainTables().Pile2DXY : *MainTables().Pile3Dxyzt;
}

// Takes a 0-based row and wants it in both tables, since a pile's values are split between them.
// Callers pass a 1-based number minus 1, so pile number 0 arrives as -1 and is refused.
bool PileRow(int row) {
    return GroupData && row >= 0 && row < Layout().RowCount() && row < Heads().RowCount();
}

// Writes the values of a row whose marks allow it (all of them without marks).
void WritePileRow(int row, const TPileValues& values, const TPileMarks* marks) {
    const bool twoD = TwoD();
    for (int field = 0; field < PileValueCount; ++field) {
        const TPileColumn at = PileColumn(field, twoD);
        // With marks, 0 and 1 leave the stored value alone and 2 and 3 overwrite it. This keeps an
        // edit of several piles from levelling out values in which they differ and which the user
        // did not touch.
        if (at.Column == kNone || (marks && !PileMarkWrites(PileMark(*marks, field))))
            continue;
        // The row is not tested here: both tables must already hold it, which the callers see to
        // by PileRow or by growing the tables first.
        TGridTable& table = at.Heads ? Heads() : Layout();
        if (field < PileIntegerCount)
            table.SetIntValue(at.Column, row, values.i[field]);
        else
            table.SetFloatValue(at.Column, row, PileValue(values, field));
    }
}

// 1 when a selected pile differs from the first in the value's column.
int Differs(std::span<const int> selected, int field) {
    const bool twoD = TwoD();
    const TPileColumn at = PileColumn(field, twoD);
    // A value this kind does not store cannot differ, so its mark stays 0 and no table is asked
    // for column -1.
    if (at.Column == kNone)
        return 0;
    const TMainTables& t = MainTables();
    if (at.Heads)
        return CheckPiles3(t, twoD, selected, at.Column);
    if (field < PileIntegerCount)
        return CheckPiles1(t, twoD, selected, at.Column);
    return CheckPiles2(t, twoD, selected, at.Column);
}

// Keeps the model's count for its own kind, NPILESG in 2-D and NPILEST otherwise, equal to the
// rows of the property table. It needs a model.
void CountPiles() {
    const int rows = Layout().RowCount();
    (TwoD() ? GroupData->NPILESG : GroupData->NPILEST) = rows;
}

} // namespace

TPileColumn PileColumn(int field, bool twoD) {
    if (field < 0 || field >= PileValueCount)
        return {};
    const int column = (twoD ? kColumns2D : kColumns3D)[field];
    // The tables behind the fields overlap in column numbers, so the flag matters as much as the
    // number: in 3-D, field 0 and field 17 both give column 0, the first of the property table and
    // the second of the head table.
    return {field >= kFirstHead, column};
}

TPileValues ReadPileRow(int row) {
    TPileValues values;
    if (!PileRow(row))
        return values;
    const bool twoD = TwoD();
    for (int field = 0; field < PileValueCount; ++field) {
        const TPileColumn at = PileColumn(field, twoD);
        // The value keeps its default here: in a 3-D model the number of piles stays 1, in a 2-D
        // one the angle beta stays 90.
        if (at.Column == kNone)
            continue;
        const TGridTable& table = at.Heads ? Heads() : Layout();
        if (field < PileIntegerCount)
            values.i[field] = table.GetIntValue(at.Column, row);
        else
            SetPileValue(values, field, table.GetFloatValue(at.Column, row));
    }
    return values;
}

bool AddDataPile(const TPileValues& pile) {
    if (!GroupData)
        return false;
    TGridTable& layout = Layout();
    // The row count wanted after the addition. With KodeNpile set and 4 rows it is 5 and the pile
    // goes to row 4; with KodeNpile unset and any number of placeholder rows it is 1 and the pile
    // goes to row 0.
    const int rows = GroupData->KodeNpile ? layout.RowCount() + 1 : 1;
    // Tested before either table is touched, so a refusal leaves the model as it was. A MaxRows of
    // 0 or less means no limit.
    if (layout.MaxRows() > 0 && rows > layout.MaxRows()) {
        ShowInformation("Can not add 1 piles, since it will exceed the maximum number allowed, " +
                        std::to_string(layout.MaxRows()));
        return false;
    }
    // The placeholder rows go: the first pile's row holds the defaults.
    if (!GroupData->KodeNpile)
        for (TGridTable* table : {&layout, &Heads()})
            table->SetRowCount(0);
    layout.SetRowCount(rows);
    GroupData->KodeNpile = true;
    // Both tables must have the new row before WritePileRow, which writes to the two of them.
    Heads().SetRowCount(rows);
    WritePileRow(rows - 1, pile, nullptr);
    CountPiles();
    MainServices().SetDataChanged(true);
    if (TViewSelection* selection = ViewSelection())
        selection->numberpilescopied += 1;
    // Comes after the count was raised, because it reports that count and then sets it back to 0.
    DisplayStatusAdded();
    return true;
}

bool ChangeDataPile(int index, const TPileEdit& pile) {
    if (!PileRow(index - 1))
        return false;
    WritePileRow(index - 1, pile.Values, &pile.Marks);
    // Reached for every existing pile, even when no mark lets a value through.
    MainServices().SetDataChanged(true);
    return true;
}

bool ChangeDataPiles(std::span<const int> selected, const TPileEdit& pile) {
    bool any = false;
    // The call stands before the || on purpose: with any in front, the first success would
    // short-circuit the rest and only one pile would be changed.
    for (const int index : selected)
        any = ChangeDataPile(index, pile) || any;
    return any;
}

bool ShowEditPile(int ARow, TPileEdit& pile) {
    if (!PileRow(ARow - 1))
        return false;
    // Replaces the whole record, so marks left from an earlier load do not survive. On failure the
    // caller's record is untouched.
    pile = {ReadPileRow(ARow - 1), {}};
    return true;
}

bool EditSelectedPile(std::span<const int> selected, TPileEdit& pile) {
    const int first = !selected.empty() && selected.front() > 0 ? selected.front() : 1;
    if (!ShowEditPile(first, pile))
        return false;
    // With nothing selected there is nothing to compare: pile 1 is shown with every mark 0.
    if (selected.empty())
        return true;
    for (int field = 0; field < PileValueCount; ++field) {
        // The sets of lateral reduction factors are not compared.
        if (field == PileField::RedFactDepthY || field == PileField::RedFactDepthZ)
            continue;
        // For a selection of 3 and 5 the values are those of pile 3, and a field gets mark 1 where
        // pile 5 holds something else.
        PileMark(pile.Marks, field) = Differs(selected, field);
    }
    return true;
}

std::vector<int> ViewSelectedPiles() {
    const TViewSelection* selection = ViewSelection();
    return selection ? selection->Selected(TViewObject::Pile) : std::vector<int>{};
}

void RedrawPileChanges() {
    TViewSelection* selection = ViewSelection();
    if (!selection)
        return;
    ISelectionView& view = selection->View();
    // The boxes are brought up to date before the picture is rebuilt from the changed piles.
    view.GetCapDims();
    view.GetMaxDims();
    view.ReDrawPileChanges();
}

void DisplayStatusAdded() {
    TViewSelection* selection = ViewSelection();
    if (!selection)
        return;
    const TPlacementResult status = PileStatus(selection->numberpilescopied, "added");
    if (status.WritesStatus)
        ShowEditStatus(status.Status);
    // Reset whether or not a text was written, so the next addition starts counting from 0.
    selection->numberpilescopied = 0;
}

// ---- The cap model's pile editing: the piles selected are the 3D view's ----

bool TCapModel::AddDataPile(const TPileValues& pile) {
    // The :: is needed: inside the class the bare name finds this member first, and the call would
    // recurse without end.
    return ::AddDataPile(pile);
}

bool TCapModel::ChangeDataPile(int index, const TPileEdit& pile) {
    return ::ChangeDataPile(index, pile);
}

bool TCapModel::ChangeDataPiles(const TPileEdit& pile) {
    return ::ChangeDataPiles(ViewSelectedPiles(), pile);
}

bool TCapModel::ShowEditPile(int ARow, TPileEdit& pile) {
    return ::ShowEditPile(ARow, pile);
}

bool TCapModel::EditSelectedPile(TPileEdit& pile) {
    return ::EditSelectedPile(ViewSelectedPiles(), pile);
}

void TCapModel::RedrawPileChanges() {
    ::RedrawPileChanges();
}
