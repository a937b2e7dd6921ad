/*
 * Carries page geometry between a QPrinter's layout and the program's own structs, in printer
 * pixels for drawing and thousandths of an inch for margins.
 */
#include "view3d/ui/PrinterPage.h"

#include <QMarginsF>
#include <QPrinter>

void UsePrintableArea(QPrinter& printer) {
    printer.setFullPage(false);
    printer.setPageMargins(printer.pageLayout().minimumMargins(), printer.pageLayout().units());
}

TPrinterPage PrintablePage(const QPrinter& printer) {
    const int resolution = printer.resolution();
    const QPageLayout layout = printer.pageLayout();
    const QRect full = layout.fullRectPixels(resolution);
    const QRect paint = layout.paintRectPixels(resolution);
    // One resolution serves both axes; at 600 dpi a left margin of 0.25 inch gives a left offset
    // of 150.
    return TPrinterPage{resolution,           resolution,    paint.left() - full.left(),
                        paint.top() - full.top(), paint.width(), paint.height()};
}

bool EditPageMargins(QPrinter& printer, TPageMargins& margins,
                     const std::function<bool(QPrinter&)>& runDialog) {
    // Set before the dialog runs so that it opens with them; 250 becomes 0.25 inch. A cancel
    // leaves margins unchanged.
    printer.setPageMargins(QMarginsF(margins.Left / 1000.0, margins.Top / 1000.0,
                                     margins.Right / 1000.0, margins.Bottom / 1000.0),
                           QPageLayout::Inch);
    if (!runDialog(printer))
        return false;
    const QMarginsF chosen = printer.pageLayout().margins(QPageLayout::Inch);
    margins = {RoundHalfEven(chosen.left() * 1000.0), RoundHalfEven(chosen.top() * 1000.0),
               RoundHalfEven(chosen.right() * 1000.0), RoundHalfEven(chosen.bottom() * 1000.0)};
    return true;
}
