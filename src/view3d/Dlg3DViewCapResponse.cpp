// The pile-head response scene: in place of the cap and the piles, a bar at
// every pile head as long as a chosen head result of the current load case
// or combination, under the cap drawn only as an outline and a translucent
// face, with value labels and pile numbers at every pile or only at the
// extremes.

#include "view3d/Dlg3DView.h"

#include "cap/ViewSelection.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/PileFrames.h"
#include "view3d/SceneResults.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Draws a signed bar at each shown pile head, scaled so that the largest absolute value among the
// shown piles is the cap box thickness times the length factor. GetCapResponseValue turns a pile,
// a quantity number and an axes choice into a table cell. DrawCapResponse first runs
// GetMaxCapResponse, which leaves the extremes and their piles in the view. TResponseDrawing then
// reads them, in its constructor for the scale and in Labels to pick piles. One pile filter serves
// extremes, bars and labels, so the three agree.
constexpr int kLocalAxes = 0;
constexpr int kGlobalAxes = 1;
constexpr int kReductionFactors = 2;
constexpr int kCylinderSectors = 32;
// How far, in screen pixels, a value label stands off its bar.
constexpr double kLabelOffset = 15.0;

// A missing cell reads as 0, so a table with fewer rows than piles gives zero bars for the rest.
double Cell(const TGridTable& table, int column, int row) {
    return table.CellExists(column, row) ? table.GetFloatValue(column, row) : 0.0;
}

// Holds references only, so it is built afresh for each value read and not kept.
struct TResponseTables {
    const TGridTable& Displacements;
    const TGridTable& Forces;
};

TResponseTables HeadTables(int local) {
    const TMainTables& t = MainTables();
    if (local == kGlobalAxes)
        return {*t.PileDispGlobal, *t.PIleForcesGlobal};
    return {*t.PileDispl, *t.PileForces};
}

// A 2-D model's head results hold the rotation and the moment in their
// third column: X, Y and the in-plane rotation.
double Value2D(const TResponseTables& t, int i, int val) {
    // Quantities 1 to 3 are displacement columns 0 to 2, and 4 to 6 are force columns 0 to 2. The
    // 3-D numbering differs: there 4 is still a displacement.
    switch (val) {
    case 1:
        return Cell(t.Displacements, 0, i);
    case 2:
        return Cell(t.Displacements, 1, i);
    case 3:
        return Cell(t.Displacements, 2, i);
    case 4:
        return Cell(t.Forces, 0, i);
    case 5:
        return Cell(t.Forces, 1, i);
    case 6:
        return Cell(t.Forces, 2, i);
    default:
        return 0.0;
    }
}

// Quantities 1 to 12 run straight through the columns, six per table: 8 reads force column 8 - 7 =
// 1.
double Value3D(const TResponseTables& t, int i, int val) {
    if (val >= 1 && val <= 6)
        return Cell(t.Displacements, val - 1, i);
    if (val >= 7 && val <= 12)
        return Cell(t.Forces, val - 7, i);
    // Resultants of two components, 3 and 4 giving 5. They carry no sign, so they are never
    // negative.
    switch (val) {
    case 13:
        return std::hypot(Cell(t.Displacements, 1, i), Cell(t.Displacements, 2, i));
    case 14:
        return std::hypot(Cell(t.Forces, 1, i), Cell(t.Forces, 2, i));
    case 15:
        return std::hypot(Cell(t.Forces, 4, i), Cell(t.Forces, 5, i));
    default:
        return 0.0;
    }
}

// The response has something to show: a quantity chosen, results for the
// selection and, for the reduction factors, factors in those results.
bool ResponseShown(const TDlg3DView& view) {
    return view.CapResponseSelected > 0 && PileResultsShown() &&
           (view.LocalCapResponse != kReductionFactors || view.HasReductionFactors());
}

// Exactly 0 takes the red of the negative values; Labels splits the sign of its offset the same
// way.
void BarColour(TglWindow& gl, double v) {
    if (v > 0.0)
        gl.Color(0.0, 0.0, 0.75, 1.0);
    else
        gl.Color(0.75, 0.0, 0.0, 1.0);
}

} // namespace

// Needs a row for every pile: 7 rows for 8 piles count as no factors at all.
bool TDlg3DView::HasReductionFactors() const {
    const int piles = GetNumberPile();
    return piles > 0 && MainTables().RedFactors->RowCount() >= piles;
}

// Mode 0 takes every pile, 1 those not hidden, and any other value only the selected ones.
bool TDlg3DView::CapResponsePileShown(int i) const {
    switch (ShowValuesCapResponseOnlyView) {
    case 0:
        return true;
    case 1:
        return !FlagOn(Selection.HiddenPileFlags, i);
    default:
        return FlagOn(Selection.SelectedPileFlags, i);
    }
}

// Whatever cannot be read comes back as 0, which a caller cannot tell from a true zero result.
double TDlg3DView::GetCapResponseValue(int i, int val, int local) const {
    if (!GroupData || i < 0 || !PileResultsShown())
        return 0.0;
    if (local == kReductionFactors) {
        // Only quantities 1 and 2 exist for the factors, in columns 0 and 1, for 2-D and 3-D
        // models alike.
        if (!HasReductionFactors() || (val != 1 && val != 2))
            return 0.0;
        return Cell(*MainTables().RedFactors, val - 1, i);
    }
    if (local != kLocalAxes && local != kGlobalAxes)
        return 0.0;
    const TResponseTables tables = HeadTables(local);
    return GroupData->K2D3D == 2 ? Value2D(tables, i, val) : Value3D(tables, i, val);
}

// The first shown pile seeds both extremes, not 0, so values -5, -2 and -9 give a maximum of -2
// and a minimum of -9.
void TDlg3DView::GetMaxCapResponse() {
    valuemax = 0.0;
    valuemin = 0.0;
    // -1 marks that no pile has been taken yet. If it stays, it matches no pile in Labels.
    pilemax = -1;
    pilemin = -1;
    if (!ResponseShown(*this))
        return;
    const int piles = GetNumberPile();
    for (int i = 0; i < piles; ++i) {
        if (!CapResponsePileShown(i))
            continue;
        const double v = GetCapResponseValue(i, CapResponseSelected, LocalCapResponse);
        if (pilemax < 0) {
            valuemax = valuemin = v;
            pilemax = pilemin = i;
            continue;
        }
        // The strict comparison keeps the first pile on a tie: 4, 7, 7 leaves pilemax at index 1.
        if (v > valuemax) {
            valuemax = v;
            pilemax = i;
        }
        if (v < valuemin) {
            valuemin = v;
            pilemin = i;
        }
    }
}

std::string TDlg3DView::GetCapResponseMaxLabels() const {
    return ExtremeLabel(true, valuemax, ", Pile: ", pilemax + 1);
}

std::string TDlg3DView::GetCapResponseMinLabels() const {
    return ExtremeLabel(false, valuemin, ", Pile: ", pilemin + 1);
}

namespace {

// Lives for one drawing of the scene. The view's extremes must be up to date before it is
// constructed.
class TResponseDrawing {
public:
    explicit TResponseDrawing(TDlg3DView& view)
        : fView(view), fShown(ResponseShown(view)), fPiles(view.GetNumberPile()) {
        // With extremes 20 and -50, thickness 2 and factor 1, d is 50 and fLength 0.04, so the
        // bars are 0.8 and -2 long.
        const double d = std::max(std::abs(view.valuemax), std::abs(view.valuemin));
        const double t = view.CapBoxThickness;
        // When d is 0 every shown value is 0; the scale of 1 only avoids the division.
        fLength = d == 0.0 ? 1.0 : t * view.BarLenghtFactor / d;
        fWidth = t * view.BarWidthFactor;
        fValues.assign(static_cast<std::size_t>(std::max(fPiles, 0)), 0.0);
        if (fShown)
            for (int i = 0; i < fPiles; ++i)
                fValues[static_cast<std::size_t>(i)] =
                    view.GetCapResponseValue(i, view.CapResponseSelected, view.LocalCapResponse);
    }

    void Bars() {
        if (!fShown || !fView.ShowBarCapResponse)
            return;
        EachHead([this](int i, int, const TPilePoint& head) {
            const double v = fValues[static_cast<std::size_t>(i)];
            const double h = fLength * v;
            TglWindow& gl = fView.GL;
            gl.PushMatrix();
            // The origin goes half the signed length from the head: for h = -2 it lies 1 towards
            // negative X, so negative bars fall on the other side.
            gl.Translate(head[0] + h / 2.0, head[1], head[2]);
            gl.BeginBatch();
            gl.Color(0.0, 0.0, 0.0, 1.0);
            if (fView.koderectangularcap)
                fView.DrawPara3D(h, fWidth, fWidth);
            else
                fView.DrawWireCylinderX(h, fWidth, fWidth, kCylinderSectors);
            BarColour(gl, v);
            if (fView.koderectangularcap)
                fView.DrawSolidPara3D(h, fWidth, fWidth);
            else
                fView.DrawSolidCylinderX(h, fWidth, fWidth, kCylinderSectors);
            gl.EndBatch();
            gl.PopMatrix();
        });
    }

    // The outline, then the translucent face drawn after the bars so that
    // they show through it.
    void Cap() {
        TglWindow& gl = fView.GL;
        // GroupData is read without a test because DrawCapResponse returns early when it is null.
        const bool general = GroupData->FLEXCAP == 0 && GroupData->KCAPGEN == 1;
        if (general) {
            gl.Color(1.0, 0.5, 0.0, 1.0);
            fView.DrawGeneralShapeWireCap();
            gl.Color(0.5, 0.5, 0.5, 0.8);
            fView.DrawGeneralShapeSolidCap();
            return;
        }
        const double L = fView.CapBoxLength;
        const double W = fView.CapBoxWidth;
        gl.PushMatrix();
        gl.Translate(fView.CapBoxBottomX, (fView.CapBoxYMax + fView.CapBoxYMin) / 2.0,
                     (fView.CapBoxZMax + fView.CapBoxZMin) / 2.0);
        if (fView.koderectangularcap) {
            gl.Color(1.0, 0.5, 0.0, 1.0);
            fView.DrawRectX(0.0, L, W);
            // The alpha of 0.8 takes effect because DrawCapResponse keeps blending enabled until
            // the cap is drawn.
            gl.Color(0.5, 0.5, 0.5, 0.8);
            fView.DrawSolidRectX(0.0, L, W);
            fView.DrawSolidRectX1(0.0, L, W);
        } else {
            const auto [d1, d2] = fView.CircularCapDiameters();
            gl.Color(1.0, 0.5, 0.0, 1.0);
            fView.DrawWireCylinderX(0.0, d1, d2, kCylinderSectors);
            gl.Color(0.5, 0.5, 0.5, 0.8);
            fView.DrawSolidCylinderX(0.0, d1, d2, kCylinderSectors);
        }
        gl.PopMatrix();
    }

    void Labels() {
        // Converts the pixel offset to drawing units, so the gap follows the zoom.
        const double p = kLabelOffset * fView.PixelSize();
        const bool values = fShown && fView.ShowValuesCapResponse;
        EachHead([&](int i, int k, const TPilePoint& head) {
            // In extremes-only mode just the first head of an extreme pile qualifies, so a pile
            // with several heads is labelled once. This also governs the pile numbers below.
            const bool labelled = !fView.ShowValuesCapResponseMaximums ||
                                  (k == 0 && (i == fView.pilemax || i == fView.pilemin));
            if (!labelled)
                return;
            TglWindow& gl = fView.GL;
            if (values) {
                const double v = fValues[static_cast<std::size_t>(i)];
                // Puts the text beyond the bar's free end: a bar of -2 with p = 0.3 gives x =
                // -2.3. Without bars it stays at the head.
                const double x = fView.ShowBarCapResponse ? fLength * v + (v > 0.0 ? p : -p) : 0.0;
                // Without the depth test the text is not hidden behind bars or cap.
                gl.Disable(GLC::DEPTH_TEST);
                BarColour(gl, v);
                gl.WriteText(head[0] + x, head[1], head[2] + p, fView.GetValueLabel(v));
                gl.Enable(GLC::DEPTH_TEST);
            }
            if (fView.ShowPileNumbers) {
                gl.Disable(GLC::DEPTH_TEST);
                gl.Color(0.0, 1.0, 0.0, 1.0);
                gl.WriteText(head[0], head[1], head[2], std::to_string(i + 1));
                gl.Enable(GLC::DEPTH_TEST);
            }
        });
    }

private:
    // Calls draw for each head of each shown pile; k restarts at 0 for every pile.
    template <class F> void EachHead(F&& draw) {
        for (int i = 0; i < fPiles; ++i) {
            if (!fView.CapResponsePileShown(i))
                continue;
            const std::vector<TPilePoint> heads = PileHeads(fView, i);
            for (std::size_t k = 0; k < heads.size(); ++k)
                draw(i, static_cast<int>(k), heads[k]);
        }
    }

    TDlg3DView& fView;
    bool fShown;
    int fPiles;
    double fLength = 1.0;
    double fWidth = 0.0;
    // Indexed by pile number from 0, with entries for piles that are filtered out too.
    std::vector<double> fValues;
};

} // namespace

void TDlg3DView::DrawCapResponse() {
    if (!GroupData)
        return;
    GL.Enable(GLC::BLEND);
    GL.BlendFunc(GLC::SRC_ALPHA, GLC::ONE_MINUS_SRC_ALPHA);
    // Must run before the drawing object is made, since its constructor takes the scale from these
    // extremes.
    GetMaxCapResponse();
    TResponseDrawing drawing(*this);
    drawing.Bars();
    drawing.Cap();
    GL.Disable(GLC::BLEND);
    // Comes last, so nothing else in this scene is painted over the text.
    drawing.Labels();
}
