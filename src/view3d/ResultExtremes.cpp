#include "view3d/ResultExtremes.h"

namespace {

template <class T> void Fill(TQuantityTable<T>& table, T value) {
    for (auto& row : table)
        row.fill(value);
}

} // namespace

TCapExtremes::TCapExtremes() {
    for (auto* table : {&MaxNode, &MinNode, &MaxPlate, &MinPlate, &MaxPoint, &MinPoint})
        Fill(*table, -1);
}

TBeamExtremes::TBeamExtremes() {
    for (auto* table : {&MaxBeam, &MinBeam, &MaxStation, &MinStation})
        Fill(*table, -1);
}

bool PileQuantityHasMinimum(int q, bool twoD) {
    if (twoD)
        return true;
    return q != 3 && q != 6 && q != 9 && q != 13;
}
