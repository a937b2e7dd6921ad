/*
 * Shows a dialog it does not own through a QPointer, which turns null once the dialog is
 * destroyed, so each use tests it first.
 */
#include "model/ui/KeptDialogWindow.h"

#include "platform/Exception.h"

void TKeptDialogWindow::ShowModal() {
    if (fDialog)
        fDialog->exec();
}

void TKeptDialogWindow::Show() {
    if (!fDialog)
        return;
    fDialog->show();
    // An already visible dialog may lie behind other windows.
    fDialog->raise();
    fDialog->activateWindow();
}

QDialog& TKeptDialogWindow::Dialog() const {
    if (!fDialog)
        throw EAssertionFailed("The " + fName + " window no longer exists");
    return *fDialog;
}

void TKeptDialogWindow::NoSuchField(const std::string& field) const {
    throw EAssertionFailed(fName + " has no field " + field + " of that kind");
}
