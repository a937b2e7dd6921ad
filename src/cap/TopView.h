#pragma once

#include <optional>
#include <string>
#include <vector>

class TGroupData;
class TMainTables;

// The plan of the pile group as the top view draws it: the outline of the cap
// and one circle per pile, in display units (inches in a model in English
// units, metres in SI): plan x is the pile-head Y coordinate and plan y the
// negated Z coordinate, so that Z grows downwards on the screen. The view
// only displays the model; nothing here writes it.

struct TPlanPoint {
    double x = 0;
    double y = 0;
};

// A pile: the centre of its head and its radius.
struct TPlanCircle {
    double x = 0;
    double y = 0;
    double r = 0;
};

// The part of the plan mapped onto a drawing area: Left and Right are the
// plan x at the area's left and right edges, Top and Bottom the plan y at its
// top and bottom edges.
struct TWorldWindow {
    double Left = -10;
    double Right = 10;
    double Top = 10;
    double Bottom = -10;
};

// The pixel corners of a circle's square: (X1, Y1) maps the plan point
// (x - r, y - r), (X2, Y2) the point (x + r, y + r); Y1 is below Y2.
struct TPixelRect {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
};

// The circles of the piles of the model's layout: in a two-dimensional model
// the piles of each sub-group along plan y at the sub-group's spacing (4
// radii without one), up to the first sub-group of no piles; in a
// three-dimensional model one circle per pile. The radius is half the
// diameter of the first section of the pile's property type. A reference that
// names no property type, or a type without a section that exists, gives the
// message and no circles.
struct TCollectedPiles {
    std::vector<TPlanCircle> Circles;
    double SmallestRadius = 0;
    std::string Error;
};
TCollectedPiles CollectTopViewPiles(const TGroupData& Model, const TMainTables& Tables);

// The data extents widened to an area's aspect ratio about their middle, so
// that both axes have the same scale; the extents as they are for an area or
// extents without width or height.
TWorldWindow FitWorldWindow(const TWorldWindow& extents, double width, double height);

// The pixel corners of a circle in an area of that size; a point is a circle
// of radius 0. None for an area without width or height or a window without
// extent.
std::optional<TPixelRect> WorldToPixels(const TWorldWindow& window, const TPlanCircle& circle,
                                        int width, int height);
TPlanPoint PixelsToWorld(const TWorldWindow& window, int X, int Y, int width, int height);

// Where a circle's number is written: the top-left corner of its text, a
// little up and left of the centre of the circle's pixel square.
struct TTextCorner {
    int X = 0;
    int Y = 0;
};
TTextCorner CircleNumberCorner(const TPixelRect& rect);

// Printing: the nominal pixels per inch of a page snapped to a standard
// resolution (75, 100, 150, 300, 600 or 1200).
int SnapResolution(int nominal);
// The horizontal and vertical resolution of a page of W by H device pixels: a
// landscape page is taken as 10 by 8 inches, a portrait page as 8 by 10.
struct TPageResolution {
    int Horizontal = 0;
    int Vertical = 0;
};
TPageResolution PageResolution(int W, int H, bool landscape);
// A printed circle: the ellipse about the centre of the mapped square, round
// on the page whatever the device's pixel shape.
struct TPrintedCircle {
    int cx = 0;
    int cy = 0;
    int rx = 0;
    int ry = 0;
};
TPrintedCircle PrintedCircle(const TPixelRect& rect, const TPageResolution& resolution);

// The top view's data: the circles, the data extents (the circles and the
// cap), the window mapped onto the client area, and the cap outline.
class TTopView {
public:
    std::vector<TPlanCircle> Data;
    double DLeft = -10, DRight = 10, DTop = 10, DBottom = -10;
    // The window of the client area (not the window's screen position).
    double Left = -10, Right = 10, Top = 10, Bottom = -10;
    double xc = 0, yc = 0; // the centre of the circles' bounding box
    double CAPL1 = 0;      // the cap outline's size along plan x
    double CAPW1 = 0;      // and along plan y

    // True when the data extents have no width or no height.
    bool GetNoDraw() const { return DRight == DLeft || DTop == DBottom; }
    TWorldWindow Extents() const { return {DLeft, DRight, DTop, DBottom}; }
    TWorldWindow Window() const { return {Left, Right, Top, Bottom}; }

    // The activation: the circles and extents built again from the current
    // model, starting from -10, 10, 10, -10. Returns the message of a fault
    // of the layout, with no circles; "" when there is none.
    std::string Rebuild();

    // The window fitted to a client area (nothing while GetNoDraw or for an
    // empty area).
    void FitToClient(int width, int height);

    // The cap outline in plan coordinates, each polyline closed (its first
    // point again at the end): the surfaces of a general cap that have more
    // than two vertices, else the rectangle of CAPL1 by CAPW1 about (xc, yc)
    // (none without piles).
    std::vector<std::vector<TPlanPoint>> CapOutline() const;

    // The caption while the cursor is at (X, Y) of the client area:
    // "Top View Y: " + plan x + " Z: " + the negated plan y, each with one
    // decimal.
    std::string CursorCaption(int X, int Y, int width, int height) const;

private:
    void ComputeExtents(double smallestRadius, double capL, double capW);

    bool fGeneralCap = false;
    std::vector<std::vector<TPlanPoint>> fCapSurfaces;
};
