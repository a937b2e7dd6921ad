/*
 * Turns a curve's values into pixel polylines in one pass, holding the current run of points and
 * the marker centres in two buffers. Draw sets the range through Start, then appends each point
 * directly or hands its segment to LineTo for clipping, and Flush draws a run wherever the curve
 * breaks. Start has to come first, since the inside test and the device conversion read the origin
 * and limits it sets. Markers follow the last run, so they lie over the line.
 */
#include "plots/ui/CurvePainter.h"

#include "plots/GraphPlot.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// One edge of the range for the part t0 to t1 of a segment.
bool Clip(double p, double q, double& t0, double& t1) {
    // The segment runs parallel to this edge, so it is wholly kept or wholly dropped; dividing by
    // p is ruled out.
    if (p == 0)
        return q >= 0;
    const double t = q / p;
    // Negative p means the segment enters across this edge, so t0 rises. From x0 = -50 with dx =
    // 200 and fLeft = 0, p = -200 and q = -50 give t = 0.25: the first quarter is cut.
    if (p < 0) {
        if (t > t1)
            return false;
        t0 = std::max(t0, t);
    } else {
        if (t < t0)
            return false;
        t1 = std::min(t1, t);
    }
    return true;
}

} // namespace

void DrawMarker(QPainter& p, const TMarkerShape& shape, const QPoint& centre) {
    // Room for 11 vertices, which shape.Count must not exceed.
    QPoint outline[11];
    for (int v = 0; v < shape.Count; ++v) {
        const TPlotPoint& at = shape.Vertex[static_cast<std::size_t>(v)];
        outline[v] = centre + QPoint(at.X, at.Y);
    }
    p.drawPolyline(outline, shape.Count);
}

TCurvePainter::TCurvePainter(QPainter& painter, const TDrawArea& area)
    : fPainter(painter), fBounds(area.Bounds),
      fMargin(std::max(area.PixelsPerInch.X, area.PixelsPerInch.Y)) {}

void TCurvePainter::Draw(const TLine& line, const TAxisMapping& map, const TMarkerShape* marker,
                         int markers) {
    Start(map);
    bool previous = false;
    bool previousInside = false;
    double px = 0, py = 0;
    // Counts down to the next point with a marker.
    int untilMarker = 0;
    // The offsets as the mapping's own OffsetX and OffsetY give them.
    const double scaleX = map.ScaleX();
    // Device y grows downward, so distances from the Bottom edge are negated and those from the
    // Top edge are not.
    const double scaleY = map.XOnTop ? map.ScaleY() : -map.ScaleY();
    for (const TFloatPoint& point : line.Points()) {
        const double x = (point.x - map.Bounds.Left) * scaleX;
        const double y = (point.y - map.Bounds.Top) * scaleY;
        const bool marked = marker && untilMarker == 0;
        // Counted before the tests below, so skipped points use up their turn too and zooming does
        // not shift the markers. With markers = 3 the count runs 0, 2, 1, 0, marking points 0, 3
        // and 6.
        untilMarker = untilMarker == 0 ? markers - 1 : untilMarker - 1;
        if (!std::isfinite(x) || !std::isfinite(y)) {
            Flush();
            previous = false;
            continue;
        }
        const bool inside = Inside(x, y);
        // The range is a rectangle, so a segment with both ends inside needs no clipping.
        if (previous && previousInside && inside)
            fPoints.push_back(Device(x, y));
        else if (previous)
            LineTo(px, py, previousInside, x, y, inside);
        else if (inside)
            fPoints.push_back(Device(x, y));
        if (marked && inside)
            fMarkers.push_back(Device(x, y));
        previous = true;
        previousInside = inside;
        px = x;
        py = y;
    }
    Flush();
    if (marker)
        DrawMarkers(*marker);
}

void TCurvePainter::Start(const TAxisMapping& map) {
    fOrigin = QPoint(map.Area.Left, map.XOnTop ? map.Area.Top : map.Area.Bottom);
    fLeft = fBounds.Left - fMargin - fOrigin.x();
    fRight = fBounds.Right + fMargin - fOrigin.x();
    fTop = fBounds.Top - fMargin - fOrigin.y();
    fBottom = fBounds.Bottom + fMargin - fOrigin.y();
}

void TCurvePainter::LineTo(double x0, double y0, bool inside0, double x1, double y1, bool inside1) {
    if (inside0 && inside1) {
        fPoints.push_back(Device(x1, y1));
        return;
    }
    double t0 = 0, t1 = 1;
    const double dx = x1 - x0, dy = y1 - y0;
    if (!Clip(-dx, x0 - fLeft, t0, t1) || !Clip(dx, fRight - x0, t0, t1) ||
        !Clip(-dy, y0 - fTop, t0, t1) || !Clip(dy, fBottom - y0, t0, t1)) {
        Flush();
        return;
    }
    // A start outside the range has no point in the buffer, so a new run begins where the segment
    // enters.
    if (t0 > 0) {
        Flush();
        fPoints.push_back(Device(x0 + t0 * dx, y0 + t0 * dy));
    }
    fPoints.push_back(Device(x0 + t1 * dx, y0 + t1 * dy));
    // The segment leaves the range here; ending the run keeps a later re-entry from being joined
    // to this exit by a false line.
    if (t1 < 1)
        Flush();
}

void TCurvePainter::Flush() {
    if (fPoints.size() >= 2)
        fPainter.drawPolyline(fPoints.data(), static_cast<int>(fPoints.size()));
    fPoints.clear();
}

void TCurvePainter::DrawMarkers(const TMarkerShape& shape) {
    for (const QPoint& centre : fMarkers)
        DrawMarker(fPainter, shape, centre);
    fMarkers.clear();
}
