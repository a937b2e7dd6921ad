/*
 * Counts the piles and finds the smallest head coordinate, reading the 2-D or 3-D pair of tables
 * as K2D3D selects.
 */
#include "model/PileHeads.h"

#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <algorithm>

namespace {

constexpr int kHeadX = 0;

bool Is2D() {
    return GroupData->K2D3D == 2;
}

} // namespace

int GetNumberPile() {
    // This test must come before Is2D, which dereferences GroupData.
    if (!GroupData)
        return 0;
    const TMainTables& tables = MainTables();
    const TGridTable& layout = Is2D() ? *tables.PileGroup2D : *tables.PileGroup3D;
    const TGridTable& heads = Is2D() ? *tables.Pile2DXY : *tables.Pile3Dxyzt;
    // Rows below this count exist in both tables: 5 layout rows and 3 heads give 3.
    return std::min(layout.RowCount(), heads.RowCount());
}

double GetCapBottom() {
    const int piles = GetNumberPile();
    if (piles == 0)
        return 0.0;
    const TGridTable& heads = Is2D() ? *MainTables().Pile2DXY : *MainTables().Pile3Dxyzt;
    double lowest = heads.GetFloatValue(kHeadX, 0);
    for (int row = 1; row < piles; ++row)
        lowest = std::min(lowest, heads.GetFloatValue(kHeadX, row));
    return lowest;
}
