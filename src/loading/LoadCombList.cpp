/*
 * Keeps an in-memory list of combination names and run flags in step with the LoadComb table and
 * the model's NLCOMBS count. Activate fills the list from the model, edits to names and flags stay
 * in the list, and AssignLoadCombs writes them back. Add, Insert, Delete and ReadFactorFile change
 * table and list together, then call ListChanged; all but Add also call Renumbered, since existing
 * combinations may get other numbers. List entry k and table row k must describe the same
 * combination, so rows are fitted to the list before the table is changed.
 */
#include "loading/LoadCombList.h"

#include "loading/LoadRows.h"
#include "loading/LoadingWindow.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "model/MainServices.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"
#include "tables/Table.h"

#include <algorithm>

namespace {

TLoadCombRow ReadRow(const TGridTable& combs, int row) {
    return {combs.GetStringValue(CombCol::Name, row), combs.GetIntValue(CombCol::RunAnalysis, row)};
}

void WriteRow(TGridTable& combs, int row, const TLoadCombRow& values) {
    combs.SetStringValue(CombCol::Name, row, values.Name);
    combs.SetIntValue(CombCol::RunAnalysis, row, values.RunAnalysis);
}

bool SameRow(const TLoadCombRow& a, const TLoadCombRow& b) {
    return a.Name == b.Name && a.RunAnalysis == b.RunAnalysis;
}

TEnvelopeCodes StoredCodes(const TGroupData& model) {
    return {model.KodeCOMBSEnv, model.KodeCOMBSEnvPrint, model.KodeCOMBSEnvPrintInc};
}

} // namespace

TLoadCombList::TLoadCombList(TGridTable& LoadCases, TGridTable& LoadComb, TGroupData& Model,
                             ILoadingWindow& Window)
    : fLoadCases(LoadCases), fLoadComb(LoadComb), fModel(Model), fWindow(Window) {}

std::string TLoadCombList::RowLabel(int m) {
    return "Load Comb. " + std::to_string(m);
}

std::string TLoadCombList::GroupCaption() const {
    return "Load Combinations Definition (" + std::to_string(CombCount()) + ")";
}

void TLoadCombList::Activate() {
    ReadRows();
    // Comes after ReadRows because the envelope options need the new count.
    fEnvelope.Load(StoredCodes(fModel), CombCount());
}

void TLoadCombList::ReadRows() {
    // The stored count may disagree with the table: NLCOMBS 5 with 3 rows lists 3, and a negative
    // count lists none.
    const int n = std::clamp(fModel.NLCOMBS, 0, fLoadComb.RowCount());
    fRows.clear();
    for (int row = 0; row < n; ++row)
        fRows.push_back(ReadRow(fLoadComb, row));
    fFocusRow = n == 0 ? 0 : 1;
}

void TLoadCombList::AssignLoadCombs() {
    // The comparison has to run before the writes below; afterwards table and list would be equal
    // and no change would be found.
    bool changed = fModel.NLCOMBS != CombCount() || StoredCodes(fModel) != fEnvelope.Codes();
    // The bound keeps the reads inside a table shorter than the list; the loop stops at the first
    // difference.
    for (int row = 0; row < std::min(CombCount(), fLoadComb.RowCount()) && !changed; ++row)
        changed = !SameRow(ReadRow(fLoadComb, row), fRows[row]);

    FitTable();
    WriteRows();
    fModel.NLCOMBS = CombCount();
    const TEnvelopeCodes codes = fEnvelope.Codes();
    fModel.KodeCOMBSEnv = codes.Calculate;
    fModel.KodeCOMBSEnvPrint = codes.PrintCode;
    fModel.KodeCOMBSEnvPrintInc = codes.PrintIncrement;
    if (changed)
        MainServices().SetDataChanged(true);
}

void TLoadCombList::SetFocusRow(int m) {
    if (m >= 1 && m <= CombCount())
        fFocusRow = m;
}

void TLoadCombList::SetName(int m, const std::string& name) {
    fRows.at(m - 1).Name = name;
    SetFocusRow(m);
}

void TLoadCombList::SetRun(int m, bool run) {
    // The stored flag is inverted: 0 means run and 1 means skip.
    fRows.at(m - 1).RunAnalysis = run ? 0 : 1;
    fCombNumber = m;
}

void TLoadCombList::RunAll() {
    for (TLoadCombRow& row : fRows)
        row.RunAnalysis = fAllClick ? 0 : 1;
    // fAllClick holds what the next press does. It starts true, so the first press stores 0 in
    // every row and the second stores 1.
    fAllClick = !fAllClick;
}

bool TLoadCombList::CanAdd() const {
    // A file can fill the list past MaxListed; with 120 combinations this is false and Insert is
    // refused too, while Delete still works.
    return CombCount() < MaxListed;
}

bool TLoadCombList::CanInsert() const {
    return CombCount() >= 1 && CanAdd();
}

bool TLoadCombList::CanDelete() const {
    return CombCount() >= 1;
}

void TLoadCombList::Add() {
    if (!CanAdd())
        return;
    const int n = CombCount() + 1;
    // Rows the table held beyond the list go: the new one starts from the
    // column defaults.
    FitTable();
    fLoadComb.SetRowCount(n);
    // InitRow stores a generic name and the control defaults, so it must precede WriteRow, which
    // puts the numbered name in place.
    InitRow(n - 1);
    fRows.push_back({"Load Comb " + std::to_string(n), 0});
    WriteRow(fLoadComb, n - 1, fRows.back());
    fFocusRow = n;
    // No Renumbered here: a row added at the end leaves the numbers of the others, and so their
    // results, as they are.
    ListChanged();
}

void TLoadCombList::Insert() {
    if (!CanInsert())
        return;
    // Focus numbers count from 1 and table rows from 0: focus 2 inserts at row 1, and the old
    // combination 2 becomes 3. fFocusRow keeps its value and so points at the new combination.
    const int f = std::clamp(fFocusRow, 1, CombCount());
    FitTable();
    fLoadComb.InsertRowGroup(f - 1);
    InitRow(f - 1);
    fRows.insert(fRows.begin() + (f - 1), {"Load Comb " + std::to_string(f) + "i", 0});
    WriteRow(fLoadComb, f - 1, fRows[f - 1]);
    ListChanged();
    Renumbered();
}

bool TLoadCombList::Delete(bool confirm) {
    if (!CanDelete())
        return false;
    const int f = std::clamp(fFocusRow, 1, CombCount());
    if (confirm && AskUser("Do you want to delete load combination in row " + std::to_string(f),
                           TMessageButtons::YesNo) != TMessageAnswer::Yes)
        return false;
    // Done only after the user has agreed, so a refusal leaves the table untouched.
    FitTable();
    fLoadComb.DeleteRowGroup(f - 1);
    fRows.erase(fRows.begin() + (f - 1));
    // Deleting combination 4 of 4 moves the focus to 3, and deleting the only one gives 0.
    // Elsewhere the number stays and now means the combination that followed.
    fFocusRow = std::min(fFocusRow, CombCount());
    ListChanged();
    Renumbered();
    return true;
}

bool TLoadCombList::WriteFactorFile(TLoadFactorFileKind kind, const std::string& path,
                                    const std::string& comment) {
    std::vector<std::string> approximated;
    try {
        TTextFileWriter file(path);
        // The lines come from the table, not from fRows, so names and run flags still waiting for
        // AssignLoadCombs play no part.
        for (const std::string& line :
             LoadFactorFileLines(kind, fLoadCases, fLoadComb, fModel, comment, &approximated))
            file.WriteLine(line);
        file.Commit();
    } catch (const Exception& e) {
        ShowError(e.what());
        return false;
    }
    if (!approximated.empty()) {
        std::string text = "The LRFD file holds one factor per load type. These load combinations "
                           "give a load type different or negative factors, and the file holds "
                           "the largest positive factor of each type:\r";
        for (const std::string& name : approximated)
            text += name + "\r";
        // The file is already committed at this point; the warning does not turn the result into a
        // failure.
        ShowWarning(text);
    }
    return true;
}

bool TLoadCombList::ReadFactorFile(TLoadFactorFileKind kind, const std::string& path) {
    std::vector<TFileCombination> combinations;
    try {
        combinations =
            ParseLoadFactorFile(kind, ReadTextFile(path), fLoadCases, fLoadComb, fModel);
    } catch (const Exception& e) {
        ShowError(std::string(e.what()) + "\rThe load combinations were left as they were.");
        return false;
    }
    // Reached only when the whole text has parsed, which is why the error path above can promise
    // unchanged combinations.
    ReplaceLoadCombinations(fLoadComb, fModel, combinations);
    // Reading the rows again replaces the working list, including uncommitted names and flags, and
    // must come before ListChanged, which passes on the new count.
    ReadRows();
    ListChanged();
    Renumbered();
    return true;
}

void TLoadCombList::FitTable() {
    fLoadComb.SetRowCount(CombCount());
}

void TLoadCombList::WriteRows() {
    for (int row = 0; row < CombCount(); ++row)
        WriteRow(fLoadComb, row, fRows[row]);
}

void TLoadCombList::InitRow(int row) {
    ::InitLoadCombValues(fLoadComb, row, fWindow.ControlDefaults(), fModel.SIUnits());
}

void TLoadCombList::ListChanged() {
    // Callers change fRows first, since the count is taken from it.
    fModel.NLCOMBS = CombCount();
    fEnvelope.SetCount(CombCount());
    MainServices().SetDataChanged(true);
}

void TLoadCombList::Renumbered() {
    // Status is cleared in every row, also those before the place of the change.
    for (int row = 0; row < fLoadComb.RowCount(); ++row)
        fLoadComb.SetIntValue(CombCol::Status, row, 0);
    fWindow.CaseResultsInvalidated();
}
