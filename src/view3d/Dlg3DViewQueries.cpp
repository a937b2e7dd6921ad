// The model queries of the 3D view: counts and per-pile values read from the
// main window's tables whatever the analysis mode, lengths in drawing units.

#include "view3d/Dlg3DView.h"

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"
#include "view3d/SectionCells.h"

#include <algorithm>

namespace {

// PileGroup2D: connection, piles in the row, property number, pile-to-pile
// spacing, generated load-displacement curve set.
constexpr int kConnection2D = 0;
constexpr int kRowPiles = 1;
// Read through Layout, so this column must hold the property number in both PileGroup2D and
// PileGroup3D.
constexpr int kProperty = 2;
constexpr int kSpacing = 6;
constexpr int kLDCurve2D = 12;
// PileGroup3D: connections z-z and y-y, the generated curve sets.
constexpr int kConnectionZ = 0;
constexpr int kConnectionY = 1;
constexpr int kLDCurve3D = 17;
constexpr int kTRCurve3D = 18;
// Pile2DXY and Pile3Dxyzt: from the pile top to the ground line.
constexpr int kGround2D = 3;
constexpr int kGround3D = 6;
// PileType: increments, total length.
constexpr int kIncrements = 1;
constexpr int kTotalLength = 2;

// Needs a loaded model: GroupData is read without a test, so callers that may run without one must
// test it first.
bool Is2D() {
    return GroupData->K2D3D == 2;
}

// Any mode other than 2D reads the 3D table.
const TGridTable& Layout() {
    return Is2D() ? *MainTables().PileGroup2D : *MainTables().PileGroup3D;
}

// Without a model the count is 0 even if the table has rows.
int RowsOr0(const TGridTable& table) {
    return GroupData ? table.RowCount() : 0;
}

// The pointer to member picks the count, so one test for the model serves all the mesh queries.
int MeshCount(int TCapMesh::*count) {
    return GroupData ? CapModel().Mesh().*count : 0;
}

// The property row of pile i when PileType holds it, else -1.
int ExistingProperty(const TDlg3DView& view, int i) {
    if (i < 0)
        return -1;
    const int p = view.GetPropertyIndex(i);
    // A property number can be 0 or point past the table's end; both become -1, and callers then
    // return 0 instead of reading a row that does not exist.
    return p >= 0 && p < MainTables().PileType->RowCount() ? p : -1;
}

} // namespace

int TDlg3DView::GetNumberPile() const {
    if (!GroupData)
        return 0;
    // A pile needs a row in both the layout and the coordinate table. Taking the smaller count
    // keeps each index below it valid in both: 5 and 4 rows give 4 piles.
    const TMainTables& tables = MainTables();
    if (Is2D())
        return std::min(tables.PileGroup2D->RowCount(), tables.Pile2DXY->RowCount());
    return std::min(tables.PileGroup3D->RowCount(), tables.Pile3Dxyzt->RowCount());
}

int TDlg3DView::GetNumberPileProp() const {
    return RowsOr0(*MainTables().PileType);
}
int TDlg3DView::GetNumberCrossSect() const {
    return RowsOr0(*MainTables().Sections);
}
int TDlg3DView::GetNumberNodes() const {
    return MeshCount(&TCapMesh::nnodes);
}
int TDlg3DView::GetNumberElem() const {
    return MeshCount(&TCapMesh::nelemns);
}
int TDlg3DView::GetNumberBeams() const {
    return MeshCount(&TCapMesh::ntbeams);
}
int TDlg3DView::GetNumberElemProp() const {
    return MeshCount(&TCapMesh::nmater);
}
int TDlg3DView::GetNumberLDCurve() const {
    return RowsOr0(*MainTables().GenerLDCurve);
}
int TDlg3DView::GetNumberTRCurve() const {
    return RowsOr0(*MainTables().GenerTRCurve);
}

int TDlg3DView::GetPileCount(int i) const {
    if (!GroupData)
        return 0;
    // A 3D row describes one pile, while a 2D row stands for as many as its own cell says.
    if (!Is2D())
        return 1;
    return ShowOnly1Row ? 1 : MainTables().PileGroup2D->GetIntValue(kRowPiles, i);
}

int TDlg3DView::GetMaxIncr() const {
    const TGridTable& types = *MainTables().PileType;
    int most = 0;
    for (int row = 0; row < types.RowCount(); ++row)
        most = std::max(most, types.GetIntValue(kIncrements, row));
    // n increments are bounded by n + 1 points. Rows of 50 and 80 increments give 81, and an empty
    // table gives 1.
    return 1 + most;
}

// The table numbers properties from 1 and the result counts from 0. It is not checked against
// PileType; ExistingProperty does that.
int TDlg3DView::GetPropertyIndex(int i) const {
    return Layout().GetIntValue(kProperty, i) - 1;
}

int TDlg3DView::GetNumberIncr(int i) const {
    const int p = ExistingProperty(*this, i);
    return p >= 0 ? MainTables().PileType->GetIntValue(kIncrements, p) : 0;
}

// The length is that of the pile's property row; 0 when the row does not exist.
double TDlg3DView::GetPileLength(int i) const {
    const int p = ExistingProperty(*this, i);
    return p >= 0 ? GroupData->AdjustDepth(MainTables().PileType->GetFloatValue(kTotalLength, p))
                  : 0.0;
}

int TDlg3DView::GetConnection2D(int i) const {
    return MainTables().PileGroup2D->GetIntValue(kConnection2D, i);
}

int TDlg3DView::GetConnection3Dz(int i) const {
    return MainTables().PileGroup3D->GetIntValue(kConnectionZ, i);
}

int TDlg3DView::GetConnection3Dy(int i) const {
    return MainTables().PileGroup3D->GetIntValue(kConnectionY, i);
}

// Curve numbers count from 1 in the table, so a cell of 0 gives -1.
int TDlg3DView::GetPropertyLDCurve(int i) const {
    if (Is2D())
        return MainTables().PileGroup2D->GetIntValue(kLDCurve2D, i) - 1;
    return MainTables().PileGroup3D->GetIntValue(kLDCurve3D, i) - 1;
}

int TDlg3DView::GetPropertyTRCurve(int i) const {
    // Only the 3D layout has this column; in other modes 0 is returned without reading a table.
    if (GroupData->K2D3D != 3)
        return 0;
    return MainTables().PileGroup3D->GetIntValue(kTRCurve3D, i) - 1;
}

// Needs a model and a valid row i; neither is tested here.
double TDlg3DView::GetDistanceGround(int i) const {
    const double distance = Is2D() ? MainTables().Pile2DXY->GetFloatValue(kGround2D, i)
                                   : MainTables().Pile3Dxyzt->GetFloatValue(kGround3D, i);
    return GroupData->AdjustDepth(distance);
}

double TDlg3DView::GetPileSpacing(int i) const {
    if (!Is2D())
        return 0.0;
    const double s = MainTables().PileGroup2D->GetFloatValue(kSpacing, i);
    // A spacing of 0 means that none was given, and the default below applies.
    if (s != 0.0)
        return GroupData->AdjustDepth(s);
    // Two diameters of the pile's first section.
    const TGridTable* segments = SectionCells::Segments(GetPropertyIndex(i));
    // Without segments the diameter is looked up for section 0.
    const int section = segments && segments->RowCount() > 0
                            ? segments->GetIntValue(SectionCells::kSegmentSection, 0)
                            : 0;
    // Four radii: a diameter of 0.5 gives a spacing of 1.
    return 4.0 * (SectionCells::Float(SectionCells::kDiameter, section) / 2.0);
}

double TDlg3DView::GetMaxDiam() const {
    if (!GroupData)
        return 0.0;
    bool found = false;
    double largest = 0.0;
    const int types = MainTables().PileType->RowCount();
    // Goes through every property row, whether or not a pile uses it.
    for (int p = 0; p < types; ++p) {
        const TGridTable* segments = SectionCells::Segments(p);
        const int rows = segments ? segments->RowCount() : 0;
        for (int k = 0; k < rows; ++k) {
            const int section = segments->GetIntValue(SectionCells::kSegmentSection, k);
            const double d = SectionCells::Float(SectionCells::kDiameter, section);
            // The first diameter is taken as it stands, later ones only if larger: 0.4, 0.6, 0.5
            // gives 0.6. With no segments at all the result stays 0.
            if (!found || d > largest)
                largest = d;
            found = true;
        }
    }
    return largest;
}
