/*
 * Provides tables of display units and marker spacings with lookups by index, and formats the
 * numbers of the tracking line. An entry's position in its table is its index, so reordering a
 * unit table would change what DefaultChartUnits and held indexes select. Factors multiply a value
 * in inches or pounds.
 */
#include "plots/ChartUnits.h"

#include "platform/Numbers.h"

#include <array>

namespace {

// The tracking line's numbers: fixed from 0.00001 up, exponents of at least
// two digits with their sign ("1.2346E+05").
constexpr TGeneralNotation kTrackingNotation{-5, 2, true};

constexpr double kNewtonsPerPound = 4.4482216152605;
constexpr double kKilogramsPerPound = 0.45359237;

// For example, 10 in gives 10 * 25.4 = 254 mm, and 18 in gives 18 / 12 = 1.5 ft.
constexpr std::array<TChartUnit, 6> kLengthUnits = {{
    {"Inchesin", "Inches (in)", "in", 1.0},
    {"Feetft", "Feet (ft)", "ft", 1.0 / 12},
    {"Yardsyd", "Yards (yd)", "yd", 1.0 / 36},
    {"Millimetersmm", "Millimeters (mm)", "mm", 25.4},
    {"Centimeterscm", "Centimeters (cm)", "cm", 2.54},
    {"Metersm", "Meters (m)", "m", 0.0254},
}};

constexpr std::array<TChartUnit, 7> kForceUnits = {{
    {"Pounds1", "Pounds (lb)", "lb", 1.0},
    {"Kips1", "Kips (kip)", "Kip", 0.001},
    {"Newtons1", "Newtons (N)", "N", kNewtonsPerPound},
    {"Kilonewtons1", "Kilonewtons (kN)", "kN", kNewtonsPerPound / 1000},
    {"Meganewtons1", "Meganewtons (MN)", "MN", kNewtonsPerPound / 1000000},
    {"Kilogramforce1", "Kilogram-force (kgf)", "kgf", kKilogramsPerPound},
    {"Tons1", "Tons (ton)", "ton", kKilogramsPerPound / 1000},
}};

constexpr std::array<TMarkerItem, 6> kMarkerItems = {{
    {"Mark0", "&Never", 0},
    {"Mark1", "Every &Increment", 1},
    {"Mark2", "Every &2 Increments", 2},
    {"Mark3", "Every &3 Increments", 3},
    {"Mark5", "Every &5 Increments", 5},
    {"Mark10", "Every &10 Increments", 10},
}};

const TChartUnit* UnitAt(std::span<const TChartUnit> units, int index) {
    if (index < 0 || index >= static_cast<int>(units.size()))
        return nullptr;
    return &units[static_cast<std::size_t>(index)];
}

double FactorOf(std::span<const TChartUnit> units, int index) {
    const TChartUnit* unit = UnitAt(units, index);
    return unit ? unit->Factor : 1.0;
}

std::string LabelOf(std::span<const TChartUnit> units, int index) {
    const TChartUnit* unit = UnitAt(units, index);
    return unit ? unit->Label : "";
}

} // namespace

std::span<const TChartUnit> LengthUnits() {
    return kLengthUnits;
}

std::span<const TChartUnit> ForceUnits() {
    return kForceUnits;
}

double GetLengthFactor(int index) {
    return FactorOf(kLengthUnits, index);
}

double GetForceFactor(int index) {
    return FactorOf(kForceUnits, index);
}

std::string GetLengthString(int index) {
    return LabelOf(kLengthUnits, index);
}

std::string GetForceString(int index) {
    return LabelOf(kForceUnits, index);
}

TChartUnits DefaultChartUnits(bool si) {
    // The numbers are table positions for Units1, Units2 and Units3 in turn: {5, 3, 5} picks m, kN
    // and m, and {1, 0, 0} picks ft, lb and in.
    return si ? TChartUnits{5, 3, 5} : TChartUnits{1, 0, 0};
}

std::span<const TMarkerItem> MarkerItems() {
    return kMarkerItems;
}

int MarkersForPiles(int markers, int npiles) {
    // Markers that are switched off stay off, however large the model is.
    if (markers <= 0)
        return markers;
    // The steps run in rising order and only ever widen the spacing: at 1200 piles a spacing of 1
    // goes to 2 and then 5, while 10 stays 10. The limits are exclusive, so exactly 500 piles
    // keeps 1.
    if (npiles > 500 && markers < 2)
        markers = 2;
    if (npiles > 1000 && markers < 5)
        markers = 5;
    if (npiles > 1500 && markers < 10)
        markers = 10;
    return markers;
}

std::string TrackingNumber(double value) {
    return FloatToTextGeneral(value, 5, UserNumberFormat().DecimalSeparator, kTrackingNotation);
}

std::string TrackingText(double x, double y) {
    return "Tracking,  X: " + TrackingNumber(x) + " Y: " + TrackingNumber(y);
}
