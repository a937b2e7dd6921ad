// The child windows of the main window: the Window menu, the commit of the
// active child, and the closing and reopening of the plot windows around a
// refill of the result graphs.
#include "app/ui/MainForm.h"
#include "model/ui/QtDialogWindow.h"
#include "platform/ui/ChildWindow.h"
#include "plots/ui/PlotForm.h"
#include "plots/ui/PlotFormFactory.h"
#include "view3d/Dlg3DView.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

namespace {

const QString View3DCaption = QString::fromLatin1(TDlg3DView::Caption);

} // namespace

void TMainForm::CreateWindowMenu() {
    // Plot windows open as child windows of the document area, the dialogs
    // of the subsystems over the window.
    QtPlotFormFactory().SetMdiArea(fMdiArea);
    SetDialogParent(this);
    BindCommand("WindowCascade", &TMainForm::WindowCascadeClick);
    BindCommand("WindowArrange", &TMainForm::WindowArrangeClick);
}

void TMainForm::WindowCascadeClick() {
    fMdiArea->cascadeSubWindows();
}

void TMainForm::WindowArrangeClick() {
    const QRect area = fMdiArea->viewport()->rect();
    int x = 0;
    int bottom = area.bottom() + 1;
    int rowHeight = 0;
    for (QMdiSubWindow* child : fMdiArea->subWindowList()) {
        if (!child->isMinimized())
            continue;
        if (x > 0 && x + child->width() > area.width()) {
            x = 0;
            bottom -= rowHeight;
            rowHeight = 0;
        }
        child->move(x, bottom - child->height());
        x += child->width();
        rowHeight = std::max(rowHeight, child->height());
    }
}

void TMainForm::DeactivateActiveChild() {
    // The table editors commit each entry as it is made; the other child
    // windows commit on deactivation.
    if (QMdiSubWindow* active = fMdiArea->currentSubWindow())
        if (auto* child = dynamic_cast<IMainChildWindow*>(active->widget()))
            child->FormDeactivate();
}

void TMainForm::HideSome() {
    // With no child open the list is emptied too: otherwise plots closed
    // since an earlier call would reopen.
    PrevPlots = TRememberedPlots();
    const QList<QMdiSubWindow*> children = fMdiArea->subWindowList();
    if (children.isEmpty())
        return;
    QMdiSubWindow* active = fMdiArea->currentSubWindow();
    for (QMdiSubWindow* child : children) {
        const auto* plot = qobject_cast<TPlotForm*>(child->widget());
        if (!plot || !plot->Graph())
            continue;
        const std::string& name = plot->Graph()->Name();
        PrevPlots.kprevplots.push_back(name);
        if (child == active)
            PrevPlots.kactprevplot = name;
    }
    PrevPlots.nprevplots = static_cast<int>(PrevPlots.kprevplots.size());
    for (QMdiSubWindow* child : children)
        if (child->windowTitle() != View3DCaption)
            child->close();
}

void TMainForm::OpenPrevPlots() {
    ::OpenPrevPlots(Graphs, PrevPlots);
}

void TMainForm::ShowActivePrevPlot() {
    ::ShowActivePrevPlot(Graphs, PrevPlots);
}
