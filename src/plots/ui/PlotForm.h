#pragma once

#include "platform/ui/ChildWindow.h"
#include "plots/PlotBounds.h"
#include "plots/PlotLayout.h"

#include <QWidget>

class QMenu;
class TGraphPlot;
class TPlotFormLink;

// The plot window of one result graph, a child window of the main window
// titled with the graph's caption. It carries the "&Plot" menu, which the
// main window shows after "&File" while this window is active. It takes the
// full logical windows of the graph's sets as it opens and draws the graph
// with them on every repaint; data written later are drawn within them.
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

    // The logical windows of graphs 1 to 3 and the full ones, taken from
    // the curves when the window opened.
    const TFloatRect (&LogicBounds() const)[3] { return fLogicBounds; }
    const TFloatRect (&MaxLogicBounds() const)[3] { return fMaxLogicBounds; }
    // The current layout of the window's drawing.
    const TDrawArea& DrawWindow() const { return fDrawWindow; }

    // The size the window opens with.
    void SetClientSize(const QSize& size) { fClientSize = size; }
    QSize sizeHint() const override { return fClientSize; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The window goes: the graph no longer holds it.
    void ReleaseFromGraph();
    // The window's layout for its client size and resolution.
    void FormResize();

    TGraphPlot* fGraph;
    TPlotFormLink* fLink;
    QMenu* fPlotMenu;
    QSize fClientSize;
    TFloatRect fLogicBounds[3];
    TFloatRect fMaxLogicBounds[3];
    TDrawArea fDrawWindow;
};
