/*
 * Paints a TPlotScene through a QPainter into the areas a TDrawArea has laid out. DrawPlot is the
 * entry: it turns the scene into one or three TGraphPart entries and hands them to the drawing
 * steps in a fixed order, later steps covering earlier ones. The steps share the painter's font,
 * pen, brush and clip, so text is measured in whatever font was set last, and a step that narrows
 * the clip sets it back to the bounds. Distances are fractions of an inch or of the font height,
 * so they scale with the device.
 */
#include "plots/ui/PlotDrawing.h"

#include "platform/ui/QtText.h"
#include "plots/GraphPlot.h"
#include "plots/PlotColours.h"
#include "plots/PlotMapping.h"
#include "plots/PlotMarkers.h"
#include "plots/PlotTicks.h"
#include "plots/SoilStrip.h"
#include "plots/ui/CurvePainter.h"
#include "plots/ui/PlotFonts.h"
#include "plots/ui/SoilBrushes.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

QColor ToQColor(TPlotColour c) {
    return QColor(c.Red, c.Green, c.Blue);
}

// The frame of an area: its lines on Left, Top, Right and Bottom.
QRect FrameRect(const TPlotRect& r) {
    // drawRect puts its far lines at x plus width, one pixel beyond QRect::right(), so a frame is
    // built from the width and height and not from two corners as in AreaPixels.
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

// The pixels of an area, its Right and Bottom included.
QRect AreaPixels(const TPlotRect& r) {
    // A QRect made of two corners includes both: Left 10 and Right 20 give 11 pixels.
    return QRect(QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom));
}

// One graph of the drawing: its area, its logical window and its titles.
struct TGraphPart {
    TAxisMapping Map;
    const std::string* XTitle;
    const std::string* YTitle;
};

// The parts keep pointers to the titles inside scene, so scene must outlive them. The index of a
// part is also the index of its logical window, its titles and, in DrawCurves, its set of curves.
std::vector<TGraphPart> GraphParts(const TPlotScene& scene, const TDrawArea& area) {
    if (!scene.ShowThree)
        return {{{area.GraphArea, scene.LogicBounds[0], scene.XOnTop},
                 &scene.XTitle[0],
                 &scene.YTitle[0]}};
    const TPlotRect* areas[3] = {&area.GraphArea1, &area.GraphArea2, &area.GraphArea3};
    std::vector<TGraphPart> parts;
    for (int g = 0; g < 3; ++g)
        parts.push_back(
            {{*areas[g], scene.LogicBounds[g], scene.XOnTop}, &scene.XTitle[g], &scene.YTitle[g]});
    return parts;
}

// Tells whether the user caption takes the given edge, in which case the X titles on that edge
// move inward to make room.
bool HasUserCaption(const TPlotScene& scene, bool onTop) {
    return !scene.UserCaption.empty() && scene.UserCaptionOnTop == onTop;
}

// ---- titles ----

void DrawCentred(QPainter& p, int centreX, int top, const QString& text) {
    // The width is measured in the painter's current font, so the font must be set first. Text 100
    // pixels wide centred on 300 starts at 250.
    DrawPlotText(p, QPoint(centreX - p.fontMetrics().horizontalAdvance(text) / 2, top), text);
}

// A turned title whose left edge is at left, centred on centreY.
void DrawTurnedCentred(QPainter& p, int left, int centreY, const QString& text) {
    // Turned text runs upward from its starting point, so it starts half its length below the
    // centre.
    DrawPlotText(p, QPoint(left, centreY + p.fontMetrics().horizontalAdvance(text) / 2), text,
                 true);
}

void DrawUserCaption(QPainter& p, const TPlotScene& scene, const TDrawArea& area) {
    if (scene.UserCaption.empty())
        return;
    const TPlotRect& b = area.Bounds;
    // Text is placed by its top, so a caption at the bottom starts one line height above the edge.
    const int top = scene.UserCaptionOnTop ? b.Top : b.Bottom - p.fontMetrics().height();
    DrawCentred(p, (b.Left + b.Right) / 2, top, ToQString(scene.UserCaption));
}

void DrawSingleTitles(QPainter& p, const TPlotScene& scene, const TDrawArea& area, int H) {
    const TPlotRect& b = area.Bounds;
    const int height = p.fontMetrics().height();
    // The room left for the caption is a quarter inch, 24 pixels at 96 per inch, or nine eighths
    // of the font height, 18 for an H of 16.
    const int shift = scene.Style.QuarterInchTitleShift ? area.PixelsPerInch.Y / 4 : H + H / 8;
    const int inward = HasUserCaption(scene, scene.XOnTop) ? shift : 0;
    // Inward means down from the top edge and up from the bottom one; at the bottom the title's
    // own height comes off too.
    const int top = scene.XOnTop ? b.Top + inward : b.Bottom - height - inward;
    DrawCentred(p, (b.Left + b.Right) / 2, top, ToQString(scene.XTitle[0]));
    DrawTurnedCentred(p, b.Left, (b.Top + b.Bottom) / 2, ToQString(scene.YTitle[0]));
}

void DrawThreeTitles(QPainter& p, const std::vector<TGraphPart>& parts, const TPlotScene& scene,
                     const TDrawArea& area, int H) {
    const TPlotRect& b = area.Bounds;
    const int px = area.PixelsPerInch.X;
    const int py = area.PixelsPerInch.Y;
    const int height = p.fontMetrics().height();
    // The row of titles keeps a sixteenth of an inch from the edge and a further quarter when the
    // caption is there: 6 + 24 = 30 pixels at 96 per inch.
    const int top = scene.XOnTop
                        ? b.Top + py / 16 + (HasUserCaption(scene, true) ? py / 4 : 0)
                        : b.Bottom - py / 16 - (HasUserCaption(scene, false) ? py / 4 : 0) - height;
    for (const TGraphPart& part : parts) {
        const TPlotRect& a = part.Map.Area;
        DrawCentred(p, (a.Left + a.Right) / 2, top, ToQString(*part.XTitle));
        const QString y = ToQString(*part.YTitle);
        // An eighth of an inch and two font heights left of the graph: with Left 200, 96 pixels
        // per inch and H 16 this is 200 - 12 - 32 = 156.
        const int left = a.Left - px / 8 - 2 * H;
        // This branch starts the title half a line below the middle of GraphArea, whatever its
        // length; the other centres it by its length on the bounds.
        if (area.MessedUp)
            DrawPlotText(
                p, QPoint(left, (area.GraphArea.Top + area.GraphArea.Bottom) / 2 + height / 2), y,
                true);
        else
            DrawTurnedCentred(p, left, (b.Top + b.Bottom) / 2, y);
    }
}

// ---- ticks, grid lines and tick labels ----

// Calls tick(i, value, position) for every tick of the axis whose device
// position lies from low to high.
template <class TMap, class TTick>
void ForEachTick(const TTickAxis& axis, double from, double to, int low, int high, TMap map,
                 TTick tick) {
    // Written as a negation so that a NaN step is refused together with zero and negative ones. An
    // empty TTickAxis set by GraphTicks is meant to end here.
    if (!(axis.Minor > 0))
        return;
    const TTickAxis visible = VisibleTicks(axis, from, to);
    for (int i = visible.Start; i <= visible.Finish; ++i) {
        const double value = i * visible.Minor;
        // A value the map has no position for becomes low - 1, which the range test below rejects.
        const int at = map(value).value_or(low - 1);
        if (at >= low && at <= high)
            tick(i, value, at);
    }
}

// Gives the ticks either from the size of the area, k and H, or, with InchTicks, from the number
// of intervals that the width and height allow at the device's resolution. In the second case k
// and H play no part.
TTicks GraphTicks(const TAxisMapping& map, const TPlotStyle& style, const TDrawArea& area, int H,
                  int k) {
    if (!style.InchTicks)
        return TickSpacing(map.Area, map.Bounds, k, H);
    TTicks ticks =
        TickSpacingOf(map.Bounds, ChartTickIntervals(map.Area.Width(), area.PixelsPerInch.X),
                      ChartTickIntervals(map.Area.Height(), area.PixelsPerInch.Y));
    // An axis of a single tick is left bare.
    if (ticks.X.Start == ticks.X.Finish)
        ticks.X = TTickAxis{};
    if (ticks.Y.Start == ticks.Y.Finish)
        ticks.Y = TTickAxis{};
    return ticks;
}

void DrawTicks(QPainter& p, const TAxisMapping& map, const TPlotStyle& style,
               const TDrawArea& area, int H, int k) {
    const TTicks ticks = GraphTicks(map, style, area, H, k);
    if (!ticks.Any)
        return;
    const TPlotRect& a = map.Area;
    const int px = area.PixelsPerInch.X;
    const int py = area.PixelsPerInch.Y;
    const int height = p.fontMetrics().height();
    const QPen solid(Qt::black, 1);
    const QPen dotted(Qt::black, 1, Qt::DotLine);
    // A grid line at every major tick, then the tick's mark.
    const auto grid = [&](int i, int x1, int y1, int x2, int y2) {
        // The value of a tick is i times the minor step, so every fifth index is a major tick:
        // with a step of 0.2 the lines and labels fall on 0, 1, 2. Negative indices work too, as
        // -5 % 5 is 0.
        if (i % 5 == 0) {
            p.setPen(dotted);
            p.drawLine(x1, y1, x2, y2);
        }
        // The solid pen is set for minor ticks as well, since the mark and the label that follow
        // use the pen left here.
        p.setPen(solid);
    };
    const int edge = map.XOnTop ? a.Top : a.Bottom;
    // The sign turns the mark into the graph: down from the top edge, up from the bottom one, 6
    // pixels at 96 per inch.
    const int mark = map.XOnTop ? py / 16 : -py / 16;
    ForEachTick(
        ticks.X, map.Bounds.Left, map.Bounds.Right, a.Left, a.Right,
        [&](double v) { return map.X(v); },
        [&](int i, double value, int X) {
            grid(i, X, a.Top, X, a.Bottom);
            if (i % 5 == 0)
                DrawCentred(p, X, map.XOnTop ? a.Top - height - py / 32 : a.Bottom + py / 16,
                            ToQString(TickLabel(value)));
            p.drawLine(X, edge, X, edge + mark);
        });
    ForEachTick(
        ticks.Y, map.Bounds.Top, map.Bounds.Bottom, a.Top, a.Bottom,
        [&](double v) { return map.Y(v); },
        [&](int i, double value, int Y) {
            grid(i, a.Left, Y, a.Right, Y);
            if (i % 5 == 0)
                DrawTurnedCentred(p, a.Left - height - px / 32, Y, ToQString(TickLabel(value)));
            p.drawLine(a.Left, Y, a.Left + px / 16, Y);
        });
}

// ---- curves ----

// One set of curves in one graph; the flags and colours are those of the
// main curve of the same index.
void DrawCurveSet(QPainter& p, TCurvePainter& curves, std::span<const TLine> set,
                  const TPlotScene& scene, const std::vector<int>& ranks,
                  const TMarkerShape (&shapes)[10], const TAxisMapping& map, int penWidth) {
    // The Count of the first curve decides for the whole set; the map must be valid before any
    // point is mapped with it.
    if (set.empty() || set.front().Count() < 2 || !map.Valid())
        return;
    // Cuts the curves off at the graph's edge when the window is zoomed in. The clip stays
    // narrowed on return, and DrawCurves widens it after the last set.
    p.setClipRect(AreaPixels(map.Area));
    // The flags and ranks are read from the main curves by index, so a set longer than scene.Lines
    // is cut to its length.
    const std::size_t n = std::min(set.size(), scene.Lines.size());
    for (std::size_t i = 0; i < n; ++i) {
        const TLine& main = scene.Lines[i];
        if (!main.Active() || !main.Visible())
            continue;
        const QColor colour = ToQColor(CurveColour(ranks[i]));
        p.setPen(QPen(colour, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(colour);
        const TMarkerShape* marker =
            scene.Markers > 0 ? &shapes[MarkerKind(static_cast<int>(i)) - 1] : nullptr;
        curves.Draw(set[i], map, marker, scene.Markers);
    }
    // The loop leaves the last curve's colour in the pen and brush, so both are set back for
    // whatever is drawn next.
    p.setPen(QPen(Qt::black, penWidth));
    p.setBrush(Qt::white);
}

// The curves' pen width: WidthLine x (N(PX / 300) + 1).
int CurvePenWidth(const TPlotScene& scene, const TDrawArea& area) {
    // Lines thicken with the resolution: the factor is 1 at 96 pixels per inch, 2 at 300 and 3 at
    // 600. In the usual rounding mode a half goes to the even number, so 150 still gives 1.
    return scene.WidthLine * (static_cast<int>(std::nearbyint(area.PixelsPerInch.X / 300.0)) + 1);
}

void DrawCurves(QPainter& p, const std::vector<TGraphPart>& parts, const TPlotScene& scene,
                const TDrawArea& area) {
    const int penWidth = CurvePenWidth(scene, area);
    const std::vector<int> ranks = ColourRanks(scene.Lines);
    TMarkerShape shapes[10];
    // The ten shapes depend only on the resolution, so they are made once and shared by all the
    // graphs.
    for (int kind = 1; kind <= 10; ++kind)
        shapes[kind - 1] = MarkerShape(kind, area.PixelsPerInch);
    TCurvePainter curves(p, area);
    // Indexed by part, so a single graph draws scene.Lines alone and the other two sets are left
    // out.
    const std::span<const TLine> sets[3] = {scene.Lines, scene.Lines2, scene.Lines3};
    for (std::size_t g = 0; g < parts.size(); ++g)
        DrawCurveSet(p, curves, sets[g], scene, ranks, shapes, parts[g].Map, penWidth);
    p.setClipRect(AreaPixels(area.Bounds));
}

// The graph's empty text, one line centred in the graph area, when its main
// curves have nothing to draw.
void DrawEmptyText(QPainter& p, const TPlotScene& scene, const TDrawArea& area) {
    // Uses the same test on the first main curve as DrawCurveSet, so the text appears when that
    // set was skipped for want of points.
    if (scene.EmptyText.empty() || (!scene.Lines.empty() && scene.Lines.front().Count() >= 2))
        return;
    const TPlotRect& g = area.GraphArea;
    const QString text = ToQString(scene.EmptyText);
    const QFontMetrics metrics = p.fontMetrics();
    const QSize size(metrics.horizontalAdvance(text), metrics.height());
    const QPoint topLeft((g.Left + g.Right - size.width()) / 2, (g.Top + g.Bottom - size.height()) / 2);
    // Read clear of the grid lines.
    p.fillRect(QRect(topLeft, size), Qt::white);
    p.setPen(QPen(Qt::black, 1));
    DrawPlotText(p, topLeft, text);
}

// ---- soil-layer strip ----

void DrawLayerLabel(QPainter& p, const QRect& box, const QString& label) {
    const QFontMetrics metrics = p.fontMetrics();
    const QSize size(metrics.horizontalAdvance(label), metrics.height());
    const QPoint topLeft(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2);
    // The white patch is exactly the size of the text, which keeps the layer's pattern from
    // running through the letters.
    p.fillRect(QRect(topLeft, size), Qt::white);
    DrawPlotText(p, topLeft, label);
}

void DrawSoilStrip(QPainter& p, const TPlotScene& scene, const TDrawArea& area) {
    // The strip takes the logical window of the first graph, also when three are shown, and so
    // follows that graph's zoom.
    const TAxisMapping map{area.LayersArea, scene.LogicBounds[0], scene.XOnTop};
    const std::vector<TLayerBox> boxes =
        LayerBoxes(scene.LayerLines, scene.Strip, map, area.LayersArea);
    if (boxes.empty())
        return;
    p.setClipRect(AreaPixels(area.LayersArea));
    // The size factor is 10 here whatever the scene's SizeFont is. The font stays set afterwards,
    // and DrawLegend chooses its own.
    p.setFont(PlotFont(area, 10, QFont::Normal));
    p.setPen(QPen(Qt::black, 1));
    for (const TLayerBox& box : boxes) {
        // The platform's rectangles leave out their right and bottom edges.
        const QRect inside(QPoint(box.Rect.Left, box.Rect.Top),
                           QPoint(box.Rect.Right - 1, box.Rect.Bottom - 1));
        if (box.Wall) {
            p.fillRect(inside, QColor(128, 128, 128));
        } else {
            const QBrush fill = SoilBrush(box.Code, area);
            // Without a brush the inside is left as it is. A pattern is laid over white because
            // its gaps would otherwise show what lies beneath.
            if (fill.style() != Qt::NoBrush) {
                p.fillRect(inside, Qt::white);
                p.fillRect(inside, fill);
            }
        }
        p.setBrush(Qt::NoBrush);
        // A one-pixel drawRect reaches one pixel beyond its rectangle to the right and below, so
        // the rectangle shrinks by one to keep the outline inside.
        p.drawRect(inside.adjusted(0, 0, -1, -1));
        if (!box.Label.empty())
            DrawLayerLabel(p, inside, ToQString(box.Label));
    }
    p.setClipRect(AreaPixels(area.Bounds));
}

// ---- frames and the drawn legend ----

void DrawFrames(QPainter& p, const std::vector<TGraphPart>& parts, int penWidth) {
    p.setPen(QPen(Qt::black, penWidth));
    // Without this the rectangles would be filled with the current brush and cover the curves.
    p.setBrush(Qt::NoBrush);
    for (const TGraphPart& part : parts)
        p.drawRect(FrameRect(part.Map.Area));
}

void DrawLegend(QPainter& p, const TPlotScene& scene, const TDrawArea& area) {
    std::vector<std::size_t> shown;
    for (std::size_t r = 0; r < scene.LegendRows.size(); ++r) {
        const int curve = scene.LegendRows[r].Curve;
        // A row is left out when its curve index is out of range or its curve is hidden. The range
        // test must come first, as it guards the access to Lines.
        if (curve >= 0 && curve < static_cast<int>(scene.Lines.size()) &&
            scene.Lines[static_cast<std::size_t>(curve)].Visible())
            shown.push_back(r);
    }
    if (shown.empty())
        return;
    p.setFont(PlotFont(area, scene.SizeFont, QFont::Normal));
    const QFontMetrics metrics = p.fontMetrics();
    const int px = area.PixelsPerInch.X;
    const int py = area.PixelsPerInch.Y;
    const int height = metrics.height();
    int widest = 0;
    for (std::size_t r : shown)
        widest = std::max(widest, metrics.horizontalAdvance(ToQString(scene.LegendRows[r].Text)));
    const TPlotRect& g = area.GraphArea;
    const int rows = static_cast<int>(shown.size());
    // The width adds three sixteenths of an inch to the widest text: two before it and one after.
    // Each row has a gap above it and the last one also below: 3 rows of height 15 at 96 per inch
    // need (3 + 15) * 3 + 3 = 57 pixels.
    const QSize box(widest + 3 * px / 16, (py / 32 + height) * rows + py / 32);
    const int left = scene.Style.LegendAtCorner
                         ? g.Right - box.width()
                         : g.Left + static_cast<int>(g.Width() * scene.LegendLeft);
    const int top = scene.Style.LegendAtCorner
                        ? g.Bottom - box.height()
                        : g.Top + static_cast<int>(g.Height() * scene.LegendTop);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRect(QPoint(left, top), box));
    for (int k = 0; k < rows; ++k) {
        // Marker and colour go by the number of the row in the scene, not by its place in the box:
        // with rows 0 and 2 shown, the second line uses row 2.
        const int row = static_cast<int>(shown[static_cast<std::size_t>(k)]);
        const int y = top + py / 32 + k * (py / 32 + height);
        p.setPen(QPen(Qt::black, 1));
        DrawMarker(p, MarkerShape(MarkerKind(row), area.PixelsPerInch),
                   QPoint(left + px / 16, y + height / 2));
        // Only the text takes the row's colour; the pen goes back to black at the next marker.
        p.setPen(ToQColor(CurveColour(row)));
        DrawPlotText(p, QPoint(left + 2 * px / 16, y),
                     ToQString(scene.LegendRows[static_cast<std::size_t>(row)].Text));
    }
    p.setPen(Qt::black);
}

} // namespace

// The order of the steps matters: curves go over the grid lines, the empty text over both, the
// frames over the curve ends at the border, and the legend over everything. The caller's painter
// state is saved at the start and restored on both ways out.
void DrawPlot(QPainter& p, const TPlotScene& scene, const TDrawArea& area) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setClipRect(AreaPixels(area.Bounds));
    p.fillRect(AreaPixels(area.Bounds), Qt::white);
    const int px = area.PixelsPerInch.X;
    const int py = area.PixelsPerInch.Y;
    if (area.Bounds.Width() < px || area.Bounds.Height() < py) {
        p.restore();
        return;
    }
    const int H = PlotFontHeight(py, scene.SizeFont);
    const std::vector<TGraphPart> parts = GraphParts(scene, area);
    p.setPen(QPen(Qt::black, 1));
    // The font must be set before the titles, whose places are worked out from its metrics.
    p.setFont(PlotFont(area, scene.SizeFont, QFont::Bold));
    DrawUserCaption(p, scene, area);
    if (scene.ShowThree)
        DrawThreeTitles(p, parts, scene, area, H);
    else
        DrawSingleTitles(p, scene, area, H);
    p.setFont(PlotFont(area, scene.SizeFont, QFont::Normal));
    // Reaches TickSpacing only, so it has no effect on a plot with InchTicks.
    const int k = scene.ShowThree ? 4 : 6;
    for (const TGraphPart& part : parts)
        if (part.Map.Valid())
            DrawTicks(p, part.Map, scene.Style, area, H, k);
    DrawCurves(p, parts, scene, area);
    DrawEmptyText(p, scene, area);
    if (scene.ShowLayers)
        DrawSoilStrip(p, scene, area);
    DrawFrames(p, parts, scene.Style.FrameInCurvePen ? CurvePenWidth(scene, area) : 1);
    if (area.PrintLegend)
        DrawLegend(p, scene, area);
    p.restore();
}
