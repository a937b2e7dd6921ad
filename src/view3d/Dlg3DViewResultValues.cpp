// The one road by which the view reads results: along the piles and at their
// heads (the selection's final results or, while the push-over results are
// shown, those of the current step), the rigid cap's displacements and the
// flexible cap's nodes, plates and beams. Nothing is converted; whatever the
// arrays do not hold, and all of a selection without results of the kind,
// reads 0.

#include "view3d/Dlg3DView.h"

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "results/ResultState.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/SceneResults.h"

#include <array>
#include <vector>

namespace {

template <class Container> bool Within(int i, const Container& c) {
    // The sign is tested before the cast, which would turn a negative index into a huge unsigned
    // one.
    return i >= 0 && static_cast<std::size_t>(i) < c.size();
}

// False without a model, so the code below then takes the 3D branches.
bool Is2D() {
    return GroupData && GroupData->K2D3D == 2;
}

// Degrees of freedom of a pile head; GetPileResultFloat derives its push-over positions from this
// number.
int Ndof() {
    return Is2D() ? 3 : 6;
}

// The results columns of the pile quantities of the contour and diagram
// windows.
constexpr std::array<int, 8> kPileColumns2D{1, 2, 9, 12, 18, 15, 19, 20};
// The position is the window's quantity index, the value the results column. Index 5 means column
// 10 here but column 15 in 2D, so an index is valid only for the mode it was chosen in.
constexpr std::array<int, 17> kPileColumns3D{1,  2,  3,  4,  9,  10, 11, 12, 13,
                                             14, 18, 15, 16, 17, 19, 20, 21};

// The columns of the flexible cap's quantities by variable type and index;
// -1 where the type has no such quantity. Nodes: displacements, reactions,
// slab forces, slab stresses; plates: the slab forces and stresses at their
// integration points; beams: forces and moments, displacements and
// rotations.
using TQuantityColumns = std::array<std::array<int, 6>, 4>;
// The outer position is the variable type, the inner one the index. The third type has five
// quantities, so its last place is -1.
constexpr TQuantityColumns kNodeColumns{
    {{0, 1, 2, 3, 4, 5}, {6, 7, 8, 9, 10, 11}, {12, 13, 14, 15, 16, -1}, {17, 18, 19, 20, 21, 22}}};
// These rows stand for types 2 and 3 of the nodes' table; GetCapElemContourValue subtracts 2
// before looking here.
constexpr std::array<std::array<int, 6>, 2> kPlateColumns{
    {{3, 4, 5, 6, 7, -1}, {8, 9, 10, 11, 12, 13}}};
constexpr std::array<std::array<int, 6>, 2> kBeamColumns{
    {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}};

// The number of types is deduced from the table, so the same bounds test serves the nodes, plates
// and beams.
template <std::size_t Types>
int QuantityColumn(const std::array<std::array<int, 6>, Types>& columns, int itype, int index) {
    if (!Within(itype, columns) || index < 0 || index >= 6)
        return -1;
    return columns[static_cast<std::size_t>(itype)][static_cast<std::size_t>(index)];
}

// Row i of a cap result array when its kode says it holds results.
bool HasRow(const std::vector<int>& kodes, int i) {
    // Only a kode of exactly 1 counts; an index past the end of the kodes has no results.
    return Within(i, kodes) && kodes[static_cast<std::size_t>(i)] == 1;
}

// [i][j][k] when the first row's sizes admit it and row i does too.
double Cell3(const std::vector<std::vector<std::vector<double>>>& a, int i, int j, int k) {
    // The order matters: Within(i, a) shows that a is not empty before front() is called, and the
    // test for an empty first row guards the second front().
    if (!Within(i, a) || a.front().empty() || !Within(j, a.front()) ||
        !Within(k, a.front().front()))
        return 0.0;
    const auto& row = a[static_cast<std::size_t>(i)];
    // Row i may be shorter than the first row, so its own sizes are tested before it is read.
    if (!Within(j, row) || !Within(k, row[static_cast<std::size_t>(j)]))
        return 0.0;
    return row[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)];
}

// The source while its selection has pile results to show: a selection
// without (not read, or of a status other than 1 or 2) reads 0 everywhere.
const ISceneResults* PileSource() {
    return PileResultsShown() ? SceneResults() : nullptr;
}

} // namespace

// ---- Piles ----

double TDlg3DView::GetPileResultFloats(int i, int j, int k) const {
    const ISceneResults* source = PileSource();
    if (!source)
        return 0.0;
    const TResultState& r = source->Results();
    // A negative station reads the first one.
    if (j < 0)
        j = 0;
    if (!ShowPushOverResults) {
        const auto& piles = r.PileResults32D;
        // Column k is checked against the first station of the first pile, so all stations are
        // expected to have the same number of columns.
        if (!Within(i, piles) || piles.front().empty() || !Within(j, piles.front()) ||
            !Within(k, piles.front().front()))
            return 0.0;
        const auto& stations = piles[static_cast<std::size_t>(i)];
        return Within(j, stations)
                   ? stations[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)]
                   : 0.0;
    }
    // Steps count from 1. A current step of 0 gives -1, and the result is then 0.
    const int s = source->CurrentStepPush() - 1;
    const auto& steps = r.PileDepthPushValues;
    if (s < 0 || !Within(s, steps) || steps.front().empty() || steps.front().front().empty())
        return 0.0;
    // The first step's sizes must admit the indices, and then the current step's own lists are
    // tested as well.
    const auto& first = steps.front();
    if (!Within(i, first) || !Within(j, first.front()) || !Within(k, first.front().front()))
        return 0.0;
    const auto& step = steps[static_cast<std::size_t>(s)];
    if (!Within(s, r.kodeIndexDepthPushValues) || !Within(i, step) ||
        !Within(i, r.kodeIndexDepthPushValues[static_cast<std::size_t>(s)]))
        return 0.0;
    // Push-over stations are stored under their own column numbers, and this map, kept per step
    // and pile, leads from results column k to stored column m. If entry 9 holds 3, column 9 is
    // read from stored column 3. A negative entry means the quantity is not stored.
    const int m =
        r.kodeIndexDepthPushValues[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)]
                                  [static_cast<std::size_t>(k)];
    const auto& stations = step[static_cast<std::size_t>(i)];
    // Within(j, stations) comes before front() because it also shows that the list is not empty.
    if (m < 0 || !Within(j, stations) || m >= static_cast<int>(stations.front().size()))
        return 0.0;
    return stations[static_cast<std::size_t>(j)][static_cast<std::size_t>(m)];
}

// i is the column and k the pile. While push-over results are shown, PileRes is not read at all.
double TDlg3DView::GetPileResultFloat(const TGridTable& PileRes, int i, int k) const {
    const ISceneResults* source = PileSource();
    if (!source || i < 0 || k < 0)
        return 0.0;
    if (!ShowPushOverResults)
        return PileRes.CellExists(i, k) ? PileRes.GetFloatValue(i, k) : 0.0;
    const int s = source->CurrentStepPush() - 1;
    const auto& steps = source->Results().PileHeadPushValues;
    if (s < 0 || !Within(s, steps) || !Within(k, steps[static_cast<std::size_t>(s)]))
        return 0.0;
    const int ndof = Ndof();
    // Columns 0, 1, 2 lie at 13, 14, 15 of the row in 3D and at 7, 8, 9 in 2D. Column 6 lies
    // apart, at 27 in 3D and 15 in 2D.
    const int p = i == 6 ? 4 * ndof + 3 : 2 * ndof + 1 + i;
    const TPileHeadRow& head = steps[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)];
    return Within(p, head) ? head[static_cast<std::size_t>(p)] : 0.0;
}

// i counts from 1. Push-over steps accept 1 to 12, final results 1 to 6 in 3D and 1 to 3 in 2D;
// any other i reads 0.
double TDlg3DView::GetPileCapResult(int i) const {
    const ISceneResults* source = PileSource();
    if (!source)
        return 0.0;
    const TResultState& r = source->Results();
    if (ShowPushOverResults) {
        const int s = source->CurrentStepPush() - 1;
        if (s < 0 || !Within(s, r.CapPushValues) || i < 1 || i > 12)
            return 0.0;
        return r.CapPushValues[static_cast<std::size_t>(s)][static_cast<std::size_t>(i - 1)];
    }
    if (Is2D()) {
        switch (i) {
        case 1:
            return r.SDisx;
        case 2:
            return r.SDisy;
        // In 2D the third value is the rotation about Z; in 3D 3 is the displacement along Z and
        // that rotation is 6.
        case 3:
            return r.SRotz;
        default:
            return 0.0;
        }
    }
    switch (i) {
    case 1:
        return r.SDisx;
    case 2:
        return r.SDisy;
    case 3:
        return r.SDisz;
    case 4:
        return r.SRotx;
    case 5:
        return r.SRoty;
    case 6:
        return r.SRotz;
    default:
        return 0.0;
    }
}

// In this and the following accessors i is the pile and k the station; the number passed last is
// the results column. They hold for final and push-over results alike, since GetPileResultFloats
// chooses the source.
double TDlg3DView::DisplX(int i, int k) const {
    return GetPileResultFloats(i, k, 1);
}
double TDlg3DView::DisplY(int i, int k) const {
    return GetPileResultFloats(i, k, 2);
}
// Reads the same column as DisplY. Moment, Shear, SoilReaction and FlexBend likewise share a
// column with MomentZ, ShearY, SoilReactionY and FlexBendZ.
double TDlg3DView::Displ(int i, int k) const {
    return GetPileResultFloats(i, k, 2);
}
double TDlg3DView::DisplZ(int i, int k) const {
    return GetPileResultFloats(i, k, 3);
}
double TDlg3DView::TotalDispl(int i, int k) const {
    return GetPileResultFloats(i, k, 4);
}
double TDlg3DView::MomentZ(int i, int k) const {
    return GetPileResultFloats(i, k, 9);
}
double TDlg3DView::Moment(int i, int k) const {
    return GetPileResultFloats(i, k, 9);
}
double TDlg3DView::MomentY(int i, int k) const {
    return GetPileResultFloats(i, k, 10);
}
double TDlg3DView::TotalMoment(int i, int k) const {
    return GetPileResultFloats(i, k, 11);
}
double TDlg3DView::ShearY(int i, int k) const {
    return GetPileResultFloats(i, k, 12);
}
double TDlg3DView::Shear(int i, int k) const {
    return GetPileResultFloats(i, k, 12);
}
double TDlg3DView::ShearZ(int i, int k) const {
    return GetPileResultFloats(i, k, 13);
}
double TDlg3DView::TotalShear(int i, int k) const {
    return GetPileResultFloats(i, k, 14);
}
double TDlg3DView::SoilReactionY(int i, int k) const {
    return GetPileResultFloats(i, k, 15);
}
double TDlg3DView::SoilReaction(int i, int k) const {
    return GetPileResultFloats(i, k, 15);
}
double TDlg3DView::SoilReactionZ(int i, int k) const {
    return GetPileResultFloats(i, k, 16);
}
double TDlg3DView::TotalSoilReaction(int i, int k) const {
    return GetPileResultFloats(i, k, 17);
}
double TDlg3DView::AxialForce(int i, int k) const {
    return GetPileResultFloats(i, k, 18);
}
double TDlg3DView::TotalStress(int i, int k) const {
    return GetPileResultFloats(i, k, 19);
}
double TDlg3DView::FlexBendZ(int i, int k) const {
    return GetPileResultFloats(i, k, 20);
}
double TDlg3DView::FlexBend(int i, int k) const {
    return GetPileResultFloats(i, k, 20);
}
double TDlg3DView::FlexBendY(int i, int k) const {
    return GetPileResultFloats(i, k, 21);
}
double TDlg3DView::RotatZZ(int i, int k) const {
    return GetPileResultFloats(i, k, 26);
}
double TDlg3DView::RotatYY(int i, int k) const {
    return GetPileResultFloats(i, k, 27);
}
// The stored number is reduced to a flag. Missing results read 0 and so show no hinge.
int TDlg3DView::HingeZZ(int i, int k) const {
    return GetPileResultFloats(i, k, 28) > 0.0 ? 1 : 0;
}
int TDlg3DView::HingeYY(int i, int k) const {
    return GetPileResultFloats(i, k, 29) > 0.0 ? 1 : 0;
}

// The head values take the column first and the pile second, the reverse of the accessors along
// the pile.
double TDlg3DView::DispX(int i) const {
    return GetPileResultFloat(*MainTables().PileDispl, 0, i);
}
double TDlg3DView::DispY(int i) const {
    return GetPileResultFloat(*MainTables().PileDispl, 1, i);
}
double TDlg3DView::DispZ(int i) const {
    return GetPileResultFloat(*MainTables().PileDispl, 2, i);
}
// Column 6 is the one that GetPileResultFloat places apart from the others in a push-over row.
double TDlg3DView::DispXT(int i) const {
    return GetPileResultFloat(*MainTables().PileDispl, 6, i);
}

// An index outside the mode's table reads 0.
double TDlg3DView::GetContourValue(int index, int i, int j) const {
    if (Is2D())
        return Within(index, kPileColumns2D)
                   ? GetPileResultFloats(i, j, kPileColumns2D[static_cast<std::size_t>(index)])
                   : 0.0;
    return Within(index, kPileColumns3D)
               ? GetPileResultFloats(i, j, kPileColumns3D[static_cast<std::size_t>(index)])
               : 0.0;
}

// ---- The flexible cap ----

double TDlg3DView::NodeResults(int i, int j) const {
    const TCapMesh& mesh = CapModel().Mesh();
    const auto& rows = mesh.NodeResults;
    // Both the kode and the row itself must exist. Within(i, rows) must stay ahead of
    // rows.front(), which needs a list that is not empty.
    if (!CapNodeResultsShown() || !HasRow(mesh.NodeResultsKode, i) || !Within(i, rows) ||
        !Within(j, rows.front()))
        return 0.0;
    const auto& row = rows[static_cast<std::size_t>(i)];
    return Within(j, row) ? row[static_cast<std::size_t>(j)] : 0.0;
}

// i is the plate, j the point within it and k the column.
double TDlg3DView::ElemResults(int i, int j, int k) const {
    const TCapMesh& mesh = CapModel().Mesh();
    return CapPlateResultsShown() && HasRow(mesh.ElemResultsKode, i)
               ? Cell3(mesh.ElemResults, i, j, k)
               : 0.0;
}

double TDlg3DView::BeamResults(int i, int j, int k) const {
    const TCapMesh& mesh = CapModel().Mesh();
    return BeamResultsShown() && HasRow(mesh.BeamResultsKode, i) ? Cell3(mesh.BeamResults, i, j, k)
                                                                 : 0.0;
}

// The first three columns of a plate's point are its coordinates, which is why the contour columns
// of the plates start at 3.
double TDlg3DView::CapElemXc(int i, int j) const {
    return ElemResults(i, j, 0);
}
double TDlg3DView::CapElemYc(int i, int j) const {
    return ElemResults(i, j, 1);
}
double TDlg3DView::CapElemZc(int i, int j) const {
    return ElemResults(i, j, 2);
}

// Type 1, index 2 reads node column 8; type 2, index 5 has no column and gives 0.
double TDlg3DView::GetCapContourValue(int itype, int index, int i) const {
    const int column = QuantityColumn(kNodeColumns, itype, index);
    return column >= 0 ? NodeResults(i, column) : 0.0;
}

double TDlg3DView::GetCapElemContourValue(int itype, int index, int i, int j) const {
    // Plates carry no displacements or reactions of their own.
    if (itype == 0 || itype == 1)
        return GetCapContourValue(itype, index, i);
    // Type 3, index 0 becomes row 1 of the plate table and reads column 8. Types outside 0 to 3
    // fail the bounds test and give 0.
    const int column = QuantityColumn(kPlateColumns, itype - 2, index);
    return column >= 0 ? ElemResults(i, j, column) : 0.0;
}

double TDlg3DView::GetCapBeamContourValue(int itype, int index, int i, int j) const {
    // Type 0 covers the forces and moments and type 1 the movements: type 1, index 0 reads column
    // 7.
    const int column = QuantityColumn(kBeamColumns, itype, index);
    return column >= 0 ? BeamResults(i, j, column) : 0.0;
}
