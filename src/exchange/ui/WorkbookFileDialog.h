#pragma once

#include <QString>
#include <functional>

class QWidget;

// The save dialog of the workbook exports: the name to write, the proposal
// preselected in folder; empty when the user cancelled. Tests answer it
// through SetWorkbookFileDialog.
using TAskWorkbookFile =
    std::function<QString(QWidget* parent, const QString& folder, const QString& proposal)>;

QString AskWorkbookFile(QWidget* parent, const QString& folder, const QString& proposal);
// Installs the dialog (an empty one restores the desktop's) and returns the one before.
TAskWorkbookFile SetWorkbookFileDialog(TAskWorkbookFile ask);
