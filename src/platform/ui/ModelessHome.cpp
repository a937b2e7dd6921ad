#include "platform/ui/ModelessHome.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

TModelessHome::TModelessHome(QWidget& window, QWidget* home)
    : QObject(&window), fWindow(window), fHome(home) {}

void TModelessHome::Follow() {
    QObject::disconnect(fFinished);
    auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // A modal window of its own (a message, an editor) leaves it where it is.
    if (modal && (modal == &fWindow || fWindow.isAncestorOf(modal)))
        return;
    if (!modal) {
        MoveTo(fHome);
        return;
    }
    MoveTo(modal);
    // The dialog has left the modal windows when it reports its end, and it
    // may be freed right after.
    fFinished = connect(modal, &QDialog::finished, this, [this] { Follow(); });
}

void TModelessHome::MoveTo(QWidget* parent) {
    if (fWindow.parentWidget() == parent)
        return;
    const bool visible = fWindow.isVisible();
    const QPoint position = fWindow.pos();
    fWindow.setParent(parent, fWindow.windowFlags());
    fWindow.move(position);
    if (visible)
        fWindow.show();
}
