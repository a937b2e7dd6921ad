// The model queries of the 3D view: per-pile values read from the main
// window's tables, lengths in drawing units.

#include "view3d/Dlg3DView.h"

#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <algorithm>

namespace {

// PileGroup2D: piles in the row, property number, pile-to-pile spacing.
constexpr int kRowPiles = 1;
constexpr int kProperty = 2;
constexpr int kSpacing = 6;
// PileType: the nested segments along the pile, the total length.
constexpr int kTypeSections = 0;
constexpr int kTotalLength = 2;
// PileSect: the section number of a segment.
constexpr int kSegmentSection = 2;
// Sections: the diameter.
constexpr int kDiameter = 3;

bool Is2D() {
    return GroupData->K2D3D == 2;
}

const TGridTable& Layout() {
    return Is2D() ? *MainTables().PileGroup2D : *MainTables().PileGroup3D;
}

// The diameter of section number n (from 1) in drawing units; 0 for a number
// the table does not hold.
double SectionDiameter(int n) {
    const TGridTable& sections = *MainTables().Sections;
    if (n < 1 || n > sections.RowCount())
        return 0.0;
    return GroupData->AdjustDim(sections.GetFloatValue(kDiameter, n - 1));
}

// The segments of a pile property row; nullptr for a row the table lacks.
const TGridTable* Segments(int property) {
    const TGridTable& types = *MainTables().PileType;
    if (property < 0 || property >= types.RowCount())
        return nullptr;
    return types.GetDataValue(kTypeSections, property);
}

} // namespace

int TDlg3DView::GetPileCount(int i) const {
    if (!GroupData)
        return 0;
    if (!Is2D())
        return 1;
    return ShowOnly1Row ? 1 : MainTables().PileGroup2D->GetIntValue(kRowPiles, i);
}

int TDlg3DView::GetPropertyIndex(int i) const {
    return Layout().GetIntValue(kProperty, i) - 1;
}

double TDlg3DView::GetPileLength(int i) const {
    if (i < 0)
        return 0.0;
    const int p = GetPropertyIndex(i);
    const TGridTable& types = *MainTables().PileType;
    if (p < 0 || p >= types.RowCount())
        return 0.0;
    return GroupData->AdjustDepth(types.GetFloatValue(kTotalLength, p));
}

double TDlg3DView::GetPileSpacing(int i) const {
    if (!Is2D())
        return 0.0;
    const double s = MainTables().PileGroup2D->GetFloatValue(kSpacing, i);
    if (s != 0.0)
        return GroupData->AdjustDepth(s);
    // Two diameters of the pile's first section.
    const TGridTable* segments = Segments(GetPropertyIndex(i));
    const int section =
        segments && segments->RowCount() > 0 ? segments->GetIntValue(kSegmentSection, 0) : 0;
    return 4.0 * (SectionDiameter(section) / 2.0);
}

double TDlg3DView::GetMaxDiam() const {
    if (!GroupData)
        return 0.0;
    bool found = false;
    double largest = 0.0;
    const int types = MainTables().PileType->RowCount();
    for (int p = 0; p < types; ++p) {
        const TGridTable* segments = Segments(p);
        const int rows = segments ? segments->RowCount() : 0;
        for (int k = 0; k < rows; ++k) {
            const double d = SectionDiameter(segments->GetIntValue(kSegmentSection, k));
            if (!found || d > largest)
                largest = d;
            found = true;
        }
    }
    return largest;
}
