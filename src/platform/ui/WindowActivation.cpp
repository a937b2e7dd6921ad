#include "platform/ui/WindowActivation.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
#include <QWindow>

namespace {

// A window that takes the focus for a moment over the one the user works in:
// a modal window, a drop-down list, a menu or a tool tip.
bool OpensOverOthers(const QWindow& window) {
    if (window.modality() != Qt::NonModal)
        return true;
    switch (window.type()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
        return true;
    default:
        return false;
    }
}

} // namespace

TWindowActivation::TWindowActivation(QWidget* window) : QObject(window), fWindow(window) {
    window->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
            &TWindowActivation::FocusWindowChanged);
}

bool TWindowActivation::eventFilter(QObject* watched, QEvent* event) {
    if (watched == fWindow) {
        if (event->type() == QEvent::Hide)
            fActive = false;
        else if (event->type() == QEvent::Show)
            WatchDocumentArea();
    }
    return QObject::eventFilter(watched, event);
}

void TWindowActivation::WatchDocumentArea() {
    auto* frame = qobject_cast<QMdiSubWindow*>(fWindow->parentWidget());
    QMdiArea* area = frame ? frame->mdiArea() : nullptr;
    if (area != fArea) {
        disconnect(fAreaConnection);
        fArea = area;
        if (area)
            fAreaConnection = connect(area, &QMdiArea::subWindowActivated, this,
                                      &TWindowActivation::ChildWindowActivated);
    }
    fFrame = frame;
    // Shown as the active child already.
    if (area && area->activeSubWindow() == frame)
        SetActive(true);
}

void TWindowActivation::ChildWindowActivated(QMdiSubWindow* child) {
    // No active child: the area's window lost the focus, which a child keeps.
    if (!child || !fWindow || !fWindow->isVisible())
        return;
    SetActive(child == fFrame);
}

void TWindowActivation::SetActive(bool active) {
    if (active == fActive)
        return;
    fActive = active;
    if (active)
        emit Activated();
    else
        emit Deactivated();
}

void TWindowActivation::FocusWindowChanged(QWindow* focus) {
    if (fArea || !fWindow || !fWindow->isVisible() || !focus)
        return;
    if (focus == fWindow->windowHandle()) {
        SetActive(true);
        return;
    }
    if (OpensOverOthers(*focus))
        return;
    SetActive(false);
}
