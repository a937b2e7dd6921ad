/*
 * Gives dialogs a common frame and two ways of sizing, fixed or resizable, both placing the dialog
 * only once its size is settled.
 */
#include "plots/ui/OptionDialogFrame.h"

#include "platform/ui/WindowPlacement.h"

#include <QDialog>

void SetUpOptionDialog(QDialog& dialog, const char* name, const QString& caption) {
    dialog.setObjectName(QString::fromLatin1(name));
    dialog.setWindowTitle(caption);
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    dialog.setFont(QFont(QStringLiteral("Arial"), dialog.font().pointSize()));
}

void FitOptionDialog(QDialog& dialog, QSize least) {
    // Free to take its size again: a unit label may have grown or shrunk.
    dialog.setMinimumSize(least);
    dialog.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    FitToContents(dialog);
    // Sets minimum and maximum alike, which is why both limits are reset above on the next call.
    dialog.setFixedSize(dialog.size());
    PlaceOverMainWindow(dialog);
}

void FitSizeableDialog(QDialog& dialog, QSize designed, QSize least) {
    // Takes the larger of each dimension: least 195 x 167 with a hint of 210 x 150 gives 210 x
    // 167.
    dialog.setMinimumSize(least.expandedTo(dialog.minimumSizeHint()));
    FitToContents(dialog);
    // Only enlarges, so contents needing more than the designed size keep their room.
    dialog.resize(dialog.size().expandedTo(designed));
    PlaceOverMainWindow(dialog);
}
