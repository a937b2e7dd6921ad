// The commands that open the loading dialogs, and what those dialogs need of
// the main window.
#include "app/ui/MainForm.h"

#include "loading/LoadingWindow.h"
#include "loading/ui/LoadCasesDialog.h"
#include "loading/ui/OutputVariablesDialog.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <QScopedValueRollback>

namespace {

class TMainFormLoadingWindow : public ILoadingWindow {
public:
    explicit TMainFormLoadingWindow(TMainForm& form) : fForm(form) {}
    void InitLoadCaseValues(int i) override { fForm.InitLoadCaseValues(i); }
    void EquivDistLoadCaseComb2() override { fForm.EquivDistLoadCaseComb2(); }
    void CaseResultsInvalidated() override { fForm.CaseResultsInvalidated(); }

private:
    TMainForm& fForm;
};

} // namespace

void TMainForm::DataLoadingClick() {
    if (!GroupData)
        return;
    DrawGraph = false;
    TMainFormLoadingWindow window(*this);
    TdlgLoadCases dialog(Tables(), *GroupData, window, this);
    {
        QScopedValueRollback<bool> exists(fLoadExists, true);
        dialog.exec();
    }
    Refresh3DView();
    EnableAllButtons();
}

void TMainForm::DefaultOutputVariablesClick() {
    if (!GroupData)
        return;
    DrawGraph = false;
    TOutputVarMode mode;
    mode.defvalues = true;
    mode.envelopes = false;
    TDlgOutputVariables dialog(Tables(), mode, GroupData->K2D3D, this);
    dialog.exec();
}

void TMainForm::CaseResultsInvalidated() {
    SomeResults = ShowResults = ShowOutput = ShowOutputPush = false;
    ShowAnyOutput = ShowAnyOutputPush = ShowStiff = ShowFlexi = ShowPush = false;
    ShowCapResults = ShowNodeRes = ShowElemRes = ShowBeamRes = false;
    EnableAllButtons();
}
