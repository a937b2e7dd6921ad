/*
 * Runs the page set-up dialog on a QPrinter and carries its paper size and margins into a
 * TPageDialogSetup. Both entry points end in TakeLayout, one with the layout the dialog left, the
 * other with that of the default printer. Qt measures in millimetres or inches and the settings in
 * whole page units, so each crossing goes through the TQtUnit chosen for the set-up. Standard
 * exceptions end here as a message.
 */
#include "plots/ui/PageSetupDialog.h"

#include "platform/Messages.h"
#include "plots/PageDialogSetup.h"
#include "plots/ui/PlotOutputDialogs.h"

#include <QLocale>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>
#include <exception>
#include <stdexcept>

namespace {

// The Qt unit of a page unit and the count of page units in one.
struct TQtUnit {
    QPageLayout::Unit Unit;
    double Scale;
};

// With the metric unit 210 mm become 21000 page units; with the other, 8.5 inches become 8500.
TQtUnit QtUnitOf(const TPageDialogSetup& setup) {
    const bool metric = QLocale().measurementSystem() == QLocale::MetricSystem;
    if (PageUnitOf(setup.Options(), metric) == TPageUnit::HundredthsOfMillimeters)
        return {QPageLayout::Millimeter, 100};
    return {QPageLayout::Inch, 1000};
}

int ToPageUnits(double value, const TQtUnit& unit) {
    // Rounds to the nearest unit, since truncation would lose one whenever the product falls just
    // below a whole number.
    return static_cast<int>(std::lround(value * unit.Scale));
}

// Takes the paper size and margins of a page layout.
void TakeLayout(TPageDialogSetup& setup, const QPageLayout& layout, const TQtUnit& unit) {
    const QRectF paper = layout.fullRect(unit.Unit);
    const QMarginsF margins = layout.margins(unit.Unit);
    // The height goes before the width. fullRect follows the orientation, so a landscape page
    // reports its sides exchanged.
    setup.TakeReported(ToPageUnits(paper.height(), unit), ToPageUnits(paper.width(), unit),
                       {ToPageUnits(margins.left(), unit), ToPageUnits(margins.top(), unit),
                        ToPageUnits(margins.right(), unit), ToPageUnits(margins.bottom(), unit)});
}

bool RunDialog(TPageDialogSetup& setup, QPrinter* printer, QWidget* parent) {
    if (!printer || !PlotOutputDialogs().HasPrinter())
        throw std::runtime_error(NoPrinterError());
    const TQtUnit unit = QtUnitOf(setup);
    const QPageLayout kept = printer->pageLayout();
    if (setup.Options().Has(TPageSetupFlags::poMargins)) {
        // Page units are divided by the scale on the way to Qt: 2540 hundredths of a millimetre
        // become 25.4 mm.
        const TPageSides m = setup.Margins();
        printer->setPageMargins(QMarginsF(m.Left / unit.Scale, m.Top / unit.Scale,
                                          m.Right / unit.Scale, m.Bottom / unit.Scale),
                                unit.Unit);
    }
    const bool confirmed = PlotOutputDialogs().RunPageSetup(parent, *printer);
    // Must be read before the restored layout is set below, which overwrites the margins entered
    // in the dialog.
    const QPageLayout chosen = printer->pageLayout();
    // The dialog worked on the printer's layout as a copy: the printer takes
    // back its own margins and, when confirmed, the paper and orientation.
    QPageLayout restored = kept;
    if (confirmed) {
        restored.setPageSize(chosen.pageSize());
        restored.setOrientation(chosen.orientation());
    }
    printer->setPageLayout(restored);
    // Takes the margins from chosen, because the printer already has its earlier ones back.
    if (confirmed)
        TakeLayout(setup, chosen, unit);
    return confirmed;
}

} // namespace

bool ExecutePageSetup(TPageDialogSetup& setup, QPrinter* printer, QWidget* parent) {
    try {
        return RunDialog(setup, printer, parent);
    } catch (const std::exception& e) {
        ShowMessage(TMessageKind::Information, PageSetupError("TPageDialogSetup.Execute", e.what()));
        return false;
    }
}

void GetPageDefaults(TPageDialogSetup& setup) {
    try {
        QPrinter printer;
        const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
        // Without a default printer the layout is the one a new QPrinter starts with.
        if (!standard.isNull())
            printer.setPrinterName(standard.printerName());
        TakeLayout(setup, printer.pageLayout(), QtUnitOf(setup));
    } catch (const std::exception& e) {
        ShowMessage(TMessageKind::Information, PageSetupError("TPageDialogSetup.GetDefaults", e.what()));
    }
}
