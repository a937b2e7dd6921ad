/*
 * Turns a cap's flexibility or stiffness matrix into text cells for a grid, showing either values
 * or units, and lists the load factors to choose from. CapMatrixCells checks that the matrix was
 * read and the factor index is in range, writes the component numbers along the edges, then fills
 * each entry through EntryUnits or CapMatrixValueText.
 */
#include "view3d/CapMatrixCells.h"

#include "platform/Numbers.h"
#include "results/ResultState.h"

#include <algorithm>
#include <cmath>

namespace {

// The unit words of the entries: force, length and rotation.
struct TUnitWords {
    std::string F, L, R = "rad";
};

TUnitWords UnitWords(const TCapMatrixChoice& c) {
    if (c.SI)
        return {"kN", "m"};
    return {c.Kips ? "kip" : "lb", "in"};
}

// Rows are the load components (forces, then moments), columns the
// displacement components (translations, then rotations).
std::string EntryUnits(const TCapMatrixChoice& c, bool momentRow, bool rotationColumn) {
    const TUnitWords u = UnitWords(c);
    // Flexibility is displacement per load: in SI a force row gives m/kN for a translation, and a
    // moment row gives rad/m-kN for a rotation.
    if (c.Kind == TCapMatrixKind::Flexibility) {
        const std::string load = momentRow ? u.L + "-" + u.F : u.F;
        return (rotationColumn ? u.R : u.L) + "/" + load;
    }
    // Stiffness is load per displacement. A moment per translation, kN-m/m, cancels to plain kN,
    // which is why that case returns the force alone.
    if (!momentRow)
        return u.F + "/" + (rotationColumn ? u.R : u.L);
    return rotationColumn ? u.F + "-" + u.L + "/" + u.R : u.F;
}

const std::vector<TCapMatrix>& Matrices(const TResultState& r, TCapMatrixKind kind) {
    return kind == TCapMatrixKind::Flexibility ? r.CapFlexibility : r.CapStiffness;
}

} // namespace

std::string CapMatrixValueText(double v) {
    const double a = std::abs(v);
    // Both limits are exclusive, so 0, 0.001 and 100000 take the scientific form, while 250
    // becomes 250.000 with the user's decimal sign.
    if (a > 0.001 && a < 100000.0)
        return ToUserDecimal(FloatToTextFixed(v, 3));
    std::string text = FloatToTextFixedScientific(v, 3, 2);
    // The sign place of a positive value is a blank.
    if (!text.empty() && text.front() == ' ')
        text.erase(0, 1);
    return ToUserDecimal(text);
}

std::vector<std::string> LoadFactorItems(const TResultState& r) {
    std::vector<std::string> items;
    // The smaller of the count and the array size bounds the loop, so a count larger than the
    // factors held reads nothing beyond them.
    const int n = std::min(r.nfactors, static_cast<int>(r.factorstiff.size()));
    for (int k = 1; k <= n; ++k)
        items.push_back(FloatToTextGeneral(r.factorstiff[static_cast<std::size_t>(k - 1)], 15,
                                           UserNumberFormat().DecimalSeparator) +
                        " (" + IntToText(k) + ")");
    return items;
}

bool CapMatrixRead(const TResultState& r, TCapMatrixKind kind) {
    return (kind == TCapMatrixKind::Flexibility ? r.itypeflexi : r.itypestiff) > 0;
}

std::vector<std::vector<std::string>> CapMatrixCells(const TResultState& r,
                                                     const TCapMatrixChoice& choice) {
    const int n = choice.TwoD ? 3 : 6;
    std::vector<std::vector<std::string>> cells(static_cast<std::size_t>(n + 1),
                                                std::vector<std::string>(n + 1));
    const std::vector<TCapMatrix>& matrices = Matrices(r, choice.Kind);
    const int k = choice.Factor;
    // Returning before the labels are written leaves the grid at full size with every cell empty.
    if (!CapMatrixRead(r, choice.Kind) || k < 0 || k >= r.nfactors ||
        k >= static_cast<int>(matrices.size()))
        return cells;
    const auto at = [&](int row, int column) -> std::string& {
        return cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    };
    // The first index of a moment or rotation: 2 of 3 components in 2-D (two forces, one moment)
    // and 3 of 6 in 3-D. The remainder rounds the odd count up.
    const int half = n / 2 + n % 2;
    for (int i = 1; i <= n; ++i) {
        at(i, 0) = IntToText(i);
        at(0, i) = IntToText(i);
    }
    const TCapMatrix& m = matrices[static_cast<std::size_t>(k)];
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            at(i + 1, j + 1) =
                choice.Units ? EntryUnits(choice, i >= half, j >= half)
                             : CapMatrixValueText(m[static_cast<std::size_t>(i)]
                                                   [static_cast<std::size_t>(j)]);
    return cells;
}
