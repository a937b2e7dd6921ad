/*
 * Tells whether the selected piles disagree in one column: the three entry points choose the table
 * and value type, and AnyDiffers compares the later piles with the first.
 */
#include "model/PileDifferences.h"

#include "tables/MainTables.h"
#include "tables/Table.h"

namespace {

// Pile numbers are 1-based: with five rows, 1 to 5 pass, and the row is the number less 1.
bool IsRow(const TGridTable& table, int pile) {
    return pile >= 1 && pile <= table.RowCount();
}

// 1 when any selected pile's value differs from the first selected pile's.
template <class TValue>
int AnyDiffers(const TGridTable& table, std::span<const int> selected, TValue value) {
    // Without a valid first pile there is no reference value, so the answer is 0.
    if (selected.empty() || !IsRow(table, selected.front()))
        return 0;
    const auto first = value(table, selected.front() - 1);
    // Later piles that have no row are skipped; values 2, 2 and 3 give 1.
    for (const int pile : selected.subspan(1))
        if (IsRow(table, pile) && value(table, pile - 1) != first)
            return 1;
    return 0;
}

const TGridTable& LayoutTable(const TMainTables& tables, bool twoD) {
    return twoD ? *tables.PileGroup2D : *tables.PileGroup3D;
}

} // namespace

int CheckPiles1(const TMainTables& tables, bool twoD, std::span<const int> selected, int ACol) {
    return AnyDiffers(LayoutTable(tables, twoD), selected,
                      [ACol](const TGridTable& t, int r) { return t.GetIntValue(ACol, r); });
}

int CheckPiles2(const TMainTables& tables, bool twoD, std::span<const int> selected, int ACol) {
    // Reals are compared exactly, so even a tiny difference counts.
    return AnyDiffers(LayoutTable(tables, twoD), selected,
                      [ACol](const TGridTable& t, int r) { return t.GetFloatValue(ACol, r); });
}

int CheckPiles3(const TMainTables& tables, bool twoD, std::span<const int> selected, int ACol) {
    const TGridTable& coordinates = twoD ? *tables.Pile2DXY : *tables.Pile3Dxyzt;
    return AnyDiffers(coordinates, selected,
                      [ACol](const TGridTable& t, int r) { return t.GetFloatValue(ACol, r); });
}
