/*
 * Supplies the printer and file dialogs of the plot window through one replaceable object, falling
 * back to Qt's own while none is installed.
 */
#include "plots/ui/PlotOutputDialogs.h"

#include "view3d/ui/OutputDialogs.h"

#include <QPrinterInfo>

namespace {

class TQtPlotOutputDialogs : public IPlotOutputDialogs {
public:
    bool HasPrinter() override { return !QPrinterInfo::availablePrinterNames().isEmpty(); }
    QString AskPictureFile(QWidget* parent) override {
        return AskBitmapFileName(parent, QString(), QStringLiteral("Bitmap (*.bmp)"));
    }
    bool RunPrintDialog(QWidget* parent, QPrinter& printer) override {
        return RunQtPrintDialog(parent, printer);
    }
    bool RunPageSetup(QWidget* parent, QPrinter& printer) override {
        return RunQtPageSetupDialog(parent, printer);
    }
};

// Returns a reference to the pointer, so the same function serves for reading and setting it.
IPlotOutputDialogs*& Installed() {
    static IPlotOutputDialogs* dialogs = nullptr;
    return dialogs;
}

} // namespace

// Looked up at each call, so a replacement takes effect with the next command.
IPlotOutputDialogs& PlotOutputDialogs() {
    static TQtPlotOutputDialogs qtDialogs;
    IPlotOutputDialogs* installed = Installed();
    return installed ? *installed : qtDialogs;
}

// Keep the returned pointer to put the earlier dialogs back.
IPlotOutputDialogs* SetPlotOutputDialogs(IPlotOutputDialogs* dialogs) {
    IPlotOutputDialogs* previous = Installed();
    Installed() = dialogs;
    return previous;
}
