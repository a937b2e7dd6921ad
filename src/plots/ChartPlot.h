#pragma once

#include "plots/GraphData.h"
#include "plots/GraphPlot.h"
#include "plots/PlotBounds.h"
#include "plots/PlotLayout.h"
#include "plots/PlotScene.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// The curves of the chart windows' holder share the rules of a graph's curves.
using TLines = TLine;
using TFloatPoints = TFloatPoint;

// The bounds of a logical window, x minimum to maximum, y minimum to maximum.
using TFloatRects = TFloatRect;
// The layout of a drawing, and the rewriting of a curve's legend text.
using TDrawAreas = TDrawArea;
using TGetCaptionEvents = TGetCaptionEvent;

// What the chart holder holds and computes, apart from its window: its
// curves, titles and display settings, its logical window with the full one
// that limits zooming, and its legend rows. The conversions of the chart
// windows fill it in the order of a graph (LineCount, then Count or each
// curve's Count, then the points, then names, flags and titles) and then
// regenerate it.
class TChartPlot : public IGraphData {
public:
    TChartPlot();
    TChartPlot(const TChartPlot&) = delete;
    TChartPlot& operator=(const TChartPlot&) = delete;

    // The plot's title: the window caption and the print job title.
    const std::string& Caption() const override { return fCaption; }
    void SetCaption(const std::string& value) { fCaption = value; }

    // A negative count counts as 0; surplus curves go from the end; each new
    // curve has Count points (0, 0), is Visible and Active, has no name of
    // its own and Value = LineCount + 1 at its making.
    int LineCount() const override { return static_cast<int>(fData.size()); }
    void SetLineCount(int count);
    // The points of curve 0, 0 without curves; writing gives every curve
    // that many points (a negative count counts as 0).
    int Count() const override { return fData.empty() ? 0 : fData.front().Count(); }
    void SetCount(int count);
    // Outside the curves or points the list-index error is raised.
    TLines& Lines(int index);
    const TLines& Lines(int index) const;
    TFloatPoints& Data(int index, int index2) { return Lines(index).Data(index2); }
    std::span<const TLine> Curves() const { return fData; }
    std::string LineName(int line) const override { return Lines(line).LineName(); }
    std::span<const TFloatPoint> Points(int line) const override { return Lines(line).Points(); }

    const std::string& CurveName() const { return fNaming.CurveName; }
    void SetCurveName(const std::string& value) { fNaming.CurveName = value; }
    std::vector<std::string>& DefLineNames() { return fNaming.DefLineNames; }
    const std::vector<std::string>& DefLineNames() const { return fNaming.DefLineNames; }

    const std::string& XCaption() const override { return fXCaption; }
    void SetXCaption(const std::string& value) { fXCaption = value; }
    const std::string& YCaption() const override { return fYCaption; }
    void SetYCaption(const std::string& value) { fYCaption = value; }
    const std::string& XUnits() const override { return fXUnits; }
    void SetXUnits(const std::string& value) { fXUnits = value; }
    const std::string& YUnits() const override { return fYUnits; }
    void SetYUnits(const std::string& value) { fYUnits = value; }
    // 1 English labels, 2 SI labels, 3 the tokens; written values are held
    // within 1 to 3.
    int Units() const override { return fUnits; }
    void SetUnits(int value) { fUnits = value < 1 ? 1 : (value > 3 ? 3 : value); }
    // x at the top with y growing downward, else x at the bottom with y up.
    bool XOnTop() const override { return fXOnTop; }
    void SetXOnTop(bool value) { fXOnTop = value; }

    bool ShowLegend() const { return fShowLegend; }
    void SetShowLegend(bool value) { fShowLegend = value; }
    // 0 no markers; n a marker on the first point and every n-th point.
    int Markers() const { return fMarkers; }
    void SetMarkers(int value) { fMarkers = value; }
    // The display units the windows keep here: length of the depth axis,
    // force and plotted length; the holder itself does not use them.
    int Units1() const { return fUnits1; }
    void SetUnits1(int value) { fUnits1 = value; }
    int Units2() const { return fUnits2; }
    void SetUnits2(int value) { fUnits2 = value; }
    int Units3() const { return fUnits3; }
    void SetUnits3(int value) { fUnits3 = value; }
    const TGetCaptionEvent& onGetCaption() const { return fonGetCaption; }
    void SetonGetCaption(TGetCaptionEvent handler) { fonGetCaption = std::move(handler); }

    // The title line above or below the plot.
    std::string UserCaption;
    bool UserCaptionOnTop = false;
    // Which window the pointer's position is reported to.
    bool ViewSpc = false;
    bool ViewPush = false;

    // The current logical window and the full one, the limit of zooming.
    const TFloatRects& LogicBounds() const { return fLogicBounds; }
    const TFloatRects& MaxLogicBounds() const { return fMaxLogicBounds; }
    // The legend's rows as of the last regeneration: every active curve in
    // order, its name rewritten by onGetCaption when there is one.
    const std::vector<TLegendRow>& LegendRows() const { return fRows; }

    // After the curves or settings changed: the full window of the active
    // curves (any zoom undone) and the legend rows anew.
    void Regenerate();

    // Zooming within the full window, on the graph area of a layout: a band
    // dragged from origin to release (nothing for a band without width or
    // height), and zooming out around a device position. True when the
    // window changed.
    bool ZoomToBand(const TPlotRect& graphArea, TPlotPoint origin, TPlotPoint release);
    bool ZoomOutAt(const TPlotRect& graphArea, TPlotPoint at);
    // The logical point of a device position, held inside the graph area.
    TFloatPoint PointAt(const TPlotRect& graphArea, TPlotPoint at) const;

    // What the drawing routine draws, with the legend rows for a drawn legend.
    TPlotScene Scene() const;

private:
    std::string fCaption;
    std::vector<TLine> fData;
    TCurveNaming fNaming;
    std::string fXCaption, fYCaption, fXUnits, fYUnits;
    int fUnits = 1;
    bool fXOnTop = true;
    bool fShowLegend = true;
    int fMarkers = 1;
    int fUnits1 = 0, fUnits2 = 0, fUnits3 = 0;
    TGetCaptionEvent fonGetCaption;
    TFloatRects fLogicBounds;
    TFloatRects fMaxLogicBounds;
    std::vector<TLegendRow> fRows;
};

// The layout of the holder's window of the given client size: the graph
// area half an inch from the left and from the side of the x labels, a
// quarter inch from the others; a user caption takes a quarter inch more on
// its side.
TDrawArea ChartScreenLayout(const TChartPlot& chart, int width, int height, TPlotPoint ppi);

// The layout of the holder on a printed page within the bounds: half an inch
// for the labels on the left and on the side of the x labels, a user caption
// a quarter inch at the top or half an inch at the bottom; the legend drawn.
TDrawArea ChartPrintLayout(const TChartPlot& chart, const TPlotRect& bounds, TPlotPoint ppi);
