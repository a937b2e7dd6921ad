#include "plots/ui/PlotForm.h"

#include "platform/ui/QtText.h"
#include "plots/GraphPlot.h"
#include "plots/PlotScene.h"
#include "plots/ui/PlotDrawing.h"
#include "plots/ui/PlotFormFactory.h"

#include <QCloseEvent>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>

TPlotForm::TPlotForm(TGraphPlot& graph, TPlotFormLink& link)
    : fGraph(&graph), fLink(&link), fPlotMenu(new QMenu(QStringLiteral("&Plot"), this)) {
    setObjectName(QStringLiteral("PlotForm"));
    setWindowTitle(ToQString(graph.Caption()));
    fPlotMenu->setObjectName(QStringLiteral("PlotMenu"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    GraphBounds(graph, fLogicBounds);
    std::copy(std::begin(fLogicBounds), std::end(fLogicBounds), std::begin(fMaxLogicBounds));
    FormResize();
}

TPlotForm::~TPlotForm() {
    ReleaseFromGraph();
}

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

void TPlotForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
    update();
}

void TPlotForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!fGraph) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    // Settings changed since the last resize (the soil strip, a title) move
    // the areas.
    FormResize();
    DrawPlot(painter, ScenePlot(*fGraph, fLogicBounds), fDrawWindow);
}
