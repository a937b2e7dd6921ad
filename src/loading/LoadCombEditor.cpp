/*
 * Keeps a working copy of one load combination: its cyclic and printing choices, two factors and
 * the rows that pair a load case with a factor. Activate reads them from the LoadComb row and
 * builds the lists of cases and of combinations to copy from. Edits stay in the members until
 * AssignLoadCombValues writes them back, whereas Copy changes the table at once and reads the
 * result again. While editing, a row may have case 0, meaning none chosen; such rows are left out
 * when the combination is stored.
 */
#include "loading/LoadCombEditor.h"

#include "loading/LoadRows.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "model/MainServices.h"
#include "platform/Messages.h"
#include "tables/Table.h"

#include <algorithm>

namespace {

// Column 3: 1 static p-y curves, 0 cyclic.
constexpr int kStatic = 1;
constexpr int kCyclic = 0;

// Serves both the display and the test for changes. The stored count is limited to the rows
// present, so a count of 5 over 3 rows reads 3; a missing nested table gives an empty list.
std::vector<TCombFactorRow> ReadFactors(const TGridTable& combs, int row) {
    std::vector<TCombFactorRow> rows;
    const TGridTable* cases = combs.GetDataValue(CombCol::Cases, row);
    if (!cases)
        return rows;
    const int count = std::clamp(combs.GetIntValue(CombCol::CaseNumber, row), 0, cases->RowCount());
    for (int r = 0; r < count; ++r)
        rows.push_back({cases->GetIntValue(CombCaseCol::Case, r),
                        cases->GetFloatValue(CombCaseCol::Factor, r)});
    return rows;
}

} // namespace

TLoadCombEditor::TLoadCombEditor(TGridTable& LoadCases, TGridTable& LoadComb, TGroupData& Model)
    : fLoadCases(LoadCases), fLoadComb(LoadComb), fModel(Model) {}

std::string TLoadCombEditor::Caption(int combnumber, const std::string& combname) {
    return "Load Factors for Load Comb: " + std::to_string(combnumber) + " (" + combname + ")";
}

std::string TLoadCombEditor::GroupCaption() const {
    return "Load Combination Factors (" + std::to_string(RowCount()) + ")";
}

std::string TLoadCombEditor::LoadTypeAbbreviation(int type) {
    static const char* const names[] = {"(DL)", "(LL)",  "(EQ)", "(IM)", "(WN)", "(WT)",
                                        "(IC)", "(Hsl)", "(Lr)", "(Rn)", "(Sn)", "(Tm)"};
    // Types 0 to 11 have their own entry; 12 and any number outside the table, negative ones
    // included, give "(Sp)".
    return type >= 0 && type < static_cast<int>(std::size(names)) ? names[type] : "(Sp)";
}

bool TLoadCombEditor::CombExists() const {
    return fComb >= 1 && fComb <= fLoadComb.RowCount();
}

void TLoadCombEditor::Activate(int combnumber) {
    fComb = combnumber;
    ShowLoadCombValues(combnumber);
    // ShowLoadCombValues only limits the old focus, so a newly activated combination is set to its
    // first row here, or to 0 without rows.
    fFocusRow = RowCount() > 0 ? 1 : 0;

    fCaseItems.clear();
    const int cases = std::clamp(fModel.NLCASES, 0, fLoadCases.RowCount());
    for (int j = 1; j <= cases; ++j)
        fCaseItems.push_back("Case " + std::to_string(j) + ", " +
                             fLoadCases.GetStringValue(CaseCol::Name, j - 1) +
                             LoadTypeAbbreviation(fLoadCases.GetIntValue(CaseCol::LoadType, j - 1)));

    fCopyItems.clear();
    // The list is rebuilt around another combination, so an earlier choice is dropped.
    fCopySource = -1;
    const int combs = std::clamp(fModel.NLCOMBS, 0, fLoadComb.RowCount());
    // A single combination has no other to copy from, so the list stays empty.
    if (combs >= 2)
        for (int i = 1; i <= combs; ++i)
            if (i != combnumber)
                fCopyItems.push_back("Comb " + std::to_string(i) + "," +
                                     fLoadComb.GetStringValue(CombCol::Name, i - 1));
}

void TLoadCombEditor::SetCycles(int value) {
    Cycles = std::clamp(value, MinCycles, MaxCycles);
}

void TLoadCombEditor::SetPrintIncrement(int value) {
    PrintIncrement = std::clamp(value, MinIncrement, MaxIncrement);
}

void TLoadCombEditor::ShowLoadCombValues(int pos) {
    if (pos < 1 || pos > fLoadComb.RowCount())
        return;
    const int row = pos - 1;
    // Any stored value other than 0 shows as static and is written back as 1.
    Cyclic = fLoadComb.GetIntValue(CombCol::Cyclic, row) == kCyclic;
    SetCycles(fLoadComb.GetIntValue(CombCol::NumberCycles, row));
    MomentFactor = fLoadComb.GetFloatValue(CombCol::MomentFactor, row);
    ShearFactor = fLoadComb.GetFloatValue(CombCol::ShearFactor, row);
    Print = DecodePrintingCode(fLoadComb.GetIntValue(CombCol::PrintingCode, row));
    SetPrintIncrement(fLoadComb.GetIntValue(CombCol::PrintingIncrement, row));
    fRows = ReadFactors(fLoadComb, row);
    // The rows just read may be fewer than before; the focus must not point past them, and becomes
    // 0 when there are none.
    fFocusRow = std::min(fFocusRow, RowCount());
}

void TLoadCombEditor::AssignLoadCombValues(int pos) {
    if (pos < 1 || pos > fLoadComb.RowCount())
        return;
    const int row = pos - 1;
    // A place not shown (the cap or its elements) keeps its digit.
    const std::pair<int, int> ints[] = {
        {CombCol::Cyclic, Cyclic ? kCyclic : kStatic},
        {CombCol::NumberCycles, Cycles},
        {CombCol::PrintingCode, EncodePrintingCode(Print)},
        {CombCol::PrintingIncrement, PrintIncrement},
    };
    bool changed = false;
    for (const auto& [column, value] : ints) {
        // Compared before the write, which would hide the difference. Values the setters brought
        // within limits count as changes too.
        changed = changed || fLoadComb.GetIntValue(column, row) != value;
        fLoadComb.SetIntValue(column, row, value);
    }
    for (const auto& [column, value] :
         {std::pair{CombCol::MomentFactor, MomentFactor}, std::pair{CombCol::ShearFactor, ShearFactor}}) {
        changed = changed || fLoadComb.GetFloatValue(column, row) != value;
        fLoadComb.SetFloatValue(column, row, value);
    }

    // Rows without a case are dropped from what is stored but stay in fRows. Cases 2, 0 and 1 are
    // stored as 2 and 1 with a count of 2.
    std::vector<TCombFactorRow> entries;
    std::copy_if(fRows.begin(), fRows.end(), std::back_inserter(entries),
                 [](const TCombFactorRow& r) { return r.Case > 0; });
    // ReadFactors looks at the same nested table that is resized below, so the old rows have to be
    // compared first.
    changed = changed || ReadFactors(fLoadComb, row) != entries;
    if (TGridTable* cases = fLoadComb.GetDataValue(CombCol::Cases, row)) {
        const int count = static_cast<int>(entries.size());
        cases->SetRowCount(count);
        for (int r = 0; r < count; ++r) {
            cases->SetIntValue(CombCaseCol::Case, r, entries[r].Case);
            cases->SetFloatValue(CombCaseCol::Factor, r, entries[r].Factor);
        }
        // Written only together with the nested rows, so that the count and the table agree;
        // without a nested table the stored count stays.
        fLoadComb.SetIntValue(CombCol::CaseNumber, row, count);
    }
    if (changed)
        MarkChanged();
}

// Case 3 is item 2. Case 0, or a number beyond the listed cases, has no item and gives -1.
int TLoadCombEditor::CaseItem(int r) const {
    const int c = Row(r).Case;
    return c >= 1 && c <= static_cast<int>(fCaseItems.size()) ? c - 1 : -1;
}

void TLoadCombEditor::ChooseCase(int r, int item) {
    // An item outside the list stores case 0, which leaves the row out of the stored combination
    // until a case is chosen.
    fRows.at(r - 1).Case = item >= 0 && item < static_cast<int>(fCaseItems.size()) ? item + 1 : 0;
    SetFocusRow(r);
}

void TLoadCombEditor::SetFactor(int r, double value) {
    fRows.at(r - 1).Factor = value;
    SetFocusRow(r);
}

void TLoadCombEditor::SetFocusRow(int r) {
    if (r >= 1 && r <= RowCount())
        fFocusRow = r;
}

void TLoadCombEditor::AddRow() {
    if (!CanAdd())
        return;
    // An added row starts with case 1 and is therefore stored even if nobody edits it, with factor
    // 0.
    fRows.push_back({1, 0.0});
    fFocusRow = RowCount();
}

void TLoadCombEditor::InsertRow() {
    if (!CanInsert())
        return;
    const int f = std::clamp(fFocusRow, 1, RowCount());
    // Unlike an added row, an inserted one has no case yet and is not stored until one is chosen.
    // It takes the place of row f, and the rows from there on move down.
    fRows.insert(fRows.begin() + (f - 1), TCombFactorRow{0, 0.0});
}

bool TLoadCombEditor::DeleteRow(bool confirm) {
    if (!CanDelete())
        return false;
    const int f = std::clamp(fFocusRow, 1, RowCount());
    // The question comes before any change, so a refusal leaves the rows and the focus as they
    // were.
    if (confirm && AskUser("Do you want to delete load combination in row " + std::to_string(f),
                           TMessageButtons::YesNo) != TMessageAnswer::Yes)
        return false;
    fRows.erase(fRows.begin() + (f - 1));
    // Deleting the last of 4 rows moves the focus to 3; deleting the only row gives 0.
    fFocusRow = std::min(fFocusRow, RowCount());
    return true;
}

void TLoadCombEditor::ChooseCopyItem(int index) {
    if (index < 0 || index >= static_cast<int>(fCopyItems.size())) {
        fCopySource = -1;
        return;
    }
    // The list skips this combination.
    fCopySource = index + 1 < fComb ? index + 1 : index + 2;
}

void TLoadCombEditor::Copy() {
    if (!CanCopy() || !CombExists() || fCopySource > fLoadComb.RowCount())
        return;
    CopyLoadCombValues(fLoadComb, fComb - 1, fCopySource - 1);
    // The members still hold the values from before the copy, and a later AssignLoadCombValues
    // would write them over it.
    ShowLoadCombValues(fComb);
    fFocusRow = RowCount() > 0 ? 1 : 0;
    MarkChanged();
}

void TLoadCombEditor::MarkChanged() const {
    MainServices().SetDataChanged(true);
}
