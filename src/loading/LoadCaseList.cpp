/*
 * Keeps the list of load cases in fRows beside the LoadCases table and holds the two in step.
 * Edits of a case's values change fRows only and reach the table with AssignLoadCases, or earlier
 * when combinations have to be adjusted. Add, Insert and Delete change the table at once, after
 * fitting it to the list, so that entry k - 1 and table row k - 1 are the same case. Insert and
 * Delete also shift case numbers and therefore end in CasesRenumbered, which updates the
 * combinations and discards analysis results.
 */
#include "loading/LoadCaseList.h"

#include "loading/CaseRenumbering.h"
#include "loading/LoadingWindow.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "model/MainServices.h"
#include "platform/Messages.h"
#include "tables/Table.h"

#include <algorithm>

namespace {

TLoadCaseRow ReadRow(const TGridTable& cases, int row) {
    return {cases.GetIntValue(CaseCol::LoadType, row), cases.GetStringValue(CaseCol::Name, row),
            cases.GetFloatValue(CaseCol::ScaleFactor, row),
            cases.GetIntValue(CaseCol::RunAnalysis, row)};
}

// The scale factors are compared exactly, so even the smallest difference counts as a change.
bool SameRow(const TLoadCaseRow& a, const TLoadCaseRow& b) {
    return a.LoadType == b.LoadType && a.Name == b.Name && a.ScaleFactor == b.ScaleFactor &&
           a.RunAnalysis == b.RunAnalysis;
}

void WriteRow(TGridTable& cases, int row, const TLoadCaseRow& values) {
    cases.SetIntValue(CaseCol::LoadType, row, values.LoadType);
    cases.SetStringValue(CaseCol::Name, row, values.Name);
    cases.SetFloatValue(CaseCol::ScaleFactor, row, values.ScaleFactor);
    cases.SetIntValue(CaseCol::RunAnalysis, row, values.RunAnalysis);
}

// Load type 0 is the first name, "Dead, DL", and run flag 0 means the case is analysed.
TLoadCaseRow NewRow(const std::string& name) {
    return {0, name, 1.0, 0};
}

} // namespace

// The position in the list is the stored number, from 0 for "Dead, DL" to 12 for "Special, Sp", so
// reordering the names would relabel existing cases.
const std::vector<std::string>& LoadTypeNames() {
    static const std::vector<std::string> names{
        "Dead, DL",      "Live, LL",   "Seismic, EQ",      "Impact, IM",  "Wind, WN",
        "Water, WT",     "Ice, IC",    "Soils, Hsl",       "Roof Live, Lr", "Rain, Rn",
        "Snow, Sn",      "Temperature, Tm", "Special, Sp"};
    return names;
}

TLoadCaseList::TLoadCaseList(TGridTable& LoadCases, TGridTable& LoadComb, TGroupData& Model,
                             ILoadingWindow& Window)
    : fLoadCases(LoadCases), fLoadComb(LoadComb), fModel(Model), fWindow(Window) {}

void TLoadCaseList::Activate() {
    const int n = std::clamp(fModel.NLCASES, 0, fLoadCases.RowCount());
    fRows.clear();
    for (int row = 0; row < n; ++row)
        fRows.push_back(ReadRow(fLoadCases, row));
    fEnvelope.Load({fModel.KodeCASESEnv, fModel.KodeCASESEnvPrint, fModel.KodeCASESEnvPrintInc},
                   n);
    // An empty list is handled apart because std::clamp requires its lower limit not to exceed the
    // upper. A first activation turns focus 0 into 1; focus 5 in a list of 3 becomes 3.
    fFocusRow = n == 0 ? 0 : std::clamp(fFocusRow, 1, n);
}

void TLoadCaseList::AssignLoadCases() {
    const TEnvelopeCodes stored{fModel.KodeCASESEnv, fModel.KodeCASESEnvPrint,
                                fModel.KodeCASESEnvPrintInc};
    // Rows the table holds beyond the cases are not stored.
    bool changed = fModel.NLCASES != CaseCount() || stored != fEnvelope.Codes();
    // This must run before FitTable and WriteRows, which make the table equal to the list. The
    // smaller count keeps the reading inside both.
    for (int row = 0; row < std::min(CaseCount(), fLoadCases.RowCount()) && !changed; ++row)
        changed = !SameRow(ReadRow(fLoadCases, row), fRows[row]);

    // WriteRows needs a table row for each listed case, so the table is sized first.
    FitTable();
    WriteRows();
    fModel.NLCASES = CaseCount();
    const TEnvelopeCodes codes = fEnvelope.Codes();
    fModel.KodeCASESEnv = codes.Calculate;
    fModel.KodeCASESEnvPrint = codes.PrintCode;
    fModel.KodeCASESEnvPrintInc = codes.PrintIncrement;
    if (changed)
        MarkChanged();
}

std::string TLoadCaseList::GroupCaption() const {
    return "Load Cases Definition (" + std::to_string(CaseCount()) + ")";
}

void TLoadCaseList::SetFocusRow(int k) {
    if (k >= 1 && k <= CaseCount())
        fFocusRow = k;
}

void TLoadCaseList::SetLoadType(int k, int type) {
    // A k outside the list makes at() throw std::out_of_range before the focus moves.
    fRows.at(k - 1).LoadType = type;
    SetFocusRow(k);
}

void TLoadCaseList::SetName(int k, const std::string& name) {
    fRows.at(k - 1).Name = name;
    SetFocusRow(k);
}

void TLoadCaseList::SetScaleFactor(int k, double value) {
    fRows.at(k - 1).ScaleFactor = value;
    SetFocusRow(k);
}

void TLoadCaseList::SetRun(int k, bool run) {
    // The stored flag is inverted: 0 runs the case and 1 skips it.
    fRows.at(k - 1).RunAnalysis = run ? 0 : 1;
}

// The choice follows fAllClick alone, not the flags the cases hold, and SetRun does not alter it.
void TLoadCaseList::RunAll() {
    for (TLoadCaseRow& row : fRows)
        row.RunAnalysis = fAllClick ? 0 : 1;
    fAllClick = !fAllClick;
}

bool TLoadCaseList::CanAdd() const {
    // A MaxRows of 0 or less means no limit.
    return fLoadCases.MaxRows() <= 0 || CaseCount() < fLoadCases.MaxRows();
}

bool TLoadCaseList::CanInsert() const {
    return CaseCount() >= 1 && CanAdd();
}

bool TLoadCaseList::CanDelete() const {
    return CaseCount() >= 1;
}

bool TLoadCaseList::CombinationsAllowed() const {
    const int rows = std::min(CaseCount(), fLoadCases.RowCount());
    for (int row = 0; row < rows; ++row)
        if (fLoadCases.GetIntValue(CaseCol::SpecifiedDisp, row) == 0)
            return true;
    return false;
}

void TLoadCaseList::Add() {
    if (!CanAdd())
        return;
    const int n = CaseCount();
    // Whatever rows the table held beyond the cases go: the new case starts
    // from the column defaults.
    FitTable();
    fLoadCases.SetRowCount(n + 1);
    // The window fills the row first, so that the four listed values written afterwards stand.
    // Existing cases keep their numbers, so no renumbering follows.
    fWindow.InitLoadCaseValues(n);
    fRows.push_back(NewRow("Load Case " + std::to_string(n + 1)));
    WriteRow(fLoadCases, n, fRows.back());
    fFocusRow = n + 1;
    ListChanged();
}

void TLoadCaseList::Insert() {
    if (!CanInsert())
        return;
    const int f = std::clamp(fFocusRow, 1, CaseCount());
    FitTable();
    fLoadCases.InsertRowGroup(f - 1);
    fWindow.InitLoadCaseValues(f - 1);
    fRows.insert(fRows.begin() + (f - 1), NewRow("Load Case " + std::to_string(f) + "i"));
    WriteRow(fLoadCases, f - 1, fRows[f - 1]);
    ListChanged();
    // Inserting at 3 passes 2, the last case that keeps its number; Delete passes the deleted
    // number itself. The focus stays at 3, which is now the new case.
    CasesRenumbered(false, f - 1);
}

bool TLoadCaseList::Delete(bool confirm) {
    if (!CanDelete())
        return false;
    const int f = std::clamp(fFocusRow, 1, CaseCount());
    if (confirm && AskUser("Do you want to delete load case in row " + std::to_string(f),
                           TMessageButtons::YesNo) != TMessageAnswer::Yes)
        return false;
    FitTable();
    fLoadCases.DeleteRowGroup(f - 1);
    fRows.erase(fRows.begin() + (f - 1));
    // Deleting the last of 3 cases moves the focus to 2, and deleting the only case leaves 0.
    fFocusRow = std::min(fFocusRow, CaseCount());
    ListChanged();
    CasesRenumbered(true, f);
    return true;
}

void TLoadCaseList::FitTable() {
    fLoadCases.SetRowCount(CaseCount());
}

// Expects the table to hold at least CaseCount() rows, which FitTable ensures beforehand.
void TLoadCaseList::WriteRows() {
    for (int row = 0; row < CaseCount(); ++row)
        WriteRow(fLoadCases, row, fRows[row]);
}

// Brings NLCASES and the envelope to the new count before CasesRenumbered acts on the
// combinations.
void TLoadCaseList::ListChanged() {
    fModel.NLCASES = CaseCount();
    fEnvelope.SetCount(CaseCount());
    MarkChanged();
}

void TLoadCaseList::CasesRenumbered(bool kodedelete, int nlcase) {
    AdjustLoadCombs(kodedelete, nlcase);
    ClearAnalysisStatus(fLoadCases, fLoadComb);
    fWindow.CaseResultsInvalidated();
}

void TLoadCaseList::AdjustLoadCombs(bool kodedelete, int nlcase) {
    if (fModel.NLCOMBS <= 0)
        return;
    // Edits still pending in the list reach the table here, ahead of the commit.
    WriteRows();
    ::AdjustLoadCombs(fLoadComb, fModel.NLCOMBS, kodedelete, nlcase);
}

void TLoadCaseList::MarkChanged() {
    MainServices().SetDataChanged(true);
}
