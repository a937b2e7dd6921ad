// The pile cap of the 3D view. A flexible cap goes to its mesh drawing; a
// rigid cap is a box, a cylinder, the general shape of the cap surfaces or,
// where the pile heads lie at different levels, a cap whose bottom follows
// them; grey faces inside an orange outline, moved as one body by the cap's
// displacements when the deformed shape is shown.

#include "view3d/Dlg3DView.h"

#include "model/GrpData.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr int kCylinderSectors = 32;

void OutlineColour(TglWindow& gl) {
    gl.Color(1.0, 0.5, 0.0, 1.0);
}
void UndeformedColour(TglWindow& gl) {
    gl.Color(0.5, 0.5, 0.0, 1.0);
}
// The alpha of 0.5 shows only while blending is on, which TCapBlending switches by the same
// ShowLoading.
void FaceColour(const TDlg3DView& view, TglWindow& gl) {
    gl.Color(0.5, 0.5, 0.5, view.ShowLoading ? 0.5 : 1.0);
}

// The rigid-body motion of the cap by its displacements, and its undoing.
class TCapMotion {
public:
    // Moves the current matrix at once, so everything drawn until Undo is displaced. There is no
    // destructor to take the motion back: each user must call Undo itself.
    explicit TCapMotion(TDlg3DView& view) : fView(view) {
        if (!view.ShowDeformedShape)
            return;
        const double f = view.dFactor;
        // Results are numbered from 1. A 2-D group has two shifts and one turn about Z in 1 to 3;
        // a 3-D group has three shifts in 1 to 3 and the turns about X, Y and Z in 4 to 6.
        const auto r = [&view](int i) { return view.GetPileCapResult(i); };
        if (GroupData->K2D3D == 2) {
            fShift = {f * r(1), f * r(2), 0.0};
            fTurns = {{TDlg3DView::GetDefAngle(f, r(3)), 0.0, 0.0, 1.0}};
        } else {
            fShift = {f * r(1), f * r(2), f * r(3)};
            fTurns = {{TDlg3DView::GetDefAngle(f, r(4)), 1.0, 0.0, 0.0},
                      {TDlg3DView::GetDefAngle(f, r(5)), 0.0, 1.0, 0.0},
                      {TDlg3DView::GetDefAngle(f, r(6)), 0.0, 0.0, 1.0}};
        }
        // Shift first, then the turns in the order of the list. The turns do not commute, so Undo
        // depends on this exact order.
        view.GL.Translate(fShift[0], fShift[1], fShift[2]);
        for (const TTurn& t : fTurns)
            view.GL.Rotate(t.Angle, t.X, t.Y, t.Z);
    }
    // Takes the steps back in reverse: turns about Z, Y, X with opposite angles, then the shift.
    // Call it once, before the undeformed outline; a second call would push the cap the other way.
    void Undo() {
        if (!fView.ShowDeformedShape)
            return;
        for (auto t = fTurns.rbegin(); t != fTurns.rend(); ++t)
            fView.GL.Rotate(-t->Angle, t->X, t->Y, t->Z);
        fView.GL.Translate(-fShift[0], -fShift[1], -fShift[2]);
    }

private:
    struct TTurn {
        double Angle, X, Y, Z;
    };
    TDlg3DView& fView;
    std::array<double, 3> fShift{};
    std::vector<TTurn> fTurns;
};

// Blending for translucent faces only while the cap is drawn.
class TCapBlending {
public:
    // ShowLoading is read here and again in the destructor, so it must not change in between, or
    // blending would stay on or be switched off without having been switched on.
    explicit TCapBlending(TDlg3DView& view) : fView(view) {
        if (!view.ShowLoading)
            return;
        view.GL.Enable(GLC::BLEND);
        view.GL.BlendFunc(GLC::SRC_ALPHA, GLC::ONE_MINUS_SRC_ALPHA);
    }
    ~TCapBlending() {
        if (fView.ShowLoading)
            fView.GL.Disable(GLC::BLEND);
    }
    // A copy would switch blending off at its own end, while the original is still drawing.
    TCapBlending(const TCapBlending&) = delete;
    TCapBlending& operator=(const TCapBlending&) = delete;

private:
    TDlg3DView& fView;
};

// The box or cylinder of a rigid cap of regular shape, its outline or faces.
void DrawRegularCap(TDlg3DView& view, bool faces) {
    // The general shape is drawn without the shift to the box centre below.
    if (view.kodegeneralshapecap) {
        if (faces)
            view.DrawGeneralShapeSolidCap();
        else
            view.DrawGeneralShapeWireCap();
        return;
    }
    const double t = view.CapBoxThickness;
    const double x = view.CapBoxBottomX - t / 2.0;
    const double y = (view.CapBoxYMin + view.CapBoxYMax) / 2.0;
    const double z = (view.CapBoxZMin + view.CapBoxZMax) / 2.0;
    // The two moves add up to the box centre (x, y, z): a bottom at 0 and a thickness of 4 go to 0
    // and then to -2. The box and the cylinder are drawn about that point.
    view.GL.Translate(view.CapBoxBottomX, y, z);
    view.GL.Translate(-t / 2.0, 0.0, 0.0);
    if (view.koderectangularcap) {
        if (faces)
            view.DrawSolidPara3D(t, view.CapBoxLength, view.CapBoxWidth);
        else
            view.DrawPara3D(t, view.CapBoxLength, view.CapBoxWidth);
    } else {
        const auto [d1, d2] = view.CircularCapDiameters();
        if (faces)
            view.DrawSolidCylinderX(t, d1, d2, kCylinderSectors);
        else
            view.DrawWireCylinderX(t, d1, d2, kCylinderSectors);
    }
    // Takes both moves back in one step, so the matrix is as it was and the function can be called
    // again for faces or overlay.
    view.GL.Translate(-x, -y, -z);
}

} // namespace

void TDlg3DView::DrawCap() {
    if (!GroupData)
        return;
    // Comes before the ShowPileCap test, so that switch does not hide a flexible cap from here.
    if (GroupData->FLEXCAP > 0) {
        DrawFlexibleCap();
        return;
    }
    // Set before the early returns that follow, because DrawRegularCap chooses its shape by this
    // field and not by the model.
    kodegeneralshapecap = GroupData->KCAPGEN == 1;
    if (!ShowPileCap)
        return;
    // A general shape takes the regular path even when the heads lie at different levels.
    if (!kodegeneralshapecap && !SameCapBottom()) {
        DrawNonRegularCapCoords();
        return;
    }
    // Declared in the outer scope so that blending lasts through the undeformed outline too; the
    // destructor ends it on return.
    TCapBlending blending(*this);
    TCapMotion motion(*this);
    OutlineColour(GL);
    DrawRegularCap(*this, false);
    FaceColour(*this, GL);
    DrawRegularCap(*this, true);
    motion.Undo();
    // Must come after Undo, or this outline would be displaced with the cap and hide the
    // difference it is meant to show.
    if (ShowUndeformedModel) {
        UndeformedColour(GL);
        DrawRegularCap(*this, false);
    }
}

namespace {

// The cap whose bottom follows the pile heads: its plan in n cells each way,
// its flat top T and the interpolated bottom B.
struct TNonRegularCap {
    TDlg3DView& View;
    // Cell boundaries in rising order, n + 1 of them each way. Outline and Faces read front and
    // back, so neither list may be empty.
    std::vector<double> ys;
    std::vector<double> zs;
    double T;

    double B(double y, double z) const { return View.GetDepthCoordsCap(y, z); }

    // The flat top needs one line for each edge, while the bottom edges are drawn cell by cell so
    // that they bend with the interpolated depth.
    void Outline() const {
        const double ylo = ys.front(), yhi = ys.back(), zlo = zs.front(), zhi = zs.back();
        for (const double y : {ylo, yhi})
            for (const double z : {zlo, zhi})
                View.DrawLine(B(y, z), y, z, T, y, z);
        View.DrawLine(T, ylo, zlo, T, yhi, zlo);
        View.DrawLine(T, yhi, zlo, T, yhi, zhi);
        View.DrawLine(T, yhi, zhi, T, ylo, zhi);
        View.DrawLine(T, ylo, zhi, T, ylo, zlo);
        for (const double z : {zlo, zhi})
            for (std::size_t j = 0; j + 1 < ys.size(); ++j)
                View.DrawLine(B(ys[j], z), ys[j], z, B(ys[j + 1], z), ys[j + 1], z);
        for (const double y : {ylo, yhi})
            for (std::size_t k = 0; k + 1 < zs.size(); ++k)
                View.DrawLine(B(y, zs[k]), y, zs[k], B(y, zs[k + 1]), y, zs[k + 1]);
    }

    // Every face turned outward: the bottom down, the walls out, the top up.
    void Faces() const {
        const double ylo = ys.front(), yhi = ys.back(), zlo = zs.front(), zhi = zs.back();
        for (std::size_t j = 0; j + 1 < ys.size(); ++j)
            for (std::size_t k = 0; k + 1 < zs.size(); ++k) {
                const double y0 = ys[j], y1 = ys[j + 1], z0 = zs[k], z1 = zs[k + 1];
                // DrawSolidRect takes four X, then four Y, then four Z, corner by corner around
                // the face. The order of the corners decides which side faces out, so swapping two
                // of them would turn the face inward.
                View.DrawSolidRect(B(y0, z0), B(y1, z0), B(y1, z1), B(y0, z1), y0, y1, y1, y0, z0,
                                   z0, z1, z1);
            }
        for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
            const double y0 = ys[j], y1 = ys[j + 1];
            // Opposite walls run their corners in opposite directions, because their outward sides
            // are opposed. Their lower edges use the same grid points as the bottom cells, so no
            // gap opens between wall and bottom.
            View.DrawSolidRect(T, T, B(y1, zlo), B(y0, zlo), y0, y1, y1, y0, zlo, zlo, zlo, zlo);
            View.DrawSolidRect(T, B(y0, zhi), B(y1, zhi), T, y0, y0, y1, y1, zhi, zhi, zhi, zhi);
        }
        for (std::size_t k = 0; k + 1 < zs.size(); ++k) {
            const double z0 = zs[k], z1 = zs[k + 1];
            View.DrawSolidRect(T, B(ylo, z0), B(ylo, z1), T, ylo, ylo, ylo, ylo, z0, z0, z1, z1);
            View.DrawSolidRect(T, T, B(yhi, z1), B(yhi, z0), yhi, yhi, yhi, yhi, z0, z1, z1, z0);
        }
        View.DrawSolidRect(T, T, T, T, ylo, ylo, yhi, yhi, zlo, zhi, zhi, zlo);
    }
};

// Returns the n + 1 boundaries of n cells: centre 0, size 10 and n = 4 give -5, -2.5, 0, 2.5, 5. n
// must be at least 1, as it divides.
std::vector<double> EqualCells(double centre, double size, int n) {
    std::vector<double> cells;
    for (int k = 0; k <= n; ++k)
        cells.push_back(centre - size / 2.0 + k * size / n);
    return cells;
}

} // namespace

void TDlg3DView::DrawNonRegularCapCoords() {
    // Has to precede Outline and Faces, which look up the bottom depth at every grid point through
    // GetDepthCoordsCap.
    InitDepthCoordsCap();
    const int n = SurfaceGridCells();
    // The last member is the X of the flat top: the cap bottom less the thickness, as X grows
    // downward.
    const TNonRegularCap cap{
        *this, EqualCells((CapBoxYMin + CapBoxYMax) / 2.0, CapBoxLength, n),
        EqualCells((CapBoxZMin + CapBoxZMax) / 2.0, CapBoxWidth, n),
        AdjustDepth(GetCapBottom()) - CapBoxThickness};
    TCapBlending blending(*this);
    TCapMotion motion(*this);
    OutlineColour(GL);
    cap.Outline();
    FaceColour(*this, GL);
    cap.Faces();
    motion.Undo();
    if (ShowUndeformedModel) {
        UndeformedColour(GL);
        cap.Outline();
    }
}

// The first rule that applies wins: the box sides for KCAP below 1, then an equal diameter if one
// is given, then the box sides in 2-D, and last the diagonal.
std::array<double, 2> TDlg3DView::CircularCapDiameters() const {
    const TGroupData& model = *GroupData;
    const double length = CapBoxLength;
    const double width = CapBoxWidth;
    if (model.KCAP < 1)
        return {length, width};
    if (model.CapEQD != 0.0) {
        const double d = AdjustDepth(model.CapEQD);
        return {d, d};
    }
    if (model.K2D3D == 2)
        return {length, width};
    // The circle through the corners of the box, so that it encloses the whole rectangle: sides of
    // 6 and 8 give a diameter of 10.
    const double diagonal = std::sqrt(length * length + width * width);
    return {diagonal, diagonal};
}
