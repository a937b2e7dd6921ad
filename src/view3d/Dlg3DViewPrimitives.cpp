// The drawing primitives of the 3D view. Culling is on with counter-clockwise
// front faces, so the vertex order of every filled primitive decides from
// which side it shows; the orders here are relied on by every drawer.

#include "view3d/Dlg3DView.h"

#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// A full turn in radians, which SectionAngle divides into equal steps.
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Radians in one degree. Multiplying by it turns degrees into radians, as DrawArcZ does; dividing
// by it turns radians into degrees, as GetDefAngle does.
constexpr double kDegree = std::numbers::pi / 180.0;
// Point sizes are given in pixels, so a node keeps its size on screen however far the view is
// zoomed.
constexpr double kNodePixels = 6.0;

// The point at angle t of the ellipse of half-axes r1 (Y) and r2 (Z), as
// (y, z). A term whose cosine or sine is 0 adds nothing, so a flat ellipse
// keeps its other half-axis.
std::array<double, 2> EllipsePoint(double r1, double r2, double t) {
    const double c = std::cos(t);
    const double s = std::sin(t);
    // Polar form of the ellipse: t is the true direction of the point, not the parameter of (r1
    // cos t, r2 sin t). With r1 4, r2 2 and t 45 degrees, the term is 0.5/16 + 0.5/4 = 0.15625,
    // rho is 2.53 and the point is (1.79, 1.79). The tests for 0 also keep 0/0, a NaN, out of the
    // sum.
    const double term = (c == 0.0 ? 0.0 : c * c / (r1 * r1)) + (s == 0.0 ? 0.0 : s * s / (r2 * r2));
    const double rho = term > 0.0 ? 1.0 / std::sqrt(term) : 0.0;
    return {rho * c, rho * s};
}

// The angle of section point k of nSec; dir 1 runs the other way round.
double SectionAngle(int k, int nSec, int dir) {
    // The product is a double before the division, so no step is cut to an integer. k may pass
    // nSec, since the cosine and sine repeat after a full turn.
    const double t = kTwoPi * k / nSec;
    // With nSec 4 and k 1 this gives 90 degrees, or 270 when dir is 1. Both directions start at
    // the same point, so only the order of the vertices changes.
    return dir == 1 ? kTwoPi - t : t;
}

// A vertex of a general-shape cap prism: Y, Z and the X of its top and
// bottom, in drawing units.
struct TCapVertex {
    double Y;
    double Z;
    double Top;
    double Bottom;
};

// The prisms of the CapSurfaces rows; a row of 2 or fewer vertices has no
// face and is left out. None without a model.
std::vector<std::vector<TCapVertex>> CapPrisms() {
    // Built afresh from the tables on each call, so a drawer picks up the rows as they stand at
    // that moment.
    std::vector<std::vector<TCapVertex>> prisms;
    if (!GroupData)
        return prisms;
    const TGridTable& surfaces = *MainTables().CapSurfaces;
    for (int row = 0; row < surfaces.RowCount(); ++row) {
        // The column comes first and the row second. The cell holds a nested table with one row
        // per corner, and may hold none.
        const TGridTable* corners = surfaces.GetDataValue(0, row);
        if (!corners || corners->RowCount() <= 2)
            continue;
        // The reference stays valid because nothing else is added to prisms until this row's
        // corners are all in.
        std::vector<TCapVertex>& prism = prisms.emplace_back();
        // Columns 0 to 3 are read in the order of the fields of TCapVertex; a change to either
        // order must be made in both.
        for (int k = 0; k < corners->RowCount(); ++k)
            prism.push_back({GroupData->AdjustDepth(corners->GetFloatValue(0, k)),
                             GroupData->AdjustDepth(corners->GetFloatValue(1, k)),
                             GroupData->AdjustDepth(corners->GetFloatValue(2, k)),
                             GroupData->AdjustDepth(corners->GetFloatValue(3, k))});
    }
    return prisms;
}

} // namespace

// Sets and clears the point state for a single node. To draw many, call BeginNodePoints once,
// DrawNodePoint for each node and EndNodePoints once.
void TDlg3DView::DrawNode(double x, double y, double z) {
    BeginNodePoints();
    DrawNodePoint(x, y, z);
    EndNodePoints();
}

// Must run outside a glBegins/glEnds pair, where OpenGL accepts no change of state.
void TDlg3DView::BeginNodePoints() {
    GL.Enable(GLC::POINT_SMOOTH);
    GL.PointSize(kNodePixels);
}

void TDlg3DView::DrawNodePoint(double x, double y, double z) {
    GL.glBegins(GLC::POINTS);
    GL.Vertex3(x, y, z);
    GL.glEnds();
}

// Only the smoothing is switched off; the point size set by BeginNodePoints stays in the context.
void TDlg3DView::EndNodePoints() {
    GL.Disable(GLC::POINT_SMOOTH);
}

// Fills a quadrilateral whose corners come in order round its edge. Its front is the side from
// which they run counter-clockwise, so reversing them turns the face over.
void TDlg3DView::DrawSolidRect(double x0, double x1, double x2, double x3, double y0, double y1,
                               double y2, double y3, double z0, double z1, double z2, double z3) {
    GL.glBegins(GLC::TRIANGLE_FAN);
    // The fan's hub is the mean of the corners, so four corners that do not lie in one plane still
    // give a symmetric surface of four triangles.
    GL.Vertex3((x0 + x1 + x2 + x3) / 4.0, (y0 + y1 + y2 + y3) / 4.0, (z0 + z1 + z2 + z3) / 4.0);
    GL.Vertex3(x0, y0, z0);
    GL.Vertex3(x1, y1, z1);
    GL.Vertex3(x2, y2, z2);
    GL.Vertex3(x3, y3, z3);
    // Repeating the first corner makes the fourth triangle; without it a quarter of the face would
    // be open.
    GL.Vertex3(x0, y0, z0);
    GL.glEnds();
}

// With positive sizes the face looks towards -X. Negating one size mirrors the corners and turns
// it towards +X; negating both turns it back. Sizes 2 and 4 give the (y, z) corners (-1, -2), (-1,
// 2), (1, 2), (1, -2).
void TDlg3DView::DrawSolidRectX(double x, double Capy, double Capz) {
    const double y = Capy / 2.0;
    const double z = Capz / 2.0;
    DrawSolidRect(x, x, x, x, -y, -y, y, y, -z, z, z, -z);
}

// The same rectangle as DrawSolidRectX with the corners the other way round, so positive sizes
// look towards +X.
void TDlg3DView::DrawSolidRectX1(double x, double Capy, double Capz) {
    const double y = Capy / 2.0;
    const double z = Capz / 2.0;
    DrawSolidRect(x, x, x, x, -y, y, y, -y, -z, -z, z, z);
}

// Positive sizes look towards -Y; one negated size turns the face towards +Y.
void TDlg3DView::DrawSolidRectY(double capx, double y, double Capz) {
    const double x = capx / 2.0;
    const double z = Capz / 2.0;
    DrawSolidRect(-x, x, x, -x, y, y, y, y, -z, -z, z, z);
}

// Positive sizes look towards -Z; one negated size turns the face towards +Z.
void TDlg3DView::DrawSolidRectZ(double capx, double Capy, double z) {
    const double x = capx / 2.0;
    const double y = Capy / 2.0;
    DrawSolidRect(-x, -x, x, x, -y, y, y, -y, z, z, z, z);
}

// The fifth vertex closes the outline. Culling does not touch lines, so the sign of a size changes
// only the corner at which the outline starts and its direction.
void TDlg3DView::DrawRectX(double x, double Capy, double Capz) {
    const double y = Capy / 2.0;
    const double z = Capz / 2.0;
    GL.glBegins(GLC::LINE_STRIP);
    GL.Vertex3(x, -y, -z);
    GL.Vertex3(x, -y, z);
    GL.Vertex3(x, y, z);
    GL.Vertex3(x, y, -z);
    GL.Vertex3(x, -y, -z);
    GL.glEnds();
}

void TDlg3DView::DrawRectY(double capx, double y, double Capz) {
    const double x = capx / 2.0;
    const double z = Capz / 2.0;
    GL.glBegins(GLC::LINE_STRIP);
    GL.Vertex3(-x, y, -z);
    GL.Vertex3(x, y, -z);
    GL.Vertex3(x, y, z);
    GL.Vertex3(-x, y, z);
    GL.Vertex3(-x, y, -z);
    GL.glEnds();
}

void TDlg3DView::DrawRectZ(double capx, double Capy, double z) {
    const double x = capx / 2.0;
    const double y = Capy / 2.0;
    GL.glBegins(GLC::LINE_STRIP);
    GL.Vertex3(-x, -y, z);
    GL.Vertex3(-x, y, z);
    GL.Vertex3(x, y, z);
    GL.Vertex3(x, -y, z);
    GL.Vertex3(-x, -y, z);
    GL.glEnds();
}

// The box is centred on the origin. Each rectangle helper faces the negative end of its axis when
// its sizes are positive, so just the three faces at the positive ends get one negated size.
void TDlg3DView::DrawSolidPara3D(double capx, double Capy, double Capz) {
    // The negated sizes turn the far face of each pair outward.
    DrawSolidRectX(-capx / 2.0, Capy, Capz);
    DrawSolidRectX(capx / 2.0, -Capy, Capz);
    DrawSolidRectY(capx, Capy / 2.0, -Capz);
    DrawSolidRectY(capx, -Capy / 2.0, Capz);
    DrawSolidRectZ(capx, Capy, -Capz / 2.0);
    DrawSolidRectZ(-capx, Capy, Capz / 2.0);
}

// The six outlines share their sides, so each of the box's twelve edges is drawn twice.
void TDlg3DView::DrawPara3D(double capx, double Capy, double Capz) {
    DrawRectX(-capx / 2.0, Capy, Capz);
    DrawRectX(capx / 2.0, -Capy, Capz);
    DrawRectY(capx, -Capy / 2.0, Capz);
    DrawRectY(capx, Capy / 2.0, -Capz);
    DrawRectZ(capx, Capy, -Capz / 2.0);
    DrawRectZ(-capx, Capy, Capz / 2.0);
}

// The outline lies in the plane X = 0 and Rad1 and Rad2 are half-axes; the caller moves it into
// place with a translation.
void TDlg3DView::DrawEllipse(double Rad1, double Rad2, int nSec) {
    // With nSec 0 the loop would still run once and SectionAngle would divide 0 by 0.
    if (nSec <= 0)
        return;
    GL.glBegins(GLC::LINE_STRIP);
    // nSec + 1 points make nSec segments; the last point falls on the first and closes the curve.
    for (int k = 0; k <= nSec; ++k) {
        const auto [y, z] = EllipsePoint(Rad1, Rad2, SectionAngle(k, nSec, 0));
        GL.Vertex3(0.0, y, z);
    }
    GL.glEnds();
}

// Rad1 is a diameter here: 10 draws a circle of radius 5.
void TDlg3DView::DrawCircumference(double Rad1, int nSec) {
    DrawEllipse(Rad1 / 2.0, Rad1 / 2.0, nSec);
}

// With dir 0 the rim runs from Y towards Z and the face looks towards +X; with dir 1 it looks
// towards -X.
void TDlg3DView::DrawSolidEllipse(double Rad1, double Rad2, int nSec, int dir) {
    if (nSec <= 0)
        return;
    GL.glBegins(GLC::TRIANGLE_FAN);
    GL.Vertex3(0.0, 0.0, 0.0);
    for (int k = 0; k <= nSec; ++k) {
        const auto [y, z] = EllipsePoint(Rad1, Rad2, SectionAngle(k, nSec, dir));
        GL.Vertex3(0.0, y, z);
    }
    GL.glEnds();
}

// Takes a diameter, as DrawCircumference does, and the dir of DrawSolidEllipse.
void TDlg3DView::DrawCircle(double Rad1, int nSec, int dir) {
    DrawSolidEllipse(Rad1 / 2.0, Rad1 / 2.0, nSec, dir);
}

// Unlike the circles above, Rad1 is a true radius. The angles are in degrees from the Y axis
// towards X, and the strip is left open.
void TDlg3DView::DrawArcZ(double Rad1, double Ang1, double Ang2, int nSec) {
    if (nSec <= 0)
        return;
    GL.glBegins(GLC::LINE_STRIP);
    for (int k = 0; k <= nSec; ++k) {
        // Radius 2 from 0 to 90 degrees in 2 sections gives (0, 2), (1.41, 1.41) and (2, 0). An
        // Ang2 below Ang1 runs the arc backwards.
        const double a = (Ang1 + k * (Ang2 - Ang1) / nSec) * kDegree;
        GL.Vertex3(Rad1 * std::sin(a), Rad1 * std::cos(a), 0.0);
    }
    GL.glEnds();
}

// The side surface of a shaft along X, centred on the origin and without ends. Rad1 and Rad2 are
// half-axes, Height the full length.
void TDlg3DView::DrawSideShaft(double Rad1, double Rad2, double Height, int nSec, int dir) {
    if (nSec <= 0)
        return;
    const double h = Height / 2.0;
    // nSec + 1 facets: the last repeats the first.
    for (int k = 0; k <= nSec; ++k) {
        const auto [y0, z0] = EllipsePoint(Rad1, Rad2, SectionAngle(k, nSec, dir));
        const auto [y1, z1] = EllipsePoint(Rad1, Rad2, SectionAngle(k + 1, nSec, dir));
        // Two corners at the -X end, then two at the +X end. With dir 0 this order faces outward;
        // dir 1 turns the facets inward.
        DrawSolidRect(-h, -h, h, h, y0, y1, y1, y0, z0, z1, z1, z0);
    }
}

void TDlg3DView::DrawWireSideShaft(double Rad1, double Rad2, double Height, int nSec) {
    if (nSec <= 0)
        return;
    const double h = Height / 2.0;
    for (int k = 0; k <= nSec; ++k) {
        const auto [y, z] = EllipsePoint(Rad1, Rad2, SectionAngle(k, nSec, 0));
        // Each line has a strip of its own; a shared strip would join the end of one line to the
        // start of the next.
        GL.glBegins(GLC::LINE_STRIP);
        GL.Vertex3(-h, y, z);
        GL.Vertex3(h, y, z);
        GL.glEnds();
    }
}

// The three translations add up to zero, which puts the matrix back without a push and pop. For
// capx 10 the origin goes to 5, to -5 and back to 0, so none of them can be changed alone.
void TDlg3DView::DrawSolidCylinderX(double capx, double Capy, double Capz, int nSec) {
    GL.Translate(capx / 2.0, 0.0, 0.0);
    DrawSolidEllipse(Capy / 2.0, Capz / 2.0, nSec, 0);
    GL.Translate(-capx, 0.0, 0.0);
    // dir 1 turns the end at -X outward; the end at +X and the side face outward with dir 0.
    DrawSolidEllipse(Capy / 2.0, Capz / 2.0, nSec, 1);
    GL.Translate(capx / 2.0, 0.0, 0.0);
    DrawSideShaft(Capy / 2.0, Capz / 2.0, capx, nSec, 0);
}

// Moves to each end and back like DrawSolidCylinderX, and must likewise end where it began.
void TDlg3DView::DrawWireCylinderX(double capx, double Capy, double Capz, int nSec) {
    GL.Translate(capx / 2.0, 0.0, 0.0);
    DrawEllipse(Capy / 2.0, Capz / 2.0, nSec);
    GL.Translate(-capx, 0.0, 0.0);
    DrawEllipse(Capy / 2.0, Capz / 2.0, nSec);
    GL.Translate(capx / 2.0, 0.0, 0.0);
    // Four generator lines.
    DrawWireSideShaft(Capy / 2.0, Capz / 2.0, capx, 4);
}

namespace {

// A shape whose x run from xlo to xhi, with the mean xmean, is drawn in the
// band: not wholly outside it, and with its mean inside.
bool InDepthBand(double xlo, double xhi, double xmean, double xmin, double xmax) {
    if (xmin > xhi || xmax < xlo)
        return false;
    // A shape from 0 to 10 overlaps a band from 0 to 4 but is left out, its mean being 5. Both
    // limits count as inside, so a mean on a limit shared by two bands is drawn in both.
    return xmean >= xmin && xmean <= xmax;
}

} // namespace

void TDlg3DView::DrawSolidRectDepth(double x0, double x1, double x2, double x3, double y0,
                                    double y1, double y2, double y3, double z0, double z1,
                                    double z2, double z3, double xmin, double xmax, int kodes) {
    const double xlo = std::min({x0, x1, x2, x3});
    const double xhi = std::max({x0, x1, x2, x3});
    if (!InDepthBand(xlo, xhi, (x0 + x1 + x2 + x3) / 4.0, xmin, xmax))
        return;
    // The rectangle is drawn whole, even where it reaches beyond the band.
    DrawSolidRect(x0, x1, x2, x3, y0, y1, y2, y3, z0, z1, z2, z3);
    // kodes 1 adds the rectangle's projection on the plane X = xmax, with the corners in reverse
    // order so that it shows from the other side.
    if (kodes == 1)
        DrawSolidRect(xmax, xmax, xmax, xmax, y3, y2, y1, y0, z3, z2, z1, z0);
}

void TDlg3DView::DrawLineDepth(double x0, double y0, double z0, double x1, double y1, double z1,
                               double xmin, double xmax, int kodes) {
    if (!InDepthBand(std::min(x0, x1), std::max(x0, x1), (x0 + x1) / 2.0, xmin, xmax))
        return;
    DrawLine(x0, y0, z0, x1, y1, z1);
    // As for the rectangles, kodes 1 adds the projection on the plane X = xmax.
    if (kodes == 1)
        DrawLine(xmax, y0, z0, xmax, y1, z1);
}

void TDlg3DView::DrawGeneralShapeWireCap() {
    for (const std::vector<TCapVertex>& prism : CapPrisms()) {
        for (const bool top : {true, false}) {
            GL.glBegins(GLC::LINE_STRIP);
            // The remainder brings the index back to 0 on the last pass, which closes the outline.
            // CapPrisms lets through no prism of fewer than three vertices, so the divisor is
            // never 0.
            for (size_t k = 0; k <= prism.size(); ++k) {
                const TCapVertex& v = prism[k % prism.size()];
                GL.Vertex3(top ? v.Top : v.Bottom, v.Y, v.Z);
            }
            GL.glEnds();
        }
        // One edge per vertex joins the two outlines.
        for (const TCapVertex& v : prism) {
            GL.glBegins(GLC::LINE_STRIP);
            GL.Vertex3(v.Top, v.Y, v.Z);
            GL.Vertex3(v.Bottom, v.Y, v.Z);
            GL.glEnds();
        }
    }
}

void TDlg3DView::DrawGeneralShapeSolidCap() {
    for (const std::vector<TCapVertex>& prism : CapPrisms()) {
        const size_t n = prism.size();
        // The top face from the last vertex back round, the bottom face the
        // other way: both face outward.
        GL.glBegins(GLC::TRIANGLE_FAN);
        for (size_t k = 0; k <= n; ++k) {
            // For n 4 the order is 3, 2, 1, 0, 3. Starting from 2n keeps the unsigned difference
            // from wrapping below 0 when k reaches n.
            const TCapVertex& v = prism[(2 * n - 1 - k) % n];
            GL.Vertex3(v.Top, v.Y, v.Z);
        }
        GL.glEnds();
        GL.glBegins(GLC::TRIANGLE_FAN);
        for (size_t k = 0; k <= n; ++k) {
            const TCapVertex& v = prism[k % n];
            GL.Vertex3(v.Bottom, v.Y, v.Z);
        }
        GL.glEnds();
        for (size_t k = 0; k < n; ++k) {
            const TCapVertex& a = prism[k];
            // The vertex before a; for k 0 it is the last one, which closes the side. Taking the
            // next vertex instead would turn the side faces over.
            const TCapVertex& b = prism[(k + n - 1) % n];
            DrawSolidRect(a.Top, a.Bottom, b.Bottom, b.Top, a.Y, a.Y, b.Y, b.Y, a.Z, a.Z, b.Z, b.Z);
        }
    }
}

// Takes x in radians and returns degrees: the angle whose tangent is d times that of x. With d 2
// and x 45 degrees (0.785 radians) the result is 63.4.
double TDlg3DView::GetDefAngle(double d, double x) {
    // The tangent has no value where the cosine is 0, so the limit is returned directly.
    if (std::cos(x) == 0.0)
        return 90.0;
    return std::atan(d * std::tan(x)) / kDegree;
}
