#include "model/ui/QtDialogWindow.h"

#include <QDialog>

namespace {

QPointer<QWidget>& ParentWindow() {
    static QPointer<QWidget> window;
    return window;
}

} // namespace

QWidget* DialogParent() {
    return ParentWindow();
}

void SetDialogParent(QWidget* window) {
    ParentWindow() = window;
}

TQtDialogWindow::TQtDialogWindow(QDialog* dialog) : fDialog(dialog) {
    fFinished = QObject::connect(dialog, &QDialog::finished, [this] { fClosed = true; });
}

TQtDialogWindow::~TQtDialogWindow() {
    QObject::disconnect(fFinished);
    // Later: the adapter may go while the dialog is still handling an event.
    if (fDialog) {
        fDialog->hide();
        fDialog->deleteLater();
    }
}

void TQtDialogWindow::ShowModal() {
    if (fDialog)
        fDialog->exec();
}

void TQtDialogWindow::Show() {
    if (!fDialog)
        return;
    fDialog->show();
    fDialog->raise();
    fDialog->activateWindow();
}
