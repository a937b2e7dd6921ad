// The distributed loads along the piles as load diagrams beside each pile,
// from the stations the main window filled for the current load case or
// combination, with the extreme of each diagram written back beside them.

#include "view3d/Dlg3DView.h"

#include "model/GrpData.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// Turns degrees into radians for the sine and cosine; the rotations given to GL stay in degrees.
constexpr double kDegree = std::numbers::pi / 180.0;

// DistLoadCasesDataSet and the stations of its rows.
constexpr int kStations = 0;
constexpr int kCodeLocal = 1;
constexpr int kCodeGlobal = 2;
// The four extremes take columns 3 to 6 and their positions 7 to 10. Component c is added to each
// base, so the order of components must be the same here, in the load columns and in the
// directions passed to DrawPileDistLoads.
constexpr int kFirstExtreme = 3; // local y, local z, global Y, global Z
constexpr int kFirstPosition = 7;
constexpr int kDepth = 0;
constexpr int kFirstLoad = 1; // the stations' load columns in the same order
constexpr int kTotalLength = 2; // PileType
// Pile2DXY and Pile3Dxyzt.
constexpr int kHeadX = 0;
constexpr int kHeadY = 1;
constexpr int kHeadZ = 2;
// Column 2 is the batter in the 2D table but the head's z in the 3D one, so these constants hold
// only for their own table.
constexpr int kBatter2D = 2;
constexpr int kAlpha = 3;
constexpr int kBeta = 4;
constexpr int kTheta = 5;

bool Is2D() {
    return GroupData && GroupData->K2D3D == 2;
}

// The default of zeros also stands for a component that is not shown or has no stations.
struct TExtreme {
    double Value = 0.0;
    double Depth = 0.0;
};

// The value of largest magnitude of load column c with its sign, at the
// first station that reaches it.
TExtreme ExtremeOf(const TGridTable* stations, int c) {
    TExtreme e;
    if (!stations)
        return e;
    for (int j = 0; j < stations->RowCount(); ++j) {
        const double q = stations->GetFloatValue(kFirstLoad + c, j);
        // The strict comparison keeps the first of equal magnitudes: for 0, -8, 8 the result is -8
        // at the second station.
        if (std::abs(q) > std::abs(e.Value)) {
            e.Value = q;
            e.Depth = stations->GetFloatValue(kDepth, j);
        }
    }
    return e;
}

// The components shown of a row: local y, local z, global Y, global Z.
std::array<bool, 4> ShownComponents(const TGridTable& set, int i) {
    // A code of 1 switches on a pair of components, and 2D drops the z member of each pair. In 3D
    // a row with only the local code gives local y and local z.
    const bool local = set.GetIntValue(kCodeLocal, i) == 1;
    const bool global = set.GetIntValue(kCodeGlobal, i) == 1;
    const bool z = !Is2D();
    return {local, local && z, global, global && z};
}

using TVector = std::array<double, 3>;

// The pile frame's angles and the global axes expressed in it.
struct TPileFrame {
    // All angles are in radians. A 2D pile sets only Beta, a 3D pile the other three.
    double Alpha = 0.0, Rho = 0.0, Theta = 0.0, Beta = 0.0;
    TVector GlobalY() const {
        // A turn by Beta about z puts global Y at (sin, cos) in the pile frame: at 0 degrees it is
        // local y, at 90 degrees it runs along the pile.
        if (Is2D())
            return {std::sin(Beta), std::cos(Beta), 0.0};
        const double ca = std::cos(Alpha), sa = std::sin(Alpha);
        const double cr = std::cos(Rho), sr = std::sin(Rho);
        const double ct = std::cos(Theta), st = std::sin(Theta);
        // This is the second row of the product of the turns Alpha about x, Rho about z and Theta
        // about x. It must match the GL.Rotate calls in DrawDistLoad. With Alpha and Theta 0 and
        // Rho 90 degrees it gives (1, 0, 0), a load along the pile's axis.
        return {ca * sr, ca * cr * ct - sa * st, -ca * cr * st - sa * ct};
    }
    TVector GlobalZ() const {
        if (Is2D())
            return {0.0, 0.0, 1.0};
        const double ca = std::cos(Alpha), sa = std::sin(Alpha);
        const double cr = std::cos(Rho), sr = std::sin(Rho);
        const double ct = std::cos(Theta), st = std::sin(Theta);
        // The third row of the same product, which gives global Z in the pile frame.
        return {sa * sr, sa * cr * ct + ca * st, -sa * cr * st + ca * ct};
    }
};

} // namespace

// The first pass finds and stores the extremes of all piles, because the common scale must be
// known before any diagram is drawn; the second places each pile and calls DrawPileDistLoads.
void TDlg3DView::DrawDistLoad() {
    if (!ShowDistLoading || !GroupData)
        return;
    TGridTable& set = *MainTables().DistLoadCasesDataSet;
    // The smaller count is used, so that a load table with fewer rows than there are piles is not
    // read past its end.
    const int piles = std::min(GetNumberPile(), set.RowCount());
    // The extremes are what the view shows of the loads, not part of the
    // model: writing them changes nothing the file stores.
    const bool wasChanged = set.Changed();
    double A = 0.0;
    for (int i = 0; i < piles; ++i) {
        const TGridTable* stations = set.GetDataValue(kStations, i);
        const std::array<bool, 4> shown = ShownComponents(set, i);
        for (int c = 0; c < 4; ++c) {
            // Components that are not shown are written as zeros, which clears earlier extremes
            // and keeps them out of the common scale.
            const TExtreme e = shown[c] ? ExtremeOf(stations, c) : TExtreme{};
            A = std::max(A, std::abs(e.Value));
            set.SetFloatValue(kFirstExtreme + c, i, e.Value);
            set.SetFloatValue(kFirstPosition + c, i, e.Depth);
        }
    }
    set.SetChanged(wasChanged);
    const double b = std::max(GetMaxDiam(), 0.0);
    const TMainTables& tables = MainTables();
    for (int i = 0; i < piles; ++i) {
        const int n = GetPileCount(i);
        for (int j = 0; j < n; ++j) {
            TPileFrame frame;
            GL.PushMatrix();
            if (Is2D()) {
                const TGridTable& t = *tables.Pile2DXY;
                // The piles of a row are spread evenly about z = 0: three piles at a spacing of 2
                // stand at -2, 0 and 2.
                const double w = GetPileSpacing(i);
                GL.Translate(AdjustDepth(t.GetFloatValue(kHeadX, i)),
                             AdjustDepth(t.GetFloatValue(kHeadY, i)), -w * (n - 1) / 2.0 + j * w);
                double beta = t.GetFloatValue(kBatter2D, i);
                if (std::abs(beta) < 1e-14)
                    beta = 0.0;
                GL.Rotate(beta, 0.0, 0.0, 1.0);
                frame.Beta = beta * kDegree;
            } else {
                const TGridTable& t = *tables.Pile3Dxyzt;
                GL.Translate(AdjustDepth(t.GetFloatValue(kHeadX, i)),
                             AdjustDepth(t.GetFloatValue(kHeadY, i)),
                             AdjustDepth(t.GetFloatValue(kHeadZ, i)));
                const double alpha = t.GetFloatValue(kAlpha, i);
                const double beta = t.GetFloatValue(kBeta, i);
                // The angle from global X is the complement of beta, so 10 gives 80, while a beta
                // of exactly 0 gives 89.9. The same value goes into the rotation and the frame, so
                // the load directions agree with the drawn pile.
                const double rho = beta == 0.0 ? 89.9 : 90.0 - beta;
                const double theta = t.GetFloatValue(kTheta, i);
                GL.Rotate(alpha, 1.0, 0.0, 0.0);
                GL.Rotate(rho, 0.0, 0.0, 1.0);
                GL.Rotate(theta, 1.0, 0.0, 0.0);
                frame.Alpha = alpha * kDegree;
                frame.Rho = rho * kDegree;
                frame.Theta = theta * kDegree;
            }
            // The matrix is already in the pile frame, so the local directions are plain unit
            // vectors and the global ones are expressed in that frame.
            DrawPileDistLoads(i, A, b, {TVector{0.0, 1.0, 0.0}, TVector{0.0, 0.0, 1.0},
                                        frame.GlobalY(), frame.GlobalZ()});
            GL.PopMatrix();
        }
    }
}

// Expects the pile's matrix to be set and its extremes to be in the table, as DrawDistLoad leaves
// them. A is the common reference load and b the largest pile diameter.
void TDlg3DView::DrawPileDistLoads(int i, double A, double b,
                                   const std::array<std::array<double, 3>, 4>& directions) {
    const TGridTable& set = *MainTables().DistLoadCasesDataSet;
    const TGridTable* stations = set.GetDataValue(kStations, i);
    if (!stations || stations->RowCount() == 0)
        return;
    const std::array<bool, 4> shown = ShownComponents(set, i);
    const int type = GetPropertyIndex(i);
    const TGridTable& types = *MainTables().PileType;
    // A pile without a valid type gets a length of 0, and its station intervals are then not
    // subdivided.
    const double total =
        type >= 0 && type < types.RowCount() ? types.GetFloatValue(kTotalLength, type) : 0.0;
    for (int c = 0; c < 4; ++c) {
        if (!shown[c])
            continue;
        const double extreme = set.GetFloatValue(kFirstExtreme + c, i);
        // "Not Scaled" sizes each diagram by its own extreme's magnitude, so
        // that it lies opposite the load as a scaled one does.
        double D = ShowDistLoadingScale == 0 ? A : std::abs(extreme);
        // A factor of 2 halves the reference and so doubles the diagram; 0 is ignored.
        if (DistLoadFactor != 0.0)
            D /= DistLoadFactor;
        const bool isY = c == 0 || c == 2;
        // The y components are drawn green and the z components red, local and global alike.
        GL.Color(isY ? 0.0 : 1.0, isY ? 1.0 : 0.0, 0.0, 0.0);
        const auto& e = directions[c];
        auto step = [&](double da, double qa, double db, double qb) {
            // The first test avoids a division by 0. A step with a load at just one end is still
            // drawn, so a diagram can taper to the axis.
            if (D == 0.0 || (qa == 0.0 && qb == 0.0))
                return;
            const double xa = AdjustDepth(da), xb = AdjustDepth(db);
            // A load equal to D is laid off two diameters long: with D at 50 and b at 0.5, a load
            // of 25 gives 0.5.
            const double ka = qa / D * 2.0 * b, kb = qb / D * 2.0 * b;
            GL.glBegins(GLC::LINE_STRIP);
            // The minus signs lay the ordinate off against the direction of the load.
            GL.Vertex3(xa - ka * e[0], -ka * e[1], -ka * e[2]);
            GL.Vertex3(xb - kb * e[0], -kb * e[1], -kb * e[2]);
            GL.Vertex3(xb, 0.0, 0.0);
            GL.glEnds();
        };
        for (int j = 0; j < stations->RowCount(); ++j) {
            // The first station is paired with itself, which gives one piece of no length: a
            // single line from the ordinate to the pile.
            const int j0 = std::max(j - 1, 0);
            const double d0 = stations->GetFloatValue(kDepth, j0);
            const double d1 = stations->GetFloatValue(kDepth, j);
            const double q0 = stations->GetFloatValue(kFirstLoad + c, j0);
            const double q1 = stations->GetFloatValue(kFirstLoad + c, j);
            int k = 1;
            // Long intervals are cut into pieces of about a tenth of the pile length, so that the
            // lines to the pile stay dense. For a length of 20 an interval of 6 gives 3 pieces;
            // one of 0.5 rounds to 0 and is kept as 1.
            if (total > 0.0)
                k = std::max(1, static_cast<int>(std::lround((d1 - d0) / (total / 10.0))));
            for (int m = 0; m < k; ++m) {
                // Depth and load are interpolated linearly between the stations: from 10 to 40 in
                // 3 pieces the loads are 10, 20, 30 and 40.
                const double ta = static_cast<double>(m) / k;
                const double tb = static_cast<double>(m + 1) / k;
                step(d0 + ta * (d1 - d0), q0 + ta * (q1 - q0), d0 + tb * (d1 - d0),
                     q0 + tb * (q1 - q0));
            }
        }
        if (ShowDistLoadingValues && extreme != 0.0) {
            // The label stands on the pile axis at the depth of the extreme, and the depth test is
            // off just while it is written so that the pile does not cover it.
            GL.Disable(GLC::DEPTH_TEST);
            GL.WriteText(AdjustDepth(set.GetFloatValue(kFirstPosition + c, i)), 0.0, 0.0,
                         GetValueLabel(extreme));
            GL.Enable(GLC::DEPTH_TEST);
        }
    }
}
