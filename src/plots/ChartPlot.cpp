/*
 * Holds curves, derives a logical window and legend rows from them, and turns device positions on
 * a graph area into zooms and logical points. Changing curves, their flags or the caption handler
 * leaves the derived state as it was until Regenerate runs, so that call must follow a fill.
 * Zooming replaces only the current window, and Scene hands the last derived state to the drawing.
 * The two layout functions compute graph areas of the kind that the zoom calls take.
 */
#include "plots/ChartPlot.h"

#include "plots/PlotMapping.h"
#include "plots/PlotUnits.h"
#include "plots/PlotZoom.h"
#include "tables/Misc.h"

#include <algorithm>

TChartPlot::TChartPlot() {
    // Gives both windows the bounds of an empty curve set before the first fill.
    Regenerate();
}

void TChartPlot::SetLineCount(int count) {
    count = std::max(count, 0);
    while (LineCount() > count)
        fData.pop_back();
    while (LineCount() < count) {
        // The curve keeps a pointer to this holder's fNaming, so a later change of CurveName or
        // DefLineNames shows in its default name. Copying the holder is deleted, which keeps that
        // pointer from ending up in another one.
        TLine line(LineCount() + 1, &fNaming, LineCount());
        // Count() is curve 0's size, so the first curve of an empty holder gets no points, while
        // growing from 2 curves of 50 points to 4 gives the new ones 50 each.
        line.SetCount(Count());
        fData.push_back(std::move(line));
    }
}

void TChartPlot::SetCount(int count) {
    for (TLine& line : fData)
        line.SetCount(count);
}

TLines& TChartPlot::Lines(int index) {
    CheckListIndex(index, LineCount());
    return fData[static_cast<std::size_t>(index)];
}

const TLines& TChartPlot::Lines(int index) const {
    CheckListIndex(index, LineCount());
    return fData[static_cast<std::size_t>(index)];
}

void TChartPlot::Regenerate() {
    fLogicBounds = CurveBounds(fData, true);
    fMaxLogicBounds = fLogicBounds;
    fRows.clear();
    for (int i = 0; i < LineCount(); ++i) {
        const TLine& line = fData[static_cast<std::size_t>(i)];
        if (!line.Active())
            continue;
        std::string text = line.LineName();
        // The handler gets the curve's index, not its row: with curve 1 of three inactive, the
        // rows carry 0 and 2. It edits a copy, so the curve keeps its own name.
        if (fonGetCaption)
            fonGetCaption(i, text);
        fRows.push_back(TLegendRow{std::move(text), i});
    }
}

bool TChartPlot::ZoomToBand(const TPlotRect& graphArea, TPlotPoint origin, TPlotPoint release) {
    const std::optional<TFloatRect> zoomed = ZoomBand(
        graphArea, fLogicBounds, fMaxLogicBounds, fXOnTop, origin, release, kChartZoomLimit);
    if (!zoomed)
        return false;
    fLogicBounds = *zoomed;
    return true;
}

bool TChartPlot::ZoomOutAt(const TPlotRect& graphArea, TPlotPoint at) {
    // The position refers to the drawing as now shown, so the map is built from the window before
    // that is replaced.
    const TAxisMapping map{graphArea, fLogicBounds, fXOnTop};
    if (!map.Valid())
        return false;
    fLogicBounds = ZoomOut(fMaxLogicBounds, fLogicBounds, map.Logical(at.X, at.Y));
    return true;
}

TFloatPoint TChartPlot::PointAt(const TPlotRect& graphArea, TPlotPoint at) const {
    const TAxisMapping map{graphArea, fLogicBounds, fXOnTop};
    // Without a valid map the result is (0, 0), which reads the same as a real origin.
    if (!map.Valid())
        return {};
    const TPlotPoint inside = ClampInto(graphArea, at);
    return map.Logical(inside.X, inside.Y);
}

TPlotScene TChartPlot::Scene() const {
    TPlotScene scene;
    // These lines still point at this holder's fNaming, so the holder must outlive a scene whose
    // default names are read.
    scene.Lines = fData;
    scene.LogicBounds[0] = fLogicBounds;
    scene.XTitle[0] = AxisTitle(fXCaption, fXUnits, fUnits);
    scene.YTitle[0] = AxisTitle(fYCaption, fYUnits, fUnits);
    scene.UserCaption = UserCaption;
    scene.UserCaptionOnTop = UserCaptionOnTop;
    scene.XOnTop = fXOnTop;
    scene.SizeFont = 10;
    scene.WidthLine = 1;
    scene.Markers = fMarkers;
    scene.LegendRows = fRows;
    scene.Style = kChartPlotStyle;
    return scene;
}

namespace {

// A user caption takes a quarter inch of its side.
void MakeRoomForCaption(const TChartPlot& chart, TPlotRect& g, int top, int bottom) {
    if (chart.UserCaption.empty())
        return;
    if (chart.UserCaptionOnTop)
        g.Top += top;
    else
        g.Bottom -= bottom;
}

} // namespace

TDrawArea ChartScreenLayout(const TChartPlot& chart, int width, int height, TPlotPoint ppi) {
    TDrawArea area;
    area.Bounds = TPlotRect{0, 0, width, height};
    area.PixelsPerInch = ppi;
    TPlotRect& g = area.GraphArea;
    // At 800 x 600 and 96 pixels per inch with x on top, the area runs from 48 to 776 across and
    // from 48 to 576 down.
    g.Left = ppi.X / 2;
    g.Right = width - ppi.X / 4;
    if (chart.XOnTop()) {
        g.Top = ppi.Y / 2;
        g.Bottom = height - ppi.Y / 4;
    } else {
        g.Top = ppi.Y / 4;
        g.Bottom = height - ppi.Y / 2;
    }
    // Comes after the margins because it shifts an edge they have set: a top of 48 becomes 72.
    MakeRoomForCaption(chart, g, ppi.Y / 4, ppi.Y / 4);
    return area;
}

TDrawArea ChartPrintLayout(const TChartPlot& chart, const TPlotRect& bounds, TPlotPoint ppi) {
    TDrawArea area;
    area.Bounds = bounds;
    area.PixelsPerInch = ppi;
    area.PrintLegend = true;
    TPlotRect& g = area.GraphArea;
    // Starting from the full bounds leaves no margin on the right or opposite the x labels.
    g = bounds;
    g.Left = bounds.Left + ppi.X / 2;
    if (chart.XOnTop())
        g.Top = bounds.Top + ppi.Y / 2;
    else
        g.Bottom = bounds.Bottom - ppi.Y / 2;
    MakeRoomForCaption(chart, g, ppi.Y / 4, ppi.Y / 2);
    return area;
}
