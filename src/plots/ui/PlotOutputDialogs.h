#pragma once

#include <QString>

class QPrinter;
class QWidget;

// The dialogs of a plot window's printing and picture commands, and whether
// a printer is installed; a test installs its own.
class IPlotOutputDialogs {
public:
    virtual ~IPlotOutputDialogs() = default;
    // At least one printer is installed.
    virtual bool HasPrinter() = 0;
    // The ".bmp" file the picture is saved to ("Bitmap (*.bmp)", asking
    // before an existing file is overwritten); empty when cancelled.
    virtual QString AskPictureFile(QWidget* parent) = 0;
    // The print dialog; false when cancelled.
    virtual bool RunPrintDialog(QWidget* parent, QPrinter& printer) = 0;
    // The page set-up dialog on the printer's margins; false when cancelled.
    virtual bool RunPageSetup(QWidget* parent, QPrinter& printer) = 0;
};

// The dialogs in use: those installed, else Qt's.
IPlotOutputDialogs& PlotOutputDialogs();
// Installs dialogs (nullptr restores Qt's) and returns the previous ones;
// they are not owned.
IPlotOutputDialogs* SetPlotOutputDialogs(IPlotOutputDialogs* dialogs);
