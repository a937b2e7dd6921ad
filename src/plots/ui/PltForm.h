#pragma once

#include "plots/ChartPlot.h"
#include "plots/PageDialogSetup.h"
#include "plots/PlotLayout.h"
#include "view3d/PictureLayout.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <memory>

class QPainter;
class QPrinter;
class QRubberBand;
class TPlotLegend;

// The plot of the chart windows: a borderless white form that a window
// docks in its plot panel. It holds the curves and settings of TChartPlot,
// draws them with its legend at the graph's bottom right, zooms with a mouse
// band (the right button zooms out), reports the pointer's logical position
// to the tracking line of the window whose flag it carries, and prints with
// the margins of its page set-up (one inch each when made).
class TPltForm : public QWidget, public TChartPlot {
    Q_OBJECT
public:
    explicit TPltForm(QWidget* owner);
    ~TPltForm() override;

    // The page set-up, in thousandths of an inch.
    TPageDialogSetup PageSetupDialog;

    // After a change of curves or settings: bounds and legend anew (any zoom
    // undone), the layout and a repaint.
    void FormRegenerate();
    // "&Print...": the print dialog, then the plot printed, titled with the
    // caption. What fails is reported.
    void PlotPrintClick();
    // "P&age Setup": the page set-up on the holder's printer.
    void PlotPageClick();

    TPlotLegend* Legend() const { return fLegend; }
    const TDrawArea& DrawWindow() const { return fDrawWindow; }
    // The printer the holder prints on, made at first use.
    QPrinter& Printer();
    // Prints on a started printer; false, reported, when it cannot start.
    bool PrintOn(QPrinter& printer);
    // Draws the plot with its legend on a printer page within the margins.
    void PrintPage(QPainter& painter, const TPrinterPage& page) const;
    // The margins the holder prints with, thousandths of an inch.
    TPageMargins PrintMargins() const;
    // A double click on a legend row: shows or hides its curve.
    void ToggleCurve(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The layout of the client size; the legend put at the graph's bottom
    // right when asked, then kept inside the form.
    void Relayout(bool placeLegend);
    void FitLegendToRows();

    TDrawArea fDrawWindow;
    TPlotLegend* fLegend;
    bool fZooming = false;
    QPoint fZoomOrigin;
    QPoint fMovePoint;
    QRubberBand* fBand;
    std::unique_ptr<QPrinter> fPrinter;
};

// The current holder: the one of the chart window opened last. It names
// nothing once that holder is freed.
extern QPointer<TPltForm> PltForm;
