#pragma once

#include <array>
#include <vector>

// The drawing of the elastic section editor's tab "Section Draw": the section
// to scale, its solid material filled, its outline, and for rectangular and
// I-shaped sections the circle of the equivalent diameter. A tapered section
// shows its top part, its bottom part or the bottom over the top. Everything
// is drawn from the editor's current values at each paint; the drawing keeps
// nothing between paints. The painting itself is the window's: here the
// drawing becomes a list of filled quadrilaterals and lines in pixels.

struct TDrawColor {
    unsigned char R = 0;
    unsigned char G = 0;
    unsigned char B = 0;
    friend bool operator==(const TDrawColor&, const TDrawColor&) = default;
};

// The canvas colours of the drawing.
namespace DrawColor {
inline constexpr TDrawColor Gray{128, 128, 128};
inline constexpr TDrawColor Navy{0, 0, 128};
inline constexpr TDrawColor Black{0, 0, 0};
inline constexpr TDrawColor Blue{0, 0, 255};
inline constexpr TDrawColor Red{255, 0, 0};
inline constexpr TDrawColor Maroon{128, 0, 0};
inline constexpr TDrawColor Silver{192, 192, 192};
inline constexpr TDrawColor White{255, 255, 255};
inline constexpr TDrawColor Green{0, 128, 0};
inline constexpr TDrawColor Olive{128, 128, 0};
} // namespace DrawColor

struct TPixel {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPixel&, const TPixel&) = default;
};

// One element of the drawing: a quadrilateral filled with Color and no edge,
// a line of a pen of Color, solid or dashed, 1 pixel wide, or a polygon
// filled with Color and no edge.
struct TSectionDrawOp {
    enum class TKind { Fill, Line, Polygon };
    TKind Kind = TKind::Line;
    TDrawColor Color;
    bool Dashed = false;
    std::array<TPixel, 4> Points{}; // a line uses the first two
    std::vector<TPixel> Vertices;   // of a polygon
};

// The dimensions of one part of the section, as its entry fields give them.
struct TSectionShape {
    double EqDiameter = 0;
    double VoidDiameter = 0;
    double WidthEdit = 0; // along x
    double Depth = 0;     // along y
    double VoidWidth = 0;
    double VoidDepth = 0;
    double FlangeThickness = 0;
    double WebThickness = 0;
};

// What the drawing reads of the editor.
struct TSectionDrawInput {
    int sectiontype = 0; // 0 general ... 5 steel shape
    int sectiontapered = 0;
    bool TopChosen = false;    // "Top" of the group "Draw"
    bool BottomChosen = false; // "Bottom"
    // The steel-shape kind of the chosen shape (0 none, 1 I-shaped, 2
    // rectangular tube, 3 round); 0 when no type or name is chosen.
    int SteelKind = 0;
    int AISCrotate = 0;
    TSectionShape Top;
    TSectionShape Bottom;
};

// The drawing in a client area: empty (the background only) when the extents
// are empty; otherwise the scale fact in pixels per length unit, the centre
// and the elements in the order painted.
struct TSectionDrawing {
    bool Empty = true;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    double fact = 0;
    int xcent = 0;
    int ycent = 0;
    std::vector<TSectionDrawOp> Ops;
};

// The drawing of the section in a client area of that size, with a margin of
// 20 pixels about the extents of every part the section has. An element with
// a point that does not scale to a finite pixel is left out.
TSectionDrawing DrawElasticSection(const TSectionDrawInput& input, int clientWidth,
                                   int clientHeight);

// The primitives of the drawing, with the canvas's pen and brush. Each takes
// the centre and the scale, then model coordinates or diameters; a model point
// (x, y) is the pixel (round((x - OriginX) * fact) + xcent,
// round((y - OriginY) * fact) + ycent).
class TSectionCanvas {
public:
    enum class TPenStyle { Solid, Dash, Clear };
    TPenStyle PenStyle = TPenStyle::Solid;
    TDrawColor PenColor = DrawColor::Black;
    TDrawColor BrushColor{255, 255, 255};
    // The model point drawn at the centre.
    double OriginX = 0;
    double OriginY = 0;

    // A line between two pixels with the pen.
    void DrawPixelLine(TPixel a, TPixel b);
    // The sides of the closed polygon of the first n vertices.
    void DrawPolygon(int xcent, int ycent, double fact, int nsides, const std::vector<double>& xx,
                     const std::vector<double>& yy);
    // The same polygon filled with the brush and edged with the pen.
    void DrawBrushPolygon(int xcent, int ycent, double fact, int nsides,
                          const std::vector<double>& xx, const std::vector<double>& yy);

    void DrawLine(int xcent, int ycent, double fact, double x1, double y1, double x2, double y2);
    // Four lines: (x1, y1)-(x1, y2)-(x2, y2)-(x2, y1)-(x1, y1).
    void DrawRect(int xcent, int ycent, double fact, double x1, double y1, double x2, double y2);
    // Filled with the brush and edged with the pen.
    void DrawBrushQuad(int xcent, int ycent, double fact, double x1, double y1, double x2,
                       double y2, double x3, double y3, double x4, double y4);
    void DrawBrushRect(int xcent, int ycent, double fact, double x1, double y1, double x2,
                       double y2);
    // 32 lines about the centre of the section.
    void DrawCircle(int xcent, int ycent, double fact, double Diameter);
    // 32 quadrilaterals between the two circles; an inner diameter of 0 gives
    // a full disk.
    void DrawBrushCircle(int xcent, int ycent, double fact, double Diameter, double Diameteri);

    const std::vector<TSectionDrawOp>& Ops() const { return fOps; }
    std::vector<TSectionDrawOp> TakeOps() { return std::move(fOps); }

private:
    std::vector<TSectionDrawOp> fOps;
};
