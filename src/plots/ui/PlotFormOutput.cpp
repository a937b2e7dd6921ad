// A plot window's printing, page set-up and picture file.
#include "plots/ui/PlotForm.h"

#include "platform/Messages.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/QtText.h"
#include "plots/GraphPlot.h"
#include "plots/PlotPageLayout.h"
#include "plots/ui/PictureColours.h"
#include "plots/ui/PlotDrawing.h"
#include "plots/ui/PlotOutputDialogs.h"
#include "plots/ui/SaveAttributesDialog.h"
#include "view3d/ui/PrinterPage.h"
#include "view3d/ui/ViewPicture.h"

#include <QPainter>
#include <QPrinter>

// Frames the printing and picture commands. The graph is marked as changed before the command
// runs, so a cancelled dialog counts too. The owner stands until RunReported returns, which keeps
// messages over this window.
void TPlotForm::RunOutputCommand(const std::function<void()>& command) {
    if (!fGraph)
        return;
    MarkChanged();
    const TMessageOwner owner(this);
    RunReported(command);
}

void TPlotForm::PlotPrintClick() {
    RunOutputCommand([this] {
        // The dialog and the print use the same printer object, so what the user chooses in the
        // dialog applies to the job.
        if (PlotOutputDialogs().RunPrintDialog(this, Printer()))
            PrintOn(Printer());
    });
}

void TPlotForm::PlotPageClick() {
    RunOutputCommand([this] {
        // The edited margins stay in fMargins, from which PrintPage lays out later prints.
        EditPageMargins(Printer(), fMargins, [this](QPrinter& printer) {
            return PlotOutputDialogs().RunPageSetup(this, printer);
        });
    });
}

QPrinter& TPlotForm::Printer() {
    // Made at first use: asking the system for its printers may take a while.
    if (!fPrinter)
        fPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *fPrinter;
}

bool TPlotForm::PrintOn(QPrinter& printer) {
    if (!fGraph)
        return false;
    // The name and the printable area have to be set before the painter begins, since that starts
    // the print job.
    printer.setDocName(ToQString(fGraph->Caption()));
    UsePrintableArea(printer);
    QPainter painter;
    if (!painter.begin(&printer)) {
        ShowError("The graph could not be printed: the printer is not available\r"
                  "Please check the printer and try again");
        return false;
    }
    PrintPage(painter, PrintablePage(printer));
    painter.end();
    return true;
}

// Draws only: the caller starts and ends the painter. The layout is in printer dots, with separate
// horizontal and vertical resolutions, and the text height follows the vertical one.
void TPlotForm::PrintPage(QPainter& painter, const TPrinterPage& page) const {
    if (!fGraph)
        return;
    const TPlotPoint ppi{page.DpiX, page.DpiY};
    const TDrawArea area = PrintLayout(GraphLayoutOptions(*fGraph), PrintBounds(fMargins, page),
                                       ppi, PlotFontHeight(ppi.Y, fGraph->SizeFont()));
    DrawPlot(painter, OutputScene(), area);
}

void TPlotForm::PlotSaveClick() {
    RunOutputCommand([this] {
        const QString fileName = PlotOutputDialogs().AskPictureFile(this);
        // The name is asked for first, so a cancel ends the command before a picture is made.
        if (fileName.isEmpty())
            return;
        TdlgFormat dialog(this);
        const int result = dialog.exec();
        // A result of its own beside accepted and rejected, so that a lack of memory gets a
        // message while a cancel passes silently.
        if (result == kPictureOutOfMemory) {
            ShowInformation(kNotEnoughMemory);
            return;
        }
        if (result == QDialog::Accepted)
            SavePicture(dialog.Bitmap(), dialog.Attributes(), fileName);
    });
}

// The picture is a copy, so drawing into it leaves the caller's image alone. One resolution serves
// both directions.
bool TPlotForm::SavePicture(QImage picture, const TPictureAttributes& attributes,
                            const QString& fileName) {
    if (!fGraph || picture.isNull())
        return false;
    const TPlotPoint ppi{attributes.PixelsPerInch, attributes.PixelsPerInch};
    const TDrawArea area =
        PictureLayout(GraphLayoutOptions(*fGraph), picture.width(), picture.height(), ppi,
                      PlotFontHeight(ppi.Y, fGraph->SizeFont()));
    {
        // The inner block ends the painter before WithColours reads the finished pixels.
        QPainter painter(&picture);
        DrawPlot(painter, OutputScene(), area);
    }
    const QImage file = WithColours(picture, attributes.Colours);
    if (file.isNull()) {
        ShowInformation(kNotEnoughMemory);
        return false;
    }
    return SaveBitmapFile(file, fileName);
}
