/*
 * Hosts the 3D view in a child window of the document area and turns Qt's activation, resize and
 * close events into the view's Form calls. Create3DView makes the window and Show3DView brings it
 * forward. Both go through a guarded pointer that becomes null when Qt deletes the window, so
 * Show3DView then does nothing.
 */
#include "view3d/ui/Dlg3DViewWindow.h"

#include "platform/ui/ChildWindow.h"
#include "platform/ui/ErrorReport.h"
#include "view3d/ui/QtGlWindow.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>

namespace {

constexpr Qt::WindowFlags kWindowButtons = Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

// The window of the open view.
QPointer<TDlg3DViewWindow> gWindow;

} // namespace

TDlg3DViewWindow::TDlg3DViewWindow(QMdiArea& area, T3DViewHost host) : fGL(CreateGlWindow(this)) {
    setWindowTitle(QString::fromLatin1(TDlg3DView::Caption));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    resize(TDlg3DView::ClientWidth, TDlg3DView::ClientHeight);
    fView = std::make_unique<TDlg3DView>(*fGL, std::move(host));
    fView->SetClientSize(width(), height());
    fPicture = std::make_unique<TViewPicture>(*this, *fView);
    fView->SetPictureCommands(fPicture->Commands());
    // The frame now owns this widget, so deleting the frame on close deletes the widget too. The
    // frame is stored before the activation signal is connected, because the handler compares
    // against it.
    fFrame = area.addSubWindow(this, Qt::SubWindow | kWindowButtons);
    fFrame->setAttribute(Qt::WA_DeleteOnClose);
    fFrame->adjustSize();
    fActivation = connect(&area, &QMdiArea::subWindowActivated, this,
                          [this](QMdiSubWindow* window) { SubWindowActivated(window); });
}

TDlg3DViewWindow::~TDlg3DViewWindow() {
    // The order matters: activation is cut off first, the view drops its picture commands before
    // their object goes, and the GL control goes last because the view draws through it.
    disconnect(fActivation);
    fView->SetPictureCommands({});
    fPicture.reset();
    fView.reset();
    fGL.reset();
}

void TDlg3DViewWindow::SubWindowActivated(QMdiSubWindow* window) {
    if (!fView)
        return;
    // The signal also reports other windows, and null when none is active. The flag makes each
    // activation or deactivation reach the view once per change.
    if (window && window == fFrame) {
        if (!fActive) {
            fActive = true;
            RunReported([&] { fView->FormActivate(); });
        }
    } else if (fActive) {
        fActive = false;
        RunReported([&] { fView->FormDeActivate(); });
    }
}

void TDlg3DViewWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!fView)
        return;
    RunReported([&] {
        fView->SetClientSize(width(), height());
        fView->FormResize();
    });
}

void TDlg3DViewWindow::closeEvent(QCloseEvent* event) {
    if (fView && Dlg3DView() == fView.get())
        RunReported([&] { fView->FormClose(); });
    event->accept();
}

TDlg3DView& Create3DView(QMdiArea& area, T3DViewHost host) {
    gWindow = new TDlg3DViewWindow(area, std::move(host));
    return gWindow->View();
}

void Show3DView() {
    if (!gWindow)
        return;
    QMdiSubWindow* frame = gWindow->Frame();
    frame->show();
    gWindow->show();
    BringToFront(*frame);
}
