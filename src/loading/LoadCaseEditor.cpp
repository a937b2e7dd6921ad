/*
 * Keeps the values of one load case apart from the LoadCases table while they are edited. Activate
 * picks the case and fills the values from its row, the setters hold them within limits, and
 * Commit writes them back. Copying a case, switching between concentrated loads and the record,
 * and dropping push-over or foundation-stiffness data change the table at once instead.
 * SetSpecifiedLoads and Commit work as a pair through fSwitchedOn: the first notes that the record
 * was turned on, the second then clears what it replaces.
 */
#include "loading/LoadCaseEditor.h"

#include "loading/LoadRows.h"
#include "loading/CapLoadRecord.h"
#include "model/GrpData.h"
#include "model/MainServices.h"
#include "tables/Table.h"

#include <algorithm>

namespace {

// Column 3: 1 static p-y curves, 0 cyclic.
constexpr int kStatic = 1;
constexpr int kCyclic = 0;

// The nested table itself stays and only its rows go; a null pointer means there is nothing to
// empty.
void EmptyTable(TGridTable& LoadCases, int column, int row) {
    if (TGridTable* table = LoadCases.GetDataValue(column, row))
        table->SetRowCount(0);
}

} // namespace

TLoadCaseEditor::TLoadCaseEditor(TGridTable& LoadCases, TGroupData& Model)
    : fLoadCases(LoadCases), fModel(Model) {}

std::string TLoadCaseEditor::Caption(int casenumber, const std::string& casename) {
    return "Loading for Load Case: " + std::to_string(casenumber) + " (" + casename + ")";
}

bool TLoadCaseEditor::CaseExists() const {
    return fCase >= 1 && fCase <= fLoadCases.RowCount();
}

void TLoadCaseEditor::Activate(int casenumber) {
    fCase = casenumber;
    ShowLoadCaseValues(casenumber);
    fCopyItems.clear();
    // The smaller count keeps the name lookup below inside the table when NLCASES and the rows
    // disagree.
    const int cases = std::min(fModel.NLCASES, fLoadCases.RowCount());
    for (int k = 1; k <= cases; ++k)
        if (k != casenumber)
            fCopyItems.push_back("Case " + std::to_string(k) + "," +
                                 fLoadCases.GetStringValue(CaseCol::Name, k - 1));
}

void TLoadCaseEditor::SetCycles(int value) {
    Cycles = std::clamp(value, MinCycles, MaxCycles);
}

void TLoadCaseEditor::SetPrintIncrement(int value) {
    PrintIncrement = std::clamp(value, MinIncrement, MaxIncrement);
}

void TLoadCaseEditor::ShowLoadCaseValues(int pos) {
    if (pos < 1 || pos > fLoadCases.RowCount())
        return;
    const int row = pos - 1;
    // Any stored value other than 0 shows as static, and the next write stores it as 1.
    Cyclic = fLoadCases.GetIntValue(CaseCol::Cyclic, row) == kCyclic;
    SetCycles(fLoadCases.GetIntValue(CaseCol::NumberCycles, row));
    Print = DecodePrintingCode(fLoadCases.GetIntValue(CaseCol::PrintingCode, row));
    SetPrintIncrement(fLoadCases.GetIntValue(CaseCol::PrintingIncrement, row));
}

void TLoadCaseEditor::AssignLoadCaseValues(int pos) {
    if (pos < 1 || pos > fLoadCases.RowCount())
        return;
    const int row = pos - 1;
    // A place not shown (the cap or its elements) keeps its digit.
    const std::pair<int, int> values[] = {
        {CaseCol::Cyclic, Cyclic ? kCyclic : kStatic},
        {CaseCol::NumberCycles, Cycles},
        {CaseCol::PrintingCode, EncodePrintingCode(Print)},
        {CaseCol::PrintingIncrement, PrintIncrement},
    };
    bool changed = false;
    for (const auto& [column, value] : values) {
        // The comparison has to come before the write, which would make both sides equal. A stored
        // 0 cycles is shown as 1, so committing it counts as a change even without an edit.
        changed = changed || fLoadCases.GetIntValue(column, row) != value;
        fLoadCases.SetIntValue(column, row, value);
    }
    if (changed)
        MarkChanged();
}

void TLoadCaseEditor::Commit() {
    AssignLoadCaseValues(fCase);
    if (!fSwitchedOn || !CaseExists() || !SpecifiedLoads())
        return;
    const int row = fCase - 1;
    // The old counts decide whether the model changed, so they are tested before they are set to
    // 0.
    if (Count(CaseCol::ConcLoadNumber) != 0 || Count(CaseCol::FoundStiffNumber) != 0)
        MarkChanged();
    SetCount(CaseCol::ConcLoadNumber, 0);
    EmptyTable(fLoadCases, CaseCol::ConcLoads, row);
    SetCount(CaseCol::FoundStiffNumber, 0);
    EmptyTable(fLoadCases, CaseCol::FoundStiff, row);
}

void TLoadCaseEditor::ChooseCopyItem(int index) {
    if (index < 0 || index >= static_cast<int>(fCopyItems.size())) {
        fCopySource = -1;
        return;
    }
    // The list skips this case.
    fCopySource = index + 1 < fCase ? index + 1 : index + 2;
}

// The inverse of ChooseCopyItem: with fCase 3, source 2 is item 1 and source 4 is item 2. Activate
// keeps the source, so it can equal the case now shown or lie past the end of the new list; both
// give -1.
int TLoadCaseEditor::CopySourceItem() const {
    if (fCopySource < 1 || fCopySource == fCase)
        return -1;
    const int item = fCopySource < fCase ? fCopySource - 1 : fCopySource - 2;
    return item < static_cast<int>(fCopyItems.size()) ? item : -1;
}

void TLoadCaseEditor::Copy() {
    if (!CanCopy() || !CaseExists() || fCopySource > fLoadCases.RowCount())
        return;
    CopyLoadCasesValues(fLoadCases, fCase - 1, fCopySource - 1);
    // The case arrives as the source has it: a record in use stays with its
    // loads.
    fSwitchedOn = false;
    // Without this reading the next Commit would write the old values over the copied ones.
    ShowLoadCaseValues(fCase);
    MarkChanged();
}

int TLoadCaseEditor::Count(int column) const {
    return CaseExists() ? fLoadCases.GetIntValue(column, fCase - 1) : 0;
}

void TLoadCaseEditor::SetCount(int column, int value) {
    if (CaseExists())
        fLoadCases.SetIntValue(column, fCase - 1, value);
}

void TLoadCaseEditor::SetSpecifiedLoads(bool on) {
    if (!CaseExists())
        return;
    if (on) {
        // A record already in use is left alone; converting again would work from concentrated
        // loads that were emptied the first time.
        if (Count(CaseCol::SpecifiedDisp) != 1) {
            // The resultant has to be formed before the concentrated loads it comes from are
            // removed. Foundation-stiffness data stays until Commit, so switching off again before
            // then keeps it.
            GetEquivLoadCaseValues(fLoadCases, fCase, fModel.SIUnits());
            SetCount(CaseCol::ConcLoadNumber, 0);
            EmptyTable(fLoadCases, CaseCol::ConcLoads, fCase - 1);
            fSwitchedOn = true;
        }
        SetCount(CaseCol::SpecifiedDisp, 1);
    } else {
        SetCount(CaseCol::SpecifiedDisp, 0);
        fSwitchedOn = false;
        // The count becomes 1 only when the conversion reports a load; otherwise it stays as it
        // was.
        if (GetLoadCaseValuesEquiv(fLoadCases, fCase))
            SetCount(CaseCol::ConcLoadNumber, 1);
    }
    MarkChanged();
}

void TLoadCaseEditor::GiveRecordARow() {
    TGridTable* record =
        CaseExists() ? fLoadCases.GetDataValue(CaseCol::DispLoads, fCase - 1) : nullptr;
    if (record && record->RowCount() == 0)
        record->SetRowCount(1);
}

bool TLoadCaseEditor::FoundStiffEnabled() const {
    return !SpecifiedLoads() && Count(CaseCol::PushOverNumber) == 0;
}

// Unlike FoundStiffEnabled, this does not ask for the record: a case with specified loads may
// still have push-over data.
bool TLoadCaseEditor::PushOverEnabled() const {
    return Count(CaseCol::FoundStiffNumber) == 0;
}

void TLoadCaseEditor::FoundStiffReturned() {
    if (Count(CaseCol::PushOverNumber) != 0)
        MarkChanged();
    SetCount(CaseCol::PushOverNumber, 0);
}

void TLoadCaseEditor::PushOverReturned() {
    if (Count(CaseCol::FoundStiffNumber) != 0)
        MarkChanged();
    // Only the count is reset here; the nested rows are emptied by Commit alone, after a switch to
    // the record.
    SetCount(CaseCol::FoundStiffNumber, 0);
}

void TLoadCaseEditor::MarkChanged() const {
    MainServices().SetDataChanged(true);
}
