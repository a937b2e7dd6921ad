#include "app/View3DMenuRules.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainMenus.h"
#include "app/ui/MainToolBar.h"

#include "cap/PileDialogOpeners.h"
#include "view3d/Dlg3DView.h"
#include "view3d/ui/Dlg3DViewWindow.h"

#include "platform/ui/QtText.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QTimer>

void TMainForm::Open3DView(bool kodecirc) {
    // The view itself says whether one is open: a closed view has left.
    if (!Dlg3DView())
        Create3DView(*fMdiArea, {[this] { return DrawGraph; }, [this] { EnableAllButtons(); },
                                 [this] { Close3DView(); }, [this] { CheckTransformButtons(); },
                                 [this](const std::array<std::string, 4>& captions) {
                                     PopupHidingMenu(captions);
                                 }})
            .SetSelectionHost({[this](const std::string& text) { ShowSelectionStatus(text); },
                               [this] { UdpateCopyToolButtons(); },
                               {}});
    V3DExists = true;
    TDlg3DView& view = *Dlg3DView();
    view.SetAnimationHost({[this](bool running, int interval) {
                               TimerAnimate->setInterval(interval);
                               if (running)
                                   TimerAnimate->start();
                               else
                                   TimerAnimate->stop();
                           },
                           [this](int interval) { TimerAnimate->setInterval(interval); },
                           [this](int step) { CurrentStepPush = step; }});
    view.Selection.PilePicked = [this] { PileDialogPilePicked(Dialogs["TdlgNewPile"]); };
    if (kodecirc)
        view.koderectangularcap = false;
    Show3DView();
    Open3DViewItems(view);
    view.ResizeWindow();
}

void TMainForm::PopupHidingMenu(const std::array<std::string, 4>& captions) {
    static const char* const items[] = {"HideSelectedPiles1", "HideExceptSelectedPiles1",
                                        "ReverseHiding1", "ShowAllPiles1"};
    for (std::size_t i = 0; i < captions.size(); ++i)
        if (QAction* item = MenuItem(QString::fromLatin1(items[i])))
            item->setText(ToQString(captions[i]));
    if (QMenu* menu = Menu(QStringLiteral("PopupMenu1")))
        menu->popup(QCursor::pos());
}

void TMainForm::Open3DViewItems(const TDlg3DView& view) {
    TToolBarStates states;
    ToolBarRules::Open3DViewButtons(states, view);
    ApplyToolBarStates(states);
    fToolBar->update();
    const QAction* soilLayers = MenuItem(QStringLiteral("SoilLayersOption"));
    fMenus->Apply(View3DMenuRules::Open3DViewStates(soilLayers->isChecked()));
}

void TMainForm::Close3DView() {
    V3DExists = false;
    Close3DViewButtons();
}

void TMainForm::Refresh3DView() {
    if (TDlg3DView* view = Dlg3DView()) {
        view->FormResize();
        view->RedrawComplete();
    }
}

int TMainForm::Getnumberselectedpiles() const {
    const TDlg3DView* view = Dlg3DView();
    return view ? view->Selection.numberselectedpiles : 0;
}

int TMainForm::Getselectedpile(int i) const {
    const TDlg3DView* view = Dlg3DView();
    if (!view || i < 0 || i >= static_cast<int>(view->Selection.selectedpile.size()))
        return -1;
    return view->Selection.selectedpile[static_cast<std::size_t>(i)];
}
