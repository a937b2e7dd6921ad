#pragma once

#include "plots/PlotLayout.h"
#include "plots/PlotMapping.h"
#include "plots/PlotMarkers.h"

#include <QPoint>

#include <vector>

class QPainter;
class TLine;

// A marker's outline around its point, with the current pen.
void DrawMarker(QPainter& painter, const TMarkerShape& shape, const QPoint& centre);

// Draws curves as polylines with the current pen: device points within the
// drawing range (the surface and an inch around it), each curve broken at
// points that are not finite and cut where it leaves the range, so that no
// device position overflows however far the window is zoomed in.
class TCurvePainter {
public:
    TCurvePainter(QPainter& painter, const TDrawArea& area);

    // The curve through the mapping; with a marker, one on its first point
    // and on every markers-th point after it.
    void Draw(const TLine& line, const TAxisMapping& map, const TMarkerShape* marker, int markers);

private:
    void Start(const TAxisMapping& map);
    bool Inside(double x, double y) const {
        return x >= fLeft && x <= fRight && y >= fTop && y <= fBottom;
    }
    // The device point of distances within the range: the nearest whole
    // pixels, halves to the even one (adding and taking away 1.5 x 2^52
    // leaves a value so rounded).
    QPoint Device(double x, double y) const {
        constexpr double shift = 6755399441055744.0;
        return fOrigin +
               QPoint(static_cast<int>((x + shift) - shift), static_cast<int>((y + shift) - shift));
    }
    void LineTo(double x0, double y0, bool inside0, double x1, double y1, bool inside1);
    void Flush();
    void DrawMarkers(const TMarkerShape& shape);

    QPainter& fPainter;
    TPlotRect fBounds;
    int fMargin;
    // Points are taken as distances from the area's Left edge and from its
    // Top (XOnTop) or Bottom edge: the origin; the range in those terms.
    QPoint fOrigin;
    double fLeft = 0, fRight = 0, fTop = 0, fBottom = 0;
    std::vector<QPoint> fPoints;
    std::vector<QPoint> fMarkers;
};
