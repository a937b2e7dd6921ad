#include "plots/ui/PlotForm.h"

#include "platform/ui/QtText.h"
#include "plots/GraphPlot.h"
#include "plots/ui/PlotFormFactory.h"

#include <QCloseEvent>
#include <QMenu>

TPlotForm::TPlotForm(TGraphPlot& graph, TPlotFormLink& link)
    : fGraph(&graph), fLink(&link), fPlotMenu(new QMenu(QStringLiteral("&Plot"), this)) {
    setObjectName(QStringLiteral("PlotForm"));
    setWindowTitle(ToQString(graph.Caption()));
    fPlotMenu->setObjectName(QStringLiteral("PlotMenu"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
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
