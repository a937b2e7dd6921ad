/*
 * Carries out OpenGL selection without the driver: vertices go through the current matrices into
 * clip space, primitives are tested against the clip volume, and the depths of what lies inside
 * gather in one pending hit. A change to the name stack writes that hit as a record under the
 * names that were in force when it was drawn. Start must come first, since it gives each matrix
 * stack its first entry, and Finish writes the last pending hit.
 */
#include "view3d/SelectionPass.h"

#include "view3d/GlWindow.h"
#include "view3d/ModelViewMatrix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using TMatrix = TSelectionPass::TMatrix;

constexpr unsigned kQuads = 0x0007;
constexpr unsigned kQuadStrip = 0x0008;

// The signed distances of a clip-space point inside each of the six planes
// of the volume.
std::array<double, 6> PlaneDistances(const std::array<double, 4>& p) {
    // A point is inside when x, y and z each lie between -w and w, which makes all six values 0 or
    // more. They vary linearly along an edge, so the clipping can find crossings by proportion,
    // with no division by w.
    return {p[3] + p[0], p[3] - p[0], p[3] + p[1], p[3] - p[1], p[3] + p[2], p[3] - p[2]};
}

bool InVolume(const std::array<double, 4>& p) {
    const std::array<double, 6> d = PlaneDistances(p);
    return std::all_of(d.begin(), d.end(), [](double v) { return v >= 0.0; });
}

// Maps depth from -1..1 to 0..1: z = 1 with w = 2 gives 0.75. A w of 0 cannot be divided by and
// takes the middle depth.
double WindowZ(const std::array<double, 4>& p) {
    return p[3] != 0.0 ? p[2] / p[3] * 0.5 + 0.5 : 0.5;
}

std::array<double, 4> Lerp(const std::array<double, 4>& a, const std::array<double, 4>& b,
                           double t) {
    return {a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]), a[2] + t * (b[2] - a[2]),
            a[3] + t * (b[3] - a[3])};
}

} // namespace

void TSelectionPass::Start(std::span<unsigned> buffer, const TMatrix& projection,
                           const TMatrix& modelView, bool modelViewMode, bool culling) {
    fActive = true;
    fBuffer = buffer;
    fCount = 0;
    fHits = 0;
    fHitFlag = false;
    // The depth range starts inverted, so the first hit sets both ends.
    fMinZ = 1.0;
    fMaxZ = 0.0;
    fNames.clear();
    fProjection = {projection};
    fModelView = {modelView};
    fModelViewMode = modelViewMode;
    fCulling = culling;
    fInside = false;
    fVertices.clear();
}

int TSelectionPass::Finish() {
    if (fHitFlag)
        WriteRecord();
    fActive = false;
    // The count goes on past the end of the buffer, so a larger count than the buffer's size shows
    // that records were cut short.
    return fCount > fBuffer.size() ? -1 : fHits;
}

// ---- Matrices ----------------------------------------------------------------------

void TSelectionPass::MultCurrent(const TMatrix& m) {
    // The new matrix goes on the right, so the transform given last acts first on a vertex, as in
    // GL.
    Current() = MultiplyMatrices(Current(), m);
}

void TSelectionPass::LoadIdentity() {
    Current() = IdentityMatrix();
}

void TSelectionPass::PushMatrix() {
    std::vector<TMatrix>& stack = fModelViewMode ? fModelView : fProjection;
    stack.push_back(stack.back());
}

void TSelectionPass::PopMatrix() {
    std::vector<TMatrix>& stack = fModelViewMode ? fModelView : fProjection;
    // GL refuses to pop its last matrix.
    if (stack.size() > 1)
        stack.pop_back();
}

void TSelectionPass::Rotate(double angle, double x, double y, double z) {
    MultCurrent(RotationMatrix(angle, x, y, z));
}

void TSelectionPass::Translate(double x, double y, double z) {
    MultCurrent(TranslationMatrix(x, y, z));
}

void TSelectionPass::Scale(double x, double y, double z) {
    MultCurrent(ScalingMatrix(x, y, z));
}

void TSelectionPass::Ortho(double left, double right, double bottom, double top, double zNear,
                           double zFar) {
    // GL refuses an empty volume.
    if (left == right || bottom == top || zNear == zFar)
        return;
    // With left 0 and right 10, the scale is 0.2 and the shift -1, so x = 0 lands on -1 and x = 10
    // on 1.
    TMatrix m = IdentityMatrix();
    m[0] = 2.0 / (right - left);
    m[5] = 2.0 / (top - bottom);
    m[10] = -2.0 / (zFar - zNear);
    m[12] = -(right + left) / (right - left);
    m[13] = -(top + bottom) / (top - bottom);
    m[14] = -(zFar + zNear) / (zFar - zNear);
    MultCurrent(m);
}

void TSelectionPass::PickMatrix(double x, double y, double width, double height,
                                const int viewport[4]) {
    if (width <= 0.0 || height <= 0.0)
        return;
    // The pick region is enlarged to fill the whole volume, so only what lies under it can hit.
    // For a viewport 800 wide from 0, x = 200 and width 5, the shift is 80 and the scale 160: the
    // pick's own -0.5 becomes -80 + 80 = 0, the centre. Translate must precede Scale, because the
    // later call acts first on the points.
    Translate((viewport[2] - 2.0 * (x - viewport[0])) / width,
              (viewport[3] - 2.0 * (y - viewport[1])) / height, 0.0);
    Scale(viewport[2] / width, viewport[3] / height, 1.0);
}

// ---- Primitives --------------------------------------------------------------------

TSelectionPass::TClip TSelectionPass::ToClip(double x, double y, double z) const {
    const TMatrix& m = fCombined;
    return {m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
            m[2] * x + m[6] * y + m[10] * z + m[14], m[3] * x + m[7] * y + m[11] * z + m[15]};
}

void TSelectionPass::Begin(unsigned mode) {
    fInside = true;
    fMode = mode;
    fVertices.clear();
    // The product is taken once per primitive, so the matrices must be set before Begin; a change
    // made before End does not reach its vertices.
    fCombined = MultiplyMatrices(Projection(), ModelView());
}

void TSelectionPass::Vertex(double x, double y, double z) {
    if (fInside)
        fVertices.push_back(ToClip(x, y, z));
}

void TSelectionPass::End() {
    if (fInside)
        Primitive();
    fInside = false;
    fVertices.clear();
}

void TSelectionPass::RasterPos(double x, double y, double z) {
    fCombined = MultiplyMatrices(Projection(), ModelView());
    Point(ToClip(x, y, z));
}

// Breaks each mode into points, lines or triangles. The bounds are written as i + 1 < n and the
// like, because n is unsigned and n - 1 would wrap round with no vertices; left-over vertices that
// complete no shape are ignored.
void TSelectionPass::Primitive() {
    const std::vector<TClip>& v = fVertices;
    const std::size_t n = v.size();
    switch (fMode) {
    case GLC::POINTS:
        for (const TClip& p : v)
            Point(p);
        break;
    case GLC::LINES:
        for (std::size_t i = 0; i + 1 < n; i += 2)
            Line(v[i], v[i + 1]);
        break;
    case GLC::LINE_STRIP:
    case GLC::LINE_LOOP:
        for (std::size_t i = 0; i + 1 < n; ++i)
            Line(v[i], v[i + 1]);
        if (fMode == GLC::LINE_LOOP && n >= 2)
            Line(v[n - 1], v[0]);
        break;
    case GLC::TRIANGLES:
        for (std::size_t i = 0; i + 2 < n; i += 3)
            Triangle(v[i], v[i + 1], v[i + 2]);
        break;
    case GLC::TRIANGLE_STRIP:
        for (std::size_t i = 0; i + 2 < n; ++i) {
            // Each odd triangle of a strip runs the other way round, so its first two corners are
            // swapped; otherwise culling would drop every second face.
            if (i % 2 == 0)
                Triangle(v[i], v[i + 1], v[i + 2]);
            else
                Triangle(v[i + 1], v[i], v[i + 2]);
        }
        break;
    case GLC::TRIANGLE_FAN:
    case GLC::POLYGON:
        for (std::size_t i = 1; i + 1 < n; ++i)
            Triangle(v[0], v[i], v[i + 1]);
        break;
    case kQuads:
        for (std::size_t i = 0; i + 3 < n; i += 4) {
            Triangle(v[i], v[i + 1], v[i + 3]);
            Triangle(v[i + 1], v[i + 2], v[i + 3]);
        }
        break;
    case kQuadStrip:
        // Strip vertices come in pairs, so the outline of a quad runs 0, 1, 3, 2. Both triangles
        // follow that direction and are culled alike.
        for (std::size_t i = 0; i + 3 < n; i += 2) {
            Triangle(v[i], v[i + 1], v[i + 3]);
            Triangle(v[i + 2], v[i], v[i + 3]);
        }
        break;
    default:
        break;
    }
}

void TSelectionPass::Point(const TClip& p) {
    if (InVolume(p))
        Hit(WindowZ(p));
}

// Narrows the part t0..t1 of the segment that is inside, plane by plane. Distances of -1 at a and
// 3 at b cross at t = -1 / (-1 - 3) = 0.25, which raises t0; a segment leaving the plane lowers t1
// instead.
void TSelectionPass::Line(const TClip& a, const TClip& b) {
    const std::array<double, 6> da = PlaneDistances(a);
    const std::array<double, 6> db = PlaneDistances(b);
    double t0 = 0.0;
    double t1 = 1.0;
    for (std::size_t k = 0; k < 6; ++k) {
        if (da[k] < 0.0 && db[k] < 0.0)
            return;
        if (da[k] < 0.0)
            t0 = std::max(t0, da[k] / (da[k] - db[k]));
        else if (db[k] < 0.0)
            t1 = std::min(t1, da[k] / (da[k] - db[k]));
    }
    // The segment passes outside a corner of the volume: it leaves through one plane before it
    // enters through another.
    if (t0 > t1)
        return;
    Hit(WindowZ(Lerp(a, b, t0)));
    Hit(WindowZ(Lerp(a, b, t1)));
}

void TSelectionPass::Triangle(const TClip& a, const TClip& b, const TClip& c) {
    if (fCulling) {
        // Counter-clockwise faces are the front ones; a face of no area
        // shows neither side.
        if (a[3] == 0.0 || b[3] == 0.0 || c[3] == 0.0)
            return;
        // Facing is judged after the division by w, as it appears on screen. Corners (0,0), (1,0),
        // (0,1) give 1 and are kept; the reverse order gives -1 and is dropped.
        const double ax = a[0] / a[3], ay = a[1] / a[3];
        const double bx = b[0] / b[3], by = b[1] / b[3];
        const double cx = c[0] / c[3], cy = c[1] / c[3];
        if ((bx - ax) * (cy - ay) - (cx - ax) * (by - ay) <= 0.0)
            return;
    }
    // Wholly inside or wholly beyond one plane: no clipping needed.
    const std::array<double, 6> da = PlaneDistances(a);
    const std::array<double, 6> db = PlaneDistances(b);
    const std::array<double, 6> dc = PlaneDistances(c);
    bool inside = true;
    for (std::size_t k = 0; k < 6; ++k) {
        if (da[k] < 0.0 && db[k] < 0.0 && dc[k] < 0.0)
            return;
        inside = inside && da[k] >= 0.0 && db[k] >= 0.0 && dc[k] >= 0.0;
    }
    if (inside) {
        for (const TClip* p : {&a, &b, &c})
            Hit(WindowZ(*p));
        return;
    }
    // A triangle clipped by six planes has at most nine corners.
    constexpr std::size_t kMost = 12;
    std::array<TClip, kMost> polygon{a, b, c};
    std::array<TClip, kMost> clipped{};
    std::size_t n = 3;
    // Cuts the polygon by one plane at a time, each pass working on the result of the last.
    // Corners inside are kept, and an edge whose ends lie on different sides adds its crossing
    // point: distances 2 and -2 cross at 0.5. The differing signs also keep dp - dq from being 0.
    // Fewer than three corners left means that nothing is inside.
    for (std::size_t k = 0; k < 6 && n >= 3; ++k) {
        std::size_t m = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const TClip& p = polygon[i];
            const TClip& q = polygon[(i + 1) % n];
            const double dp = PlaneDistances(p)[k];
            const double dq = PlaneDistances(q)[k];
            if (dp >= 0.0 && m < kMost)
                clipped[m++] = p;
            if ((dp >= 0.0) != (dq >= 0.0) && m < kMost)
                clipped[m++] = Lerp(p, q, dp / (dp - dq));
        }
        polygon = clipped;
        n = m;
    }
    if (n < 3)
        return;
    // The corners after clipping hold the depth extremes of the visible part, even where no corner
    // of the triangle itself was inside.
    for (std::size_t i = 0; i < n; ++i)
        Hit(WindowZ(polygon[i]));
}

// ---- Names and records ---------------------------------------------------------------

void TSelectionPass::Hit(double windowZ) {
    fHitFlag = true;
    fMinZ = std::min(fMinZ, windowZ);
    fMaxZ = std::max(fMaxZ, windowZ);
}

// Counts each value, stored or not, so that Finish can tell an overflow; nothing is written beyond
// the buffer.
void TSelectionPass::Write(unsigned value) {
    if (fCount < fBuffer.size())
        fBuffer[fCount] = value;
    ++fCount;
}

// Takes three values plus one per name, so two names need five. Afterwards the pending hit is
// cleared, so later primitives start a new record even under the same names.
void TSelectionPass::WriteRecord() {
    constexpr double kDepthScale = 4294967295.0;
    Write(static_cast<unsigned>(fNames.size()));
    // Clamping keeps rounding errors in the depth from leaving the unsigned range. The fraction is
    // cut off, so 0.5 becomes 2147483647.
    Write(static_cast<unsigned>(std::clamp(fMinZ, 0.0, 1.0) * kDepthScale));
    Write(static_cast<unsigned>(std::clamp(fMaxZ, 0.0, 1.0) * kDepthScale));
    for (const unsigned name : fNames)
        Write(name);
    ++fHits;
    fHitFlag = false;
    fMinZ = 1.0;
    fMaxZ = 0.0;
}

void TSelectionPass::InitNames() {
    if (fHitFlag)
        WriteRecord();
    fNames.clear();
    fHitFlag = false;
    fMinZ = 1.0;
    fMaxZ = 0.0;
}

void TSelectionPass::PushName(unsigned name) {
    // The pending hit belongs to the names as they stand, so it is written before the stack
    // changes; the other name calls keep the same order.
    if (fHitFlag)
        WriteRecord();
    // A push onto a full stack is dropped and leaves the names as they were.
    if (fNames.size() < MaxNameDepth)
        fNames.push_back(name);
}

void TSelectionPass::PopName() {
    if (fHitFlag)
        WriteRecord();
    if (!fNames.empty())
        fNames.pop_back();
}

void TSelectionPass::LoadName(unsigned name) {
    // GL refuses a load onto an empty stack and records nothing.
    if (fNames.empty())
        return;
    if (fHitFlag)
        WriteRecord();
    fNames.back() = name;
}
