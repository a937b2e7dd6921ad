/*
 * The window that shows one TGraphPlot with its legend, zoom and pointer read-out. Layout flows
 * from FormResize, which computes fDrawWindow, to painting and to the mouse handlers, which read
 * positions against the same areas. fLogicBounds is what is shown and fMaxLogicBounds the full
 * extent kept from construction; zooming changes only the first and asks for a repaint. The graph
 * can go before the window does, so most methods check fGraph first.
 */
#include "plots/ui/PlotForm.h"

#include "platform/ui/QtText.h"
#include "plots/GraphPlot.h"
#include "plots/PlotLegendBox.h"
#include "plots/PlotLegendRows.h"
#include "plots/PlotMapping.h"
#include "plots/PlotZoom.h"
#include "plots/ui/PlotDrawing.h"
#include "plots/ui/PlotFormFactory.h"
#include "plots/ui/PlotLegend.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QResizeEvent>
#include <QRubberBand>

namespace {

TPlotPoint ToPlotPoint(const QPoint& p) {
    return {p.x(), p.y()};
}

// All four edges count as inside.
bool Inside(const TPlotRect& area, const QPoint& p) {
    return p.x() >= area.Left && p.x() <= area.Right && p.y() >= area.Top && p.y() <= area.Bottom;
}

} // namespace

TPlotForm::TPlotForm(TGraphPlot& graph, TPlotFormLink& link)
    : fGraph(&graph), fLink(&link), fPlotMenu(new QMenu(QStringLiteral("&Plot"), this)) {
    setObjectName(QStringLiteral("PlotForm"));
    setWindowTitle(ToQString(graph.Caption()));
    fPlotMenu->setObjectName(QStringLiteral("PlotMenu"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // The read-out follows the pointer without a button pressed.
    setMouseTracking(true);
    GraphBounds(graph, fLogicBounds);
    std::copy(std::begin(fLogicBounds), std::end(fLogicBounds), std::begin(fMaxLogicBounds));
    LimitActiveCurves(graph);
    fRows = ::LegendRows(graph);
    fLegend = new TPlotLegend(
        fRows,
        [this](int curve) {
            // The test of fGraph comes first because the legend stays alive after Detach has
            // cleared the pointer.
            return fGraph && curve >= 0 && curve < fGraph->LineCount() &&
                   fGraph->Lines(curve).Visible();
        },
        this);
    connect(fLegend, &TPlotLegend::RowDoubleClicked, this, &TPlotForm::ToggleCurve);
    SetupLegend(graph.SizeFont());
    ShowLegendAsSet();
    CreatePlotMenu();
    fBand = new QRubberBand(QRubberBand::Rectangle, this);
    // Comes last because it reads and moves the legend, which must already exist and have its
    // size.
    Relayout(true);
}

TPlotForm::~TPlotForm() {
    ReleaseFromGraph();
}

// Only drops the pointers and tells nobody; afterwards ReleaseFromGraph does nothing and painting
// gives a plain white window.
void TPlotForm::Detach() {
    fGraph = nullptr;
    fLink = nullptr;
}

void TPlotForm::closeEvent(QCloseEvent* event) {
    ReleaseFromGraph();
    event->accept();
}

void TPlotForm::ReleaseFromGraph() {
    if (!fGraph)
        return;
    // The pointer is copied because Detach clears it, and the link is told first because Detach
    // clears that too. With fGraph already null, a call that comes back here while the graph lets
    // go of the form returns at once, as does the destructor after a close.
    TGraphPlot* graph = fGraph;
    fLink->ForgetWindow();
    Detach();
    graph->ReleaseForm().reset();
}

void TPlotForm::FormResize() {
    const TPlotPoint ppi{logicalDpiX(), logicalDpiY()};
    const int H = PlotFontHeight(ppi.Y, fGraph ? fGraph->SizeFont() : 10);
    const TLayoutOptions options = fGraph ? GraphLayoutOptions(*fGraph) : TLayoutOptions{};
    fDrawWindow = ScreenLayout(options, width(), height(), ppi, H);
}

void TPlotForm::Relayout(bool placeLegend) {
    FormResize();
    // Right and Bottom are position plus size, so the legend keeps its size through the calls
    // below.
    TPlotRect legend{fLegend->x(), fLegend->y(), fLegend->x() + fLegend->width(),
                     fLegend->y() + fLegend->height()};
    if (placeLegend)
        legend = LegendAtBottomRight(fDrawWindow.GraphArea, legend.Width(), legend.Height());
    // Applied to a fresh place and a kept one alike, with the size of the window as the limit.
    legend = LegendInside(legend, width(), height());
    fLegend->move(legend.Left, legend.Top);
    update();
}

void TPlotForm::SetupLegend(int sizeFactor) {
    fLegend->SetRowFont(LegendFontFor(sizeFactor, fGraph ? fGraph->LegendFont() : 11));
    // The fit below starts from the current width, so it is first set to the least; otherwise the
    // width of an earlier font would carry over.
    fLegend->resize(kLegendLeastWidth, fLegend->height());
    FitLegendToRows();
}

void TPlotForm::FitLegendToRows() {
    const int rows = static_cast<int>(fRows.size());
    fLegend->resize(LegendWidth(fLegend->width(), fLegend->WidestRow(), logicalDpiX()),
                    LegendHeight(fLegend->RowFont().RowHeight, rows));
    fLegend->update();
}

void TPlotForm::ShowLegendAsSet() {
    fLegend->setVisible(fGraph && fGraph->ShowLegend() && fGraph->HasSomethingToDraw());
}

void TPlotForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The legend keeps its place here and is not sent back to the corner.
    Relayout(false);
}

void TPlotForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window takes its size as it shows (maximised in the main window).
    if (!fLegendPlaced) {
        fLegendPlaced = true;
        Relayout(true);
    }
}

void TPlotForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!fGraph) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    // Settings changed by others since the last layout (the main window's
    // title of the selection) move the areas.
    FormResize();
    DrawPlot(painter, ScenePlot(*fGraph, fLogicBounds), fDrawWindow);
}

// ---- zoom and read-out ----

void TPlotForm::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (!fGraph || !Inside(fDrawWindow.GraphArea, at))
        return;
    // The band zoom works on a single graph only; with three shown the left button does nothing
    // here.
    if (event->button() == Qt::LeftButton && !fGraph->ShowThree()) {
        fZooming = true;
        fZoomOrigin = at;
        fMovePoint = at;
        fBand->setGeometry(QRect(at, QSize()));
        fBand->show();
    } else if (event->button() == Qt::RightButton) {
        const TAxisMapping map{fDrawWindow.GraphArea, fLogicBounds[0], fGraph->XOnTop()};
        // A position can be turned into a logical point only while the window spans something.
        if (!map.Valid())
            return;
        fLogicBounds[0] = ZoomOut(fMaxLogicBounds[0], fLogicBounds[0], map.Logical(at.x(), at.y()));
        update();
    }
}

void TPlotForm::mouseMoveEvent(QMouseEvent* event) {
    if (!fGraph)
        return;
    // Clamped to the graph area, so during a drag the band stops at its edge though the pointer
    // goes on.
    const TPlotPoint at = ClampInto(fDrawWindow.GraphArea, ToPlotPoint(event->position().toPoint()));
    if (fZooming) {
        fMovePoint = QPoint(at.X, at.Y);
        // Dragging up or to the left gives a negative size, which normalized turns round.
        fBand->setGeometry(QRect(fZoomOrigin, fMovePoint).normalized());
    }
    const TFloatPoint logical = LogicalPointAt(fDrawWindow, fLogicBounds, fGraph->ShowThree(),
                                               fGraph->XOnTop(), at.X, at.Y);
    setWindowTitle(ToQString(PointerReadOut(fGraph->Caption(), logical)));
}

void TPlotForm::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing another button during a drag leaves the band active.
    if (!fZooming || event->button() != Qt::LeftButton)
        return;
    // The drag ends before the graph is checked, so the band disappears even if the graph went
    // away meanwhile.
    fZooming = false;
    fBand->hide();
    if (!fGraph)
        return;
    const std::optional<TFloatRect> zoomed =
        ZoomBand(fDrawWindow.GraphArea, fLogicBounds[0], fMaxLogicBounds[0], fGraph->XOnTop(),
                 ToPlotPoint(fZoomOrigin), ToPlotPoint(event->position().toPoint()));
    // With no result the shown window stays as it was.
    if (!zoomed)
        return;
    fLogicBounds[0] = *zoomed;
    update();
}

// Gives the scene with the current zoom and the form's own legend rows. It needs fGraph to be set,
// as it is used at once.
TPlotScene TPlotForm::OutputScene() const {
    TPlotScene scene = ScenePlot(*fGraph, fLogicBounds);
    scene.LegendRows = fRows;
    // Guards the divisions; without a size the scene keeps the legend position it came with. A
    // legend at x = 300 in a window 1200 wide gives 0.25.
    if (width() > 0 && height() > 0) {
        scene.LegendLeft = static_cast<double>(fLegend->x()) / width();
        scene.LegendTop = static_cast<double>(fLegend->y()) / height();
    }
    return scene;
}
