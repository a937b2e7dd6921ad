/*
 * Pastes copies of the selected piles as a rectangular grid or as a ring around an axis. Both
 * routines walk the 1-based pile numbers of the selection, turn a grid or ring position into an
 * offset from the source pile, hand it with the 0-based row to CopyAddDataPile, and count the
 * calls that report success for the status text.
 */
#include "cap/PileArrays.h"

#include "cap/PileRows.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <cmath>
#include <numbers>

TPlacementResult UpdatePasteArrayData(const TPlacementSelection& selection, double x2, double y2,
                                      double z2, int x1, int y1, int z1) {
    int copied = 0;
    for (int e : selection.Piles)
        for (int i = 1; i <= x1; ++i)
            for (int j = 1; j <= y1; ++j)
                for (int k = 1; k <= z1; ++k)
                    if (i != 1 || j != 1 || k != 1)
                        copied += CopyAddDataPile(e - 1, (i - 1) * x2, (j - 1) * y2,
                                                  (k - 1) * z2)
                                      ? 1
                                      : 0;
    return PileStatus(copied, "copied");
}

TPlacementResult UpdatePastePolarArrayData(const TPlacementSelection& selection, double,
                                           double y2, double z2, int n1, double angle) {
    int copied = 0;
    if (!GroupData || GroupData->K2D3D == 2)
        return PileStatus(0, "copied");
    const TGridTable& heads = *MainTables().Pile3Dxyzt;
    for (int e : selection.Piles) {
        if (e < 1 || e > heads.RowCount())
            continue;
        const double y = heads.GetFloatValue(1, e - 1);
        const double z = heads.GetFloatValue(2, e - 1);
        const double r = std::hypot(y - y2, z - z2);
        // On the axis r is 0 and the division is skipped; r then cancels the stand-by direction
        // below.
        const double c0 = r > 0.0 ? (y - y2) / r : 1.0;
        const double s0 = r > 0.0 ? (z - z2) / r : 0.0;
        for (int j = 2; j <= n1; ++j) {
            const double g = angle * (j - 1) * std::numbers::pi / 180.0;
            // A head at (2, 0) turned about (0, 0) by 90 degrees lands at (0, 2), so the offset
            // passed on is (-2, 2).
            const double yy = y2 + r * (c0 * std::cos(g) - s0 * std::sin(g));
            const double zz = z2 + r * (s0 * std::cos(g) + c0 * std::sin(g));
            copied += CopyAddDataPile(e - 1, 0.0, yy - y, zz - z) ? 1 : 0;
        }
    }
    return PileStatus(copied, "copied");
}
