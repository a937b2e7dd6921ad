/*
 * Holds the calculations behind the plate and beam result windows. The mesh's numbering is first
 * copied into a TCapItems, and typed entries and spin steps are then resolved against that copy to
 * give a list index. Numbers and indexes are separate things: a number is what the user sees, an
 * index is a position in the list. The remaining functions turn a result type and a unit system
 * into captions, units and axis formats.
 */
#include "view3d/CapResultRules.h"

#include "cap/CapMesh.h"
#include "platform/Numbers.h"
#include "section/AxisLabelFormat.h"

#include <algorithm>
#include <cstddef>

namespace {

TCapItems Items(const std::vector<int>& numbers, int count, int minNumber, int maxNumber) {
    TCapItems items;
    // The mesh's count is held to 0 and the list's size, so a negative count gives an empty list
    // and one too large copies only what is there.
    const auto n = static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(numbers.size())));
    items.Numbers.assign(numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(n));
    items.MinNumber = minNumber;
    items.MaxNumber = maxNumber;
    return items;
}

const char* Force(TResultUnits units) {
    return units == TResultUnits::Kips ? "F1" : "F";
}

} // namespace

int TCapItems::Find(int number) const {
    const auto found = std::find(Numbers.begin(), Numbers.end(), number);
    return found == Numbers.end() ? -1 : static_cast<int>(found - Numbers.begin());
}

int TCapItems::NumberAt(int index) const {
    return index >= 0 && index < Count() ? Numbers[static_cast<std::size_t>(index)] : 0;
}

TCapItems CapPlates(const TCapMesh& mesh) {
    return Items(mesh.ElemIndex, mesh.nelemns, mesh.nmnelems, mesh.nmxelems);
}

TCapItems CapBeams(const TCapMesh& mesh) {
    return Items(mesh.BeamsIndex, mesh.ntbeams, mesh.nmnbeams, mesh.nmxbeams);
}

std::optional<int> TypedCapItem(const TCapItems& items, int number) {
    // With numbers 1, 2 and 5, typing 9 returns nothing, while typing 3 passes this test and
    // returns -1 from Find.
    if (number < items.MinNumber || number > items.MaxNumber)
        return std::nullopt;
    return items.Find(number);
}

int SteppedCapItem(const TCapItems& items, int enteredNumber, bool up) {
    // An unknown number gives -1, so up leads to 0, and down leads to -2, which is clamped to 0.
    const int i = items.Find(enteredNumber);
    const int m = up ? i + 1 : i - 1;
    // The inner max keeps the upper bound from falling to -1 for an empty list, as std::clamp
    // needs its bounds in order. An empty list therefore returns 0, for which NumberAt also gives
    // 0.
    return std::clamp(m, 0, std::max(0, items.Count() - 1));
}

std::string CapItemPositionText(int index, int count) {
    return "(" + std::to_string(index + 1) + "/" + std::to_string(count) + ")";
}

double NinePointValue(const std::function<double(int j)>& value, int point) {
    // Points count from 1 but the callback counts from 0, so point 9 reads value(8). Zero or below
    // falls through to the mean.
    if (point > 0)
        return value(point - 1);
    double sum = 0.0;
    for (int j = 0; j < 9; ++j)
        sum += value(j);
    return sum / 9.0;
}

int PlateResultType(int viewType) {
    // 0 and 1 become 2, and anything above 3 becomes 3, so callers see only the two plate types.
    return viewType < 2 ? 2 : std::min(viewType, 3);
}

std::array<TCapResultField, 6> PlateResultFields(int type, TResultUnits units) {
    // The enum's order Pounds, Kips, SI is the column order of both tables; reordering it would
    // mislabel the values.
    const auto u = static_cast<std::size_t>(units);
    static const std::array<const char*, 3> moment = {" (lbs-in/ft)", " (kips-in/ft)", " (kN-m/m)"};
    static const std::array<const char*, 3> force = {" (lbs/ft)", " (kips/ft)", " (kN/m)"};
    if (PlateResultType(type) == 2) {
        // The units are part of these captions, so the units strings stay empty. The sixth entry
        // is there only to fill the array and is marked as not shown.
        return {{{std::string("Moment yy") + moment[u], {}},
                 {std::string("Moment zz") + moment[u], {}},
                 {std::string("Moment yz") + moment[u], {}},
                 {std::string("Force Qxy") + force[u], {}},
                 {std::string("Force Qxz") + force[u], {}},
                 {{}, {}, false}}};
    }
    // Here the unit goes into the units string instead: "F1/L^2" for kips, "F/L^2" for pounds and
    // SI.
    const std::string stress = std::string(Force(units)) + "/L^2";
    return {{{"Sigma yy Top", stress},
             {"Sigma zz Top", stress},
             {"Sigma yz Top", stress},
             {"Sigma yy Bottom", stress},
             {"Sigma zz Bottom", stress},
             {"Sigma yz Bottom", stress}}};
}

std::array<TCapResultField, 6> BeamResultFields(int type, TResultUnits units) {
    if (type == 1) {
        const char* length = units == TResultUnits::SI ? " (m)" : " (in)";
        return {{{std::string("Displacement x") + length, {}},
                 {std::string("Displacement y") + length, {}},
                 {std::string("Displacement z") + length, {}},
                 {"Rotation x (rad)", {}},
                 {"Rotation y (rad)", {}},
                 {"Rotation z (rad)", {}}}};
    }
    const std::string force = Force(units);
    return {{{"Axial Force", force},
             {"Shear y", force},
             {"Shear z", force},
             {"Torsional Moment", force + "-L"},
             {"Moment y", force + "-L"},
             {"Moment z", force + "-L"}}};
}

std::string BeamPositionText(double position, bool si) {
    return "x = " + FloatToTextGeneral(position, 15, UserNumberFormat().DecimalSeparator) +
           (si ? " m" : " ft");
}

std::string BeamChartBottomTitle(bool si) {
    return si ? "Position along beam (m)" : "Position along beam (ft)";
}

// Each limit belongs to the band above it: 0.001 is written "###0.###", 10 is written "#,##0.#"
// and 100000 as an exponent. A largest magnitude of 0 also takes the exponent form.
std::string_view BeamChartAxisFormat(double largestMagnitude) {
    if (largestMagnitude < 0.001)
        return AxisFormat::Exponent;
    if (largestMagnitude < 10)
        return "###0.###";
    if (largestMagnitude < 100000)
        return "#,##0.#";
    return AxisFormat::Exponent;
}
