// The commands that show the Select Load Case or Combination dialog: the
// Computation menu item, its hidden twin of the Graphs menu and the toolbar
// button.
#include "app/ui/MainForm.h"

#include "loading/SelectLoadCase.h"
#include "loading/ui/SelectLoadCaseDialog.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"

namespace {

// The main window's current result selection as the dialog sees it.
class TMainFormSelection : public IResultSelectionWindow {
public:
    explicit TMainFormSelection(TMainForm& form) : fForm(form) {}

    const TGroupData* Model() const override { return GroupData.get(); }
    int CurrentCaseComb() const override { return fForm.CurrentCaseComb; }
    void SetCurrentCaseComb(int value) override { fForm.CurrentCaseComb = value; }
    int CurrentLoadCaseComb() const override { return fForm.CurrentLoadCaseComb; }
    bool SomeResults() const override { return fForm.SomeResults; }
    void SelectLoadCombCases(int combcase, int loadcase, int status, int envelopes, int pushkode,
                             int pushstep) override {
        fForm.SelectLoadCombCases(combcase, loadcase, status, envelopes, pushkode, pushstep);
    }

private:
    TMainForm& fForm;
};

} // namespace

void TMainForm::BindSelectLoadCaseCommands() {
    BindCommand("SelectLoadCaseorCombination1", &TMainForm::SelectLoadCaseorCombination1Click);
    BindCommand("SelectLoadCase1", &TMainForm::SelectLoadCase1Click);
    BindCommand("LoadCaseCombToolButton", &TMainForm::LoadCaseCombToolButtonClick);
}

void TMainForm::SelectLoadCaseorCombination1Click() {
    DrawGraph = false;
    ShowSelectLoadCase();
}

void TMainForm::SelectLoadCase1Click() {
    ShowSelectLoadCase();
}

void TMainForm::LoadCaseCombToolButtonClick() {
    ShowSelectLoadCase();
}

void TMainForm::ShowSelectLoadCase() {
    if (!GroupData)
        return;
    if (!fSelectLoadCase)
        fSelectLoadCase = new TSelectLoadCase(*Tables().LoadCases, *Tables().LoadComb,
                                              std::make_unique<TMainFormSelection>(*this), this);
    // The refreshes run from inside the dialog treat the 3D view as active.
    SelectLoadCaseActive = true;
    fSelectLoadCase->exec();
    SelectLoadCaseActive = false;
}
