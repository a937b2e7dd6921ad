#pragma once

#include <array>
#include <string>

// The extremes sets of the results scene: per quantity the largest and
// smallest value and where each occurs (positions from 0, -1 none), for one
// scope of items. Only the view's scans write them.

// The scopes of the view's options: all items, those not hidden, the
// selected ones (any code above 1 is the selection).
namespace ResultScope {
constexpr int All = 0;
constexpr int View = 1;
constexpr int Sel = 2;
} // namespace ResultScope

// Pile quantities 0 to 26 (8 used in a 2-D model, 17 in a 3-D one).
constexpr int PileResultQuantities = 27;
// Cap and beam variable types and indices, 0 to 6 each.
constexpr int CapResultTypes = 7;

template <class T> using TQuantityTable = std::array<std::array<T, CapResultTypes>, CapResultTypes>;

struct TPileExtremes {
    std::array<double, PileResultQuantities> MaxValue{};
    std::array<double, PileResultQuantities> MinValue{};
    std::array<int, PileResultQuantities> MaxPile{};
    std::array<int, PileResultQuantities> MinPile{};
    TPileExtremes() {
        MaxPile.fill(-1);
        MinPile.fill(-1);
    }
};

// [variable type][index]: nodes by position; plates with the integration
// point for the slab quantities read at the points.
struct TCapExtremes {
    TQuantityTable<double> MaxValue{};
    TQuantityTable<double> MinValue{};
    TQuantityTable<int> MaxNode{}, MinNode{};
    TQuantityTable<int> MaxPlate{}, MinPlate{};
    TQuantityTable<int> MaxPoint{}, MinPoint{};
    TCapExtremes();
};

// [variable type][index]: beams by position, with the station.
struct TBeamExtremes {
    TQuantityTable<double> MaxValue{};
    TQuantityTable<double> MinValue{};
    TQuantityTable<int> MaxBeam{}, MinBeam{};
    TQuantityTable<int> MaxStation{}, MinStation{};
    TBeamExtremes();
};

// Whether pile quantity q has a minimum worth naming: a resultant of a 3-D
// model (total deflection, moment, shear and soil reaction: 3, 6, 9, 13)
// has none, its smallest magnitude says nothing. The minimum labels and
// the drawings that show only the piles of the extremes follow it.
bool PileQuantityHasMinimum(int q, bool twoD);

// The one-line text of an extreme as the windows show it: "Max: " or "Min: ",
// the value (15 significant digits, the user's decimal separator), the item
// text (", Pile: ") and the item's number n; empty when n is 0 or below or
// the value is not finite.
std::string ExtremeLabel(bool maximum, double v, const char* item, int n);
