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

TQtDialogWindow::TQtDialogWindow(QDialog* dialog)
    : fDialog(dialog), fDeletesOnClose(dialog->testAttribute(Qt::WA_DeleteOnClose)) {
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

bool TQtDialogWindow::Gone() const {
    if (!fDialog)
        return true;
    // Closing hands such a dialog over to a later deletion and clears its
    // attribute (a modal run clears it only while the dialog shows): from
    // then on it must not be shown again.
    return fDeletesOnClose && !fDialog->testAttribute(Qt::WA_DeleteOnClose) &&
           !fDialog->isVisible();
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
