/*
 * Lists the load cases, combinations or their two envelopes and passes the chosen entry on to the
 * main window. Each choice runs the same chain: the kind and the envelope state are settled,
 * UpdateLabels rebuilds the list and its index, and UpdateFields fills in name and status and
 * makes the selection. UpdateFields relies on the index left by UpdateLabels, so that order must
 * hold. The counts come from the model, while names and statuses come from the tables.
 */
#include "loading/SelectLoadCase.h"

#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "tables/Table.h"

#include <algorithm>

namespace {

constexpr int kCases = 1;
constexpr int kCombs = 2;
// The minimum and the maximum envelope.
constexpr int kEnvelopes = 2;

} // namespace

std::string AnalysisStatusText(int status) {
    switch (status) {
    case 0:
        return "Not Analyzed";
    case 1:
        return "Analyzed and Results";
    case 2:
        return "Results but not at 100% of load";
    case 9:
        return "Analysis not performed";
    default:
        return "Error on Analysis";
    }
}

TSelectLoadCaseEditor::TSelectLoadCaseEditor(const TGridTable& LoadCases,
                                             const TGridTable& LoadComb,
                                             IResultSelectionWindow& Window)
    : fLoadCases(LoadCases), fLoadComb(LoadComb), fWindow(Window) {}

// Without a model the count is 0, which disables the kind and empties its list.
int TSelectLoadCaseEditor::Cases() const {
    const TGroupData* model = fWindow.Model();
    return model ? model->NLCASES : 0;
}

int TSelectLoadCaseEditor::Combs() const {
    const TGroupData* model = fWindow.Model();
    return model ? model->NLCOMBS : 0;
}

bool TSelectLoadCaseEditor::CasesEnabled() const {
    return Cases() > 0;
}

bool TSelectLoadCaseEditor::CombsEnabled() const {
    return Combs() > 0;
}

// Needs a model, some results, at least one entry of the kind and a positive envelope code for
// that same kind.
bool TSelectLoadCaseEditor::EnvelopesAllowed(int kind) const {
    const TGroupData* model = fWindow.Model();
    if (!model || !fWindow.SomeResults())
        return false;
    if (kind == kCombs)
        return CombsEnabled() && model->KodeCOMBSEnv > 0;
    return CasesEnabled() && model->KodeCASESEnv > 0;
}

void TSelectLoadCaseEditor::Activate() {
    // A selection not yet made lists the load cases.
    fKind = fWindow.CurrentCaseComb() == kCombs ? kCombs : kCases;
    fEnvelopesEnabled = EnvelopesAllowed(fKind);
    // fRadio starts at 0, so the first activation always goes through ChooseKind and selects an
    // entry. When the radio already matches, only the labels and the list are renewed, and nothing
    // is selected in the main window.
    if (fRadio != fKind)
        ChooseKind(fKind);
    UpdateLabels();
}

void TSelectLoadCaseEditor::ChooseCases() {
    ChooseKind(kCases);
}

void TSelectLoadCaseEditor::ChooseCombs() {
    ChooseKind(kCombs);
}

void TSelectLoadCaseEditor::ChooseKind(int kind) {
    fRadio = fKind = kind;
    fWindow.SetCurrentCaseComb(kind);
    // EnvelopeMode depends on this flag, so it is set before the labels and the list are built.
    // The check mark itself is kept when the new kind has no envelopes.
    fEnvelopesEnabled = EnvelopesAllowed(kind);
    UpdateLabels();
    UpdateFields();
}

void TSelectLoadCaseEditor::SetEnvelopesChecked(bool checked) {
    fEnvelopesChecked = checked;
    UpdateLabels();
    UpdateFields();
}

void TSelectLoadCaseEditor::ChooseItem(int index) {
    if (index < 0 || index >= static_cast<int>(fItems.size()))
        return;
    fItemIndex = index;
    UpdateFields();
}

// Only the sign of delta counts, and 0 steps forward. At 3/3 a forward step stays on 3/3 and
// selects it again. With an empty list the index stays -1.
void TSelectLoadCaseEditor::StepItem(int delta) {
    const int moved = fItemIndex + (delta < 0 ? -1 : 1);
    if (moved >= 0 && moved < static_cast<int>(fItems.size()))
        fItemIndex = moved;
    UpdateFields();
}

void TSelectLoadCaseEditor::UpdateLabels() {
    const bool envelopes = EnvelopeMode();
    if (fKind == kCombs) {
        fNumberLabel = envelopes ? "Comb. Env. Number :" : "Comb. Number :";
        fNameLabel = envelopes ? "Comb. Env. Name :" : "Comb. Name :";
        UpdateComboBox(envelopes ? kEnvelopes : Combs());
    } else {
        fNumberLabel = envelopes ? "Case Env. Number :" : "Case Number :";
        fNameLabel = envelopes ? "Case Env. Name :" : "Case Name :";
        UpdateComboBox(envelopes ? kEnvelopes : Cases());
    }
}

void TSelectLoadCaseEditor::UpdateComboBox(int n) {
    fItems.clear();
    for (int k = 1; k <= n; ++k)
        fItems.push_back(std::to_string(k) + "/" + std::to_string(n));
    // Keeps the main window's current number where the new list has it: number 7 in a list of 3
    // gives clamp(6, 0, 2) = 2, the entry "3/3". An empty list gives -1, which UpdateFields takes
    // as no selection.
    fItemIndex = n > 0 ? std::clamp(fWindow.CurrentLoadCaseComb() - 1, 0, n - 1) : -1;
}

void TSelectLoadCaseEditor::UpdateFields() {
    if (fItemIndex < 0 || fItemIndex >= static_cast<int>(fItems.size())) {
        fName.clear();
        fStatus.clear();
        return;
    }
    const int i = fItemIndex;
    if (EnvelopeMode()) {
        fName = i == 0 ? "Minimum Envelope" : "Maximum Envelope";
        fStatus = "Calculated and Results";
        // Envelopes are passed with the fixed status 1 and the envelope argument 1; entry 0 is
        // number 1, the minimum.
        fWindow.SelectLoadCombCases(fKind, i + 1, 1, 1, 0, 0);
        return;
    }
    const bool combs = fKind == kCombs;
    const TGridTable& table = combs ? fLoadComb : fLoadCases;
    // The model may count more entries than the table has rows. Such an entry shows an empty name
    // and status 0, "Not Analyzed", and is still selected.
    const bool held = i < table.RowCount();
    fName = held ? table.GetStringValue(combs ? CombCol::Name : CaseCol::Name, i) : std::string();
    const int status = held ? table.GetIntValue(combs ? CombCol::Status : CaseCol::Status, i) : 0;
    fStatus = AnalysisStatusText(status);
    fWindow.SelectLoadCombCases(fKind, i + 1, status, 0, 0, 0);
}
