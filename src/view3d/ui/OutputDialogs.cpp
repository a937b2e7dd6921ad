/*
 * Runs the file, print and page set-up dialogs modally, placing each by the program's own rule
 * over the main window.
 */
#include "view3d/ui/OutputDialogs.h"

#include "platform/ui/WindowPlacement.h"

#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>

QString AskBitmapFileName(QWidget* parent, const QString& title, const QString& filter) {
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(filter);
    // A name typed without an ending gets this one: "plot" becomes "plot.bmp", while "plot.png"
    // keeps its own.
    dialog.setDefaultSuffix(QStringLiteral("bmp"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    // Placed by the program's rule, not centred over a 3D view that may
    // reach past the screen.
    dialog.resize(dialog.sizeHint());
    PlaceOverMainWindow(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

bool RunQtPrintDialog(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    // A dialog not yet shown lacks its natural size, so it is set before the placing.
    dialog.resize(dialog.sizeHint());
    PlaceOverMainWindow(dialog);
    return dialog.exec() == QDialog::Accepted;
}

bool RunQtPageSetupDialog(QWidget* parent, QPrinter& printer) {
    // Works on the caller's printer object, which must outlive the call.
    QPageSetupDialog dialog(&printer, parent);
    dialog.resize(dialog.sizeHint());
    PlaceOverMainWindow(dialog);
    return dialog.exec() == QDialog::Accepted;
}
