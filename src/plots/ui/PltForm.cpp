/*
 * Keeps one chart on a white frameless widget, drawing it on screen and on a printer from the same
 * Scene(). FormRegenerate rebuilds the chart, sizes the legend to its rows and lays everything
 * out. The layout is kept in fDrawWindow, which painting refreshes and the mouse handlers use to
 * turn pixels into zoom bands and tracked values. Printing computes a layout of its own from the
 * page margins and leaves fDrawWindow alone.
 */
#include "plots/ui/PltForm.h"

#include "platform/Messages.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/QtText.h"
#include "plots/ChartTracking.h"
#include "plots/PlotLegendBox.h"
#include "plots/PlotPageLayout.h"
#include "plots/PlotZoom.h"
#include "plots/ui/PageSetupDialog.h"
#include "plots/ui/PlotDrawing.h"
#include "plots/ui/PlotLegend.h"
#include "plots/ui/PlotOutputDialogs.h"
#include "view3d/ui/PrinterPage.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QResizeEvent>
#include <QRubberBand>

// A QPointer turns null by itself when the form is destroyed, so test it before use.
QPointer<TPltForm> PltForm;

namespace {

TPlotPoint ToPlotPoint(const QPoint& p) {
    return {p.x(), p.y()};
}

// Points on the edges count as inside: with Left 10 and Right 50, both x = 10 and x = 50 pass.
bool Inside(const TPlotRect& area, const QPoint& p) {
    return p.x() >= area.Left && p.x() <= area.Right && p.y() >= area.Top && p.y() <= area.Bottom;
}

constexpr int kOneInch = 1000;

} // namespace

TPltForm::TPltForm(QWidget* owner) : QWidget(owner) {
    setObjectName(QStringLiteral("PltForm"));
    setWindowFlag(Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    QFont canvas;
    canvas.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    canvas.setPixelSize(15);
    setFont(canvas);
    // The tracking line follows the pointer without a button pressed.
    setMouseTracking(true);
    // Qt holds back the resize event of a widget not yet shown, so resizeEvent does not reach
    // Relayout while fLegend is still unset.
    resize(592, 491);
    PageSetupDialog.SetOptions(
        {TPageSetupFlags::poDefaultMinMargins, TPageSetupFlags::poThousandthsOfInches});
    PageSetupDialog.SetMarginLeft(kOneInch);
    PageSetupDialog.SetMarginTop(kOneInch);
    PageSetupDialog.SetMarginRight(kOneInch);
    PageSetupDialog.SetMarginBottom(kOneInch);
    fLegend = new TPlotLegend(
        LegendRows(),
        [this](int curve) { return curve >= 0 && curve < LineCount() && Lines(curve).Visible(); },
        this);
    fLegend->SetRowFont(LegendFontFor(10, 11));
    fLegend->resize(kLegendLeastWidth, fLegend->height());
    fLegend->hide();
    connect(fLegend, &TPlotLegend::RowDoubleClicked, this, &TPltForm::ToggleCurve);
    fBand = new QRubberBand(QRubberBand::Rectangle, this);
    // Comes last because it sizes, shows and moves fLegend, which must exist by then.
    FormRegenerate();
}

TPltForm::~TPltForm() = default;

// The order matters: the legend is fitted to the rows as they stand after Regenerate, and Relayout
// needs its final size to place it. Any earlier legend position is given up.
void TPltForm::FormRegenerate() {
    Regenerate();
    FitLegendToRows();
    fLegend->setVisible(LineCount() >= 1 && ShowLegend());
    Relayout(true);
}

void TPltForm::FitLegendToRows() {
    const int rows = static_cast<int>(LegendRows().size());
    // The legend only grows, as rows of other names come and go.
    fLegend->resize(LegendWidth(fLegend->width(), fLegend->WidestRow(), logicalDpiX()),
                    LegendHeight(fLegend->RowFont().RowHeight, rows));
    fLegend->update();
}

// With placeLegend false the legend starts from its present position, otherwise from the corner of
// the new graph area. Either way it then goes through LegendInside with the current window size.
void TPltForm::Relayout(bool placeLegend) {
    fDrawWindow = ChartScreenLayout(*this, width(), height(), {logicalDpiX(), logicalDpiY()});
    TPlotRect legend{fLegend->x(), fLegend->y(), fLegend->x() + fLegend->width(),
                     fLegend->y() + fLegend->height()};
    if (placeLegend)
        legend = LegendAtBottomRight(fDrawWindow.GraphArea, legend.Width(), legend.Height());
    legend = LegendInside(legend, width(), height());
    fLegend->move(legend.Left, legend.Top);
    update();
}

void TPltForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Relayout(false);
}

void TPltForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A caption set since the last layout moves the graph area.
    fDrawWindow = ChartScreenLayout(*this, width(), height(), {logicalDpiX(), logicalDpiY()});
    DrawPlot(painter, Scene(), fDrawWindow);
}

// A legend row is not a curve number: if row 0 has Curve 2, Lines(2) is switched. Rows out of
// range are ignored. Chart and legend are separate widgets, so both need a repaint.
void TPltForm::ToggleCurve(int row) {
    if (row < 0 || row >= static_cast<int>(LegendRows().size()))
        return;
    TLines& line = Lines(LegendRows()[static_cast<std::size_t>(row)].Curve);
    line.SetVisible(!line.Visible());
    update();
    fLegend->update();
}

// ---- zoom and tracking ----

void TPltForm::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (!Inside(fDrawWindow.GraphArea, at))
        return;
    if (event->button() == Qt::LeftButton) {
        fZooming = true;
        fZoomOrigin = at;
        fMovePoint = at;
        // Replaces the geometry left by the last drag before the band shows again.
        fBand->setGeometry(QRect(at, QSize()));
        fBand->show();
    } else if (event->button() == Qt::RightButton) {
        if (ZoomOutAt(fDrawWindow.GraphArea, ToPlotPoint(at)))
            update();
    }
}

void TPltForm::mouseMoveEvent(QMouseEvent* event) {
    // Clamping keeps the band and the tracked values in the graph area when the pointer leaves it.
    const TPlotPoint at = ClampInto(fDrawWindow.GraphArea, ToPlotPoint(event->position().toPoint()));
    if (fZooming) {
        fMovePoint = QPoint(at.X, at.Y);
        // Dragging up or left puts the corners in reverse order; normalized() swaps them to give a
        // positive size.
        fBand->setGeometry(QRect(fZoomOrigin, fMovePoint).normalized());
    }
    const TFloatPoint logical = PointAt(fDrawWindow.GraphArea, at);
    if (ViewSpc)
        WriteLabelPoint(TChartWindow::Special, logical.x, logical.y);
    if (ViewPush)
        WriteLabelPoint(TChartWindow::PushOver, logical.x, logical.y);
}

void TPltForm::mouseReleaseEvent(QMouseEvent* event) {
    if (!fZooming || event->button() != Qt::LeftButton)
        return;
    // There is no test for the graph area here, so a drag released outside it ends too and the
    // band does not stay on screen.
    fZooming = false;
    fBand->hide();
    if (ZoomToBand(fDrawWindow.GraphArea, ToPlotPoint(fZoomOrigin),
                   ToPlotPoint(event->position().toPoint())))
        update();
}

// ---- printing and page set-up ----

QPrinter& TPltForm::Printer() {
    // Made at first use: asking the system for its printers may take a while.
    if (!fPrinter)
        fPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *fPrinter;
}

// The result of PrintOn can be dropped, since it shows its own message on failure.
void TPltForm::PlotPrintClick() {
    const TMessageOwner owner(this);
    RunReported([this] {
        if (PlotOutputDialogs().RunPrintDialog(this, Printer()))
            PrintOn(Printer());
    });
    update();
}

// Works on the same Printer() as PlotPrintClick; the margins stay in PageSetupDialog, where
// PrintMargins reads them at each print.
void TPltForm::PlotPageClick() {
    const TMessageOwner owner(this);
    ExecutePageSetup(PageSetupDialog, &Printer(), this);
}

TPageMargins TPltForm::PrintMargins() const {
    const TPageSides m = PageSetupDialog.Margins();
    return TPageMargins{m.Left, m.Top, m.Right, m.Bottom};
}

bool TPltForm::PrintOn(QPrinter& printer) {
    // The name and the printable area are set before begin(), which starts the print job.
    printer.setDocName(ToQString(Caption()));
    UsePrintableArea(printer);
    QPainter painter;
    if (!painter.begin(&printer)) {
        ShowError("The plot could not be printed: the printer is not available\r"
                  "Please check the printer and try again");
        return false;
    }
    PrintPage(painter, PrintablePage(printer));
    painter.end();
    return true;
}

void TPltForm::PrintPage(QPainter& painter, const TPrinterPage& page) const {
    const TPlotPoint ppi{page.DpiX, page.DpiY};
    DrawPlot(painter, Scene(), ChartPrintLayout(*this, PrintBounds(PrintMargins(), page), ppi));
}
