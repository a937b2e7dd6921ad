// The top view of the pile group, a child window of the document area.
#include "app/ui/MainForm.h"
#include "cap/ui/DlgTopView.h"

void TMainForm::ViewTopClick() {
    DrawGraph = true;
    if (!fTopExists) {
        CreateTopView(*fMdiArea, [this] { fTopExists = false; });
        fTopExists = true;
    }
    ShowTopView();
}

void TMainForm::DlgTopViewFormActivate() {
    if (TDlgTopView* view = DlgTopView())
        view->FormActivate();
}
