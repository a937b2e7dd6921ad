#pragma once

#include "platform/ui/ChildWindow.h"

#include <QWidget>

class QMenu;
class TGraphPlot;
class TPlotFormLink;

// The plot window of one result graph, a child window of the main window
// titled with the graph's caption. It carries the "&Plot" menu, which the
// main window shows after "&File" while this window is active. It does not
// draw the graph yet.
class TPlotForm : public QWidget, public IMainChildWindow {
    Q_OBJECT
public:
    TPlotForm(TGraphPlot& graph, TPlotFormLink& link);
    ~TPlotForm() override;

    // The graph it shows; nullptr once the graph has let it go.
    TGraphPlot* Graph() const { return fGraph; }
    // The graph lets the window go: it is closing or going away.
    void Detach();

    QMenu* PlotMenu() const { return fPlotMenu; }
    QMenu* MergedMenu() override { return fPlotMenu; }

    // The size the window opens with.
    void SetClientSize(const QSize& size) { fClientSize = size; }
    QSize sizeHint() const override { return fClientSize; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The window goes: the graph no longer holds it.
    void ReleaseFromGraph();

    TGraphPlot* fGraph;
    TPlotFormLink* fLink;
    QMenu* fPlotMenu;
    QSize fClientSize;
};
