#pragma once

#include "view3d/Dlg3DView.h"
#include "view3d/ui/ViewPicture.h"

#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <memory>

class QMdiArea;

// The window of the 3D view: a child window of the main window's document
// area, captioned "Torvi - 3D View", with a client area of 503 by 400 white
// pixels holding the GL control. It forwards its activation, deactivation,
// resizing and closing to the view (TDlg3DView), gives it the picture
// commands (printing, page set-up, saving) and frees itself when closed.
class TDlg3DViewWindow : public QWidget {
    Q_OBJECT
public:
    TDlg3DViewWindow(QMdiArea& area, T3DViewHost host);
    ~TDlg3DViewWindow() override;

    TDlg3DView& View() { return *fView; }
    // The frame of the window in the document area.
    QMdiSubWindow* Frame() const { return fFrame; }
    // The client area of a new window.
    QSize sizeHint() const override { return {TDlg3DView::ClientWidth, TDlg3DView::ClientHeight}; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SubWindowActivated(QMdiSubWindow* window);

    // The control outlives the view that draws through it.
    std::unique_ptr<TglWindow> fGL;
    std::unique_ptr<TDlg3DView> fView;
    std::unique_ptr<TViewPicture> fPicture;
    QPointer<QMdiSubWindow> fFrame;
    QMetaObject::Connection fActivation;
    bool fActive = false;
};

// Creates the 3D view window in the area; there must be none open. The view
// is Dlg3DView() from here until it closes.
TDlg3DView& Create3DView(QMdiArea& area, T3DViewHost host);
// Shows the window of the open view and makes it the active child window.
void Show3DView();
