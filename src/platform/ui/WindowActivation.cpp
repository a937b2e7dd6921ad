#include "platform/ui/WindowActivation.h"

#include <QEvent>
#include <QGuiApplication>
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
    if (watched == fWindow && event->type() == QEvent::Hide)
        fActive = false;
    return QObject::eventFilter(watched, event);
}

void TWindowActivation::FocusWindowChanged(QWindow* focus) {
    if (!fWindow || !fWindow->isVisible() || !focus)
        return;
    if (focus == fWindow->windowHandle()) {
        if (!fActive) {
            fActive = true;
            emit Activated();
        }
        return;
    }
    if (OpensOverOthers(*focus) || !fActive)
        return;
    fActive = false;
    emit Deactivated();
}
