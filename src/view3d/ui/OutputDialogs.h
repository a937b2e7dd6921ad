#pragma once

#include <QString>

class QPrinter;
class QWidget;

// Qt's dialogs of the printed pages and picture files of the views and plots.

// The name of a bitmap file to save (the ".bmp" ending added where missing),
// asking before an existing file is overwritten; empty when cancelled.
QString AskBitmapFileName(QWidget* parent, const QString& title, const QString& filter);
// The print dialog on the printer; false when cancelled.
bool RunQtPrintDialog(QWidget* parent, QPrinter& printer);
// The page set-up dialog on the printer; false when cancelled.
bool RunQtPageSetupDialog(QWidget* parent, QPrinter& printer);
