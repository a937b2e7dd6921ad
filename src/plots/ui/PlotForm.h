#pragma once

#include "platform/ui/ChildWindow.h"
#include "plots/PictureAttributes.h"
#include "plots/PlotBounds.h"
#include "plots/PlotLayout.h"
#include "plots/PlotScene.h"
#include "view3d/PictureLayout.h"

#include <QPoint>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QImage;
class QMenu;
class QPainter;
class QPrinter;
class QRubberBand;
class TGraphPlot;
class TPlotFormLink;
class TPlotLegend;

// The plot window of one result graph, a child window of the main window
// titled with the graph's caption. It carries the "&Plot" menu, which the
// main window shows after "&File" while this window is active: the legend,
// soil strip, markers, text size and line width, the graph title, the
// legend texts and the active curves, printing, page set-up and the picture
// file; then one item a legend row that shows or hides its curve. As it
// opens it takes the full logical windows of the graph's sets and its
// legend rows; a mouse band zooms in, the right button zooms out, and the
// title reads the point under the pointer. The settings the commands change
// stay on the graph for its next window.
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
    // A command of the menu by its name ("PlotLegend", "Size15"); nullptr for none.
    QAction* MenuItem(const char* name) const;
    // The curve items after the window's own commands, one a legend row.
    QList<QAction*> CurveItems() const;

    // The legend's rows: row r stands for main curve Rows()[r].Curve.
    const std::vector<TLegendRow>& LegendRows() const { return fRows; }
    TPlotLegend* Legend() const { return fLegend; }

    // The logical windows of graphs 1 to 3 and the full ones, taken from
    // the curves when the window opened.
    const TFloatRect (&LogicBounds() const)[3] { return fLogicBounds; }
    const TFloatRect (&MaxLogicBounds() const)[3] { return fMaxLogicBounds; }
    // The current layout of the window's drawing.
    const TDrawArea& DrawWindow() const { return fDrawWindow; }
    // The page set-up margins, thousandths of an inch.
    const TPageMargins& PageMargins() const { return fMargins; }

    // The size the window opens with.
    void SetClientSize(const QSize& size) { fClientSize = size; }
    QSize sizeHint() const override { return fClientSize; }

    // ---- The commands of the "&Plot" menu (PlotFormCommands.cpp) ----
    // The menu drops down: items shown, ticked and enabled for the graph.
    void PlotMenuClick();
    void PlotLegendClick();
    void PlotSoilLayerClick();
    void ShowWallGeometryClick();
    // The markers submenu drops down: the item of the graph's spacing ticked.
    void PlotMarkersClick();
    void MarkClick(int tag);
    void SizeClick(int tag);
    void WidthClick(int tag);
    // A curve item or a double click on a legend row: shows or hides its curve.
    void ToggleCurve(int row);
    void PlotCaptionClick();
    void mLineNameClick();
    void ActiveGraphsClick();

    // ---- Printing and pictures (PlotFormOutput.cpp) ----
    void PlotPrintClick();
    void PlotPageClick();
    void PlotSaveClick();
    // Prints the graph with its drawn legend on a started printer page, within
    // the page set-up margins.
    void PrintPage(QPainter& painter, const TPrinterPage& page) const;
    // Prints on the printer, titled with the graph's caption; a printer that
    // cannot be started is reported.
    bool PrintOn(QPrinter& printer);
    // Draws the graph into a picture laid out at the resolution and writes it
    // with the colours to the file; what cannot be made or written is
    // reported.
    bool SavePicture(QImage picture, const TPictureAttributes& attributes, const QString& fileName);

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The window goes: the graph no longer holds it.
    void ReleaseFromGraph();
    // The window's layout for its client size and resolution.
    void FormResize();
    // The layout again, the legend put at the graph's bottom right when asked,
    // and kept inside the window; then a repaint.
    void Relayout(bool placeLegend);
    // The legend's font, row height and size for a text size factor.
    void SetupLegend(int sizeFactor);
    // The legend's height for its rows and its width grown to them.
    void FitLegendToRows();
    // The legend shown while the graph shows it and has a curve.
    void ShowLegendAsSet();
    // The scene as drawn on a page or picture, with the legend where it
    // stands in the window.
    TPlotScene OutputScene() const;
    // The window's printer, kept from one command to the next.
    QPrinter& Printer();
    // A printing or picture command, its messages over this window and its
    // failures reported.
    void RunOutputCommand(const std::function<void()>& command);

    // The menu and its curve items (PlotFormCommands.cpp).
    void CreatePlotMenu();
    void RebuildCurveItems();
    // Every curve item's caption and tick from its row and curve.
    void RefreshCurveItems();
    // A command the user gave: the graph keeps that a setting changed.
    void MarkChanged();

    TGraphPlot* fGraph;
    TPlotFormLink* fLink;
    QMenu* fPlotMenu;
    QSize fClientSize;
    TFloatRect fLogicBounds[3];
    TFloatRect fMaxLogicBounds[3];
    TDrawArea fDrawWindow;
    std::vector<TLegendRow> fRows;
    TPlotLegend* fLegend = nullptr;
    bool fLegendPlaced = false;
    // Zooming, ZoomOrigin and MovePoint: the band of a zoom being dragged.
    bool fZooming = false;
    QPoint fZoomOrigin;
    QPoint fMovePoint;
    QRubberBand* fBand = nullptr;
    std::unique_ptr<QPrinter> fPrinter;
    TPageMargins fMargins;
};
