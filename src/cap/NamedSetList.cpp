/*
 * Keeps an editable grid of named sets in step with the table of the chosen set type. Grid rows
 * count from 1 and table rows from 0, so grid row k stands for table row k - 1 throughout. Fill
 * loads the grid; typed names stay there until GetNewvalues carries them to the table, while
 * adding, inserting and deleting change both at once. Fill has to come before the other edits,
 * which do nothing without a table.
 */
#include "cap/NamedSetList.h"

#include "cap/SetKinds.h"
#include "model/MainServices.h"
#include "platform/Exception.h"
#include "platform/LetterCase.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "tables/Table.h"

#include <cctype>
#include <unordered_map>

namespace {

std::vector<TLoadGridColumn> SetListColumns() {
    return {
        {"Set", TCellEditor::Button, 100, "", {}},
        {"Set Name", TCellEditor::Text, 160, "", {}},
        {"# Obj.", TCellEditor::Integer, 60, "0", {}},
    };
}

void MarkChanged() {
    MainServices().SetDataChanged(true);
}

std::string NewSetName(int n) {
    return "S" + std::to_string(n);
}

// The first failure of the name checks, empty when every name passes; each
// check runs over all sets before the next one.
std::string NameFailure(const std::vector<std::string>& names) {
    const auto setText = [](std::size_t i) { return std::to_string(i + 1); };
    const std::string check = "\rPlease check!";
    // This loop must stay ahead of the next one, which reads the first character of each name.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i].empty())
            return "There is no name defined for Set " + setText(i) + check;
    // The cast is needed because isdigit is undefined for negative char values.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (std::isdigit(static_cast<unsigned char>(names[i].front())))
            return "Name Set should not start with a number, review Set " + setText(i) + check;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i].find_first_of(" \t") != std::string::npos)
            return "Name Set should not contain a blank character, review Set " + setText(i) +
                   check;
    // The first pair in row order: the first set that has a namesake, with
    // the first of them after it.
    std::unordered_map<std::string, std::vector<std::size_t>> byName;
    // Names differing only in case count as the same. Two rows per name are enough for the
    // message, so further ones are not kept.
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::vector<std::size_t>& sets = byName[UpperCase(names[i])];
        if (sets.size() < 2)
            sets.push_back(i);
    }
    const std::vector<std::size_t>* first = nullptr;
    // The map has no fixed order, so the smallest first row is searched for: A, B, b, a gives the
    // pairs 1 and 4, 2 and 3, and reports Sets 1 and 4.
    for (const auto& [name, sets] : byName)
        if (sets.size() == 2 && (!first || sets[0] < (*first)[0]))
            first = &sets;
    if (first)
        return "Names are the same for Sets " + setText((*first)[0]) + " and " +
               setText((*first)[1]) + check;
    return {};
}

} // namespace

TNamedSetList::TNamedSetList() : fGrid(SetListColumns(), MaxSets) {}

TGridTable& TNamedSetList::CurTable() const {
    if (!fTable)
        throw EAssertionFailed("The list of sets has not been filled");
    return *fTable;
}

void TNamedSetList::Fill(int settype) {
    TGridTable& table = SetTable(settype);
    fSetType = settype;
    fTable = &table;
    // Going through zero rows drops those of the type shown before.
    fGrid.SetRows(0);
    fGrid.SetRows(table.RowCount());
    // Bounded by the rows the grid really has, which is created with a limit of MaxSets.
    for (int k = 1; k <= fGrid.Rows(); ++k) {
        fGrid.SetCell(NameColumn, k, table.GetStringValue(SetColumn::Name, k - 1));
        fGrid.SetCell(CountColumn, k, std::to_string(table.GetIntValue(SetColumn::Count, k - 1)));
    }
    NumberButtons();
    fGrid.SetFocusRow(1);
    HighlightObjects();
}

void TNamedSetList::SwitchType(int settype) {
    if (Filled() && settype == fSetType)
        return;
    // Must run before Fill, which points fTable at the new type and overwrites the typed names.
    GetNewvalues();
    // The old type's highlight goes off while fSetType still names it.
    if (Filled() && fHighlighting)
        HighlightSet(fSetType, false, 0);
    Fill(settype);
}

std::string TNamedSetList::Caption() const {
    return SetKind(fSetType).ListCaption;
}

std::string TNamedSetList::GroupCaption() const {
    return "Sets Definition (" + std::to_string(SetCount()) + ")";
}

// The count is never typed, and the first set is closed to editing just as it is to inserting and
// deleting.
bool TNamedSetList::EditorEnabled(int col, int row) const {
    return col != CountColumn && row > 1;
}

void TNamedSetList::NumberButtons() {
    for (int k = 1; k <= fGrid.Rows(); ++k)
        fGrid.SetCell(EditColumn, k, "Edit Set " + std::to_string(k));
}

void TNamedSetList::GetNewvalues() {
    if (!fTable)
        return;
    const int rows = std::min(fGrid.Rows(), fTable->RowCount());
    for (int k = 1; k <= rows; ++k) {
        const std::string& name = fGrid.Cell(NameColumn, k);
        // Only a name that differs marks the data as changed, so leaving a list untouched does
        // not.
        if (fTable->GetStringValue(SetColumn::Name, k - 1) != name) {
            fTable->SetStringValue(SetColumn::Name, k - 1, name);
            MarkChanged();
        }
        int count = 0;
        // A count cell that is no integer leaves the table's count as it was.
        if (TryTextToInt(fGrid.Cell(CountColumn, k), count))
            fTable->SetIntValue(SetColumn::Count, k - 1, count);
    }
}

// Expects row k to exist in both grid and table. Writing the name to both leaves GetNewvalues no
// difference to find, and the member table is emptied so that the set starts without objects.
void TNamedSetList::NewSet(int k, const std::string& name) {
    fGrid.SetCell(NameColumn, k, name);
    fGrid.SetCell(CountColumn, k, "0");
    fTable->SetStringValue(SetColumn::Name, k - 1, name);
    fTable->SetIntValue(SetColumn::Count, k - 1, 0);
    fTable->GetDataValue(SetColumn::Members, k - 1)->SetRowCount(0);
    NumberButtons();
    MarkChanged();
}

bool TNamedSetList::AddButtonClick() {
    // The grid is asked last, so the table grows only after the grid has taken the row.
    if (!fTable || !CanAdd() || !fGrid.AddRow())
        return false;
    const int n = fGrid.Rows();
    fTable->SetRowCount(n);
    NewSet(n, NewSetName(n));
    HighlightObjects();
    return true;
}

bool TNamedSetList::InsertButtonClick() {
    // Read once before the grid changes, since the table row and the new set must use the same
    // position.
    const int f = FocusRow();
    if (!fTable || f <= 1 || !CanInsert() || !fGrid.InsertRow())
        return false;
    fTable->InsertRowGroup(f - 1);
    // Named after the new number of sets, not the position: inserting at row 2 of three sets gives
    // S4.
    NewSet(f, NewSetName(fGrid.Rows()));
    return true;
}

bool TNamedSetList::DeleteButtonClick(bool confirm) {
    const int f = FocusRow();
    if (!fTable || f <= 1 || !CanDelete())
        return false;
    if (confirm && AskUser("Do you want to delete set in row " + std::to_string(f),
                           TMessageButtons::YesNo) != TMessageAnswer::Yes)
        return false;
    // Grid and table lose the same row, f having been read before the deletion could move the
    // focus.
    fGrid.DeleteRow();
    fTable->DeleteRowGroup(f - 1);
    // The sets below have moved up, so their buttons need new numbers.
    NumberButtons();
    MarkChanged();
    if (FocusRow() != f)
        HighlightObjects();
    return true;
}

bool TNamedSetList::CheckValues() const {
    std::vector<std::string> names;
    // Read from the grid, so names not yet carried to the table are checked too.
    for (int k = 1; k <= fGrid.Rows(); ++k)
        names.push_back(fGrid.Cell(NameColumn, k));
    const std::string failure = NameFailure(names);
    if (failure.empty())
        return true;
    AskUser(failure, TMessageButtons::Ok);
    return false;
}

// Counts the members again after set k was edited and writes the result to both table and grid, so
// that GetNewvalues does not bring back an old count.
void TNamedSetList::DefineSetUpdate(int k) {
    if (!fTable || k < 1 || k > fGrid.Rows() || k > fTable->RowCount())
        return;
    const int count = ObjectsInSet(*fTable->GetDataValue(SetColumn::Members, k - 1));
    fTable->SetIntValue(SetColumn::Count, k - 1, count);
    fGrid.SetCell(CountColumn, k, std::to_string(count));
}

void TNamedSetList::HighlightCheckBoxClick(bool checked) {
    fHighlighting = checked;
    // Passes the new state on directly, because HighlightObjects only switches on and could not
    // take a highlight away.
    HighlightSet(fSetType, checked, FocusRow());
}

void TNamedSetList::HighlightObjects() const {
    if (fHighlighting && FocusRow() >= 1)
        HighlightSet(fSetType, true, FocusRow());
}
