/*
 * Builds the heading label and does the sizing and placing that the shell's dialogs have in
 * common.
 */
#include "app/ui/ShellDialogParts.h"

#include "platform/ui/WindowPlacement.h"

#include <QLabel>
#include <QWidget>

QLabel* NewProductNameLabel(QWidget* parent) {
    auto* label = new QLabel(QStringLiteral("Torvi for Windows"), parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

void PlaceShellDialog(QWidget& dialog, const QWidget* mainWindow, int fraction,
                      TDialogClamp clamp) {
    // The contents must be laid out before this call, since the size fixed next is the one
    // computed here.
    dialog.adjustSize();
    dialog.setFixedSize(dialog.size());
    if (!mainWindow)
        return;
    // The frame geometry includes the main window's title bar and borders, while the dialog's
    // width and height leave its own out.
    const QRect main = mainWindow->frameGeometry();
    const TScreenRect placed =
        PlaceDialogOverMainWindow({main.left(), main.top(), main.width(), main.height()},
                                  dialog.width(), dialog.height(), fraction, clamp);
    MoveIntoReach(dialog, placed.Left, placed.Top);
}
