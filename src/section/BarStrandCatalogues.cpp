/*
 * Answers questions about bar and strand sizes by position: name, diameter, area, strength and
 * modulus, in the unit system the caller asks for. The data sit in fixed tables, apart from the
 * plain round bars, whose diameters, names and areas are worked out from the position. A lookup
 * checks its position first, finds the row, and converts only when the row is held in other units
 * than those wanted. CFCC strands bypass that conversion because their rows carry values for both
 * systems. The name lists are built once, on first use, and handed out by reference.
 */
#include "section/BarStrandCatalogues.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kMmPerInch = 25.4;
constexpr double kMm2PerSquareInch = 645.16; // 25.4 x 25.4

const std::string kUserDefined = "User-Defined";
const std::string kNone;

// A named bar: each value held in inches or in millimetres.
struct TNamedBar {
    const char* ComboName;
    const char* EditorName; // nullptr: the combo name
    double Diameter;
    // Kept apart from the flag of the area because a row can mix units: JD 6 holds a diameter of
    // 0.25 in and an area of 31.67 mm^2.
    bool DiameterInInches;
    double Area;
    bool AreaInInches;
};

// Positions 1 to 57; the plain round bars follow.
constexpr TNamedBar kNamedBars[] = {
    {"#3", "US Std. #3", 0.375, true, 0.11, true},
    {"#4", "US Std. #4", 0.5, true, 0.20, true},
    {"#5", "US Std. #5", 0.625, true, 0.31, true},
    {"#6", "US Std. #6", 0.75, true, 0.44, true},
    {"#7", "US Std. #7", 0.875, true, 0.60, true},
    {"#8", "US Std. #8", 1.0, true, 0.79, true},
    {"#9", "US Std. #9", 1.128, true, 1.00, true},
    {"#10", "US Std. #10", 1.27, true, 1.27, true},
    {"#11", "US Std. #11", 1.41, true, 1.56, true},
    {"#14", "US Std. #14", 1.693, true, 2.25, true},
    {"#18", "US Std. #18", 2.257, true, 4.00, true},
    {"#10M", "Can.Std. 10M", 11.3, false, 100, false},
    {"#15M", "Can.Std. 15M", 16.0, false, 200, false},
    {"#20M", "Can.Std. 20M", 19.5, false, 300, false},
    {"#25M", "Can.Std. 25M", 25.2, false, 500, false},
    {"#30M", "Can.Std. 30M", 29.9, false, 700, false},
    {"#35M", "Can.Std. 35M", 35.7, false, 1000, false},
    {"#45M", "Can.Std. 45M", 43.7, false, 1500, false},
    {"#55M", "Can.Std. 55M", 56.4, false, 2500, false},
    {"Euro 6 mm", nullptr, 6, false, 28, false},
    {"Euro 8 mm", nullptr, 8, false, 50, false},
    {"Euro 10 mm", nullptr, 10, false, 79, false},
    {"Euro 12 mm", nullptr, 12, false, 113, false},
    {"Euro 14 mm", nullptr, 14, false, 154, false},
    {"Euro 16 mm", nullptr, 16, false, 201, false},
    {"Euro 20 mm", nullptr, 20, false, 314, false},
    {"Euro 25 mm", nullptr, 25, false, 491, false},
    {"Euro 32 mm", nullptr, 32, false, 804, false},
    {"Euro 40 mm", nullptr, 40, false, 1256, false},
    {"JD 6", nullptr, 0.25, true, 31.67, false},
    {"JD 8", nullptr, 8, false, 50, false},
    {"JD 10", nullptr, 9.53, false, 71.33, false},
    {"JD 13", nullptr, 0.5, true, 126.7, false},
    {"JD 16", nullptr, 15.9, false, 198.6, false},
    {"JD 19", nullptr, 19.1, false, 286.5, false},
    {"JD 22", nullptr, 22.2, false, 387.1, false},
    {"JD 25", nullptr, 1.0, true, 506.7, false},
    {"JD 29", nullptr, 28.6, false, 642.4, false},
    {"JD 32", nullptr, 31.8, false, 794.2, false},
    {"JD 35", nullptr, 34.9, false, 956.6, false},
    {"JD 38", nullptr, 38.2, false, 1140, false},
    {"JD 41", nullptr, 41.3, false, 1340, false},
    {"AS12", nullptr, 12, false, 113, false},
    {"AS16", nullptr, 16, false, 201, false},
    {"AS20", nullptr, 20, false, 314, false},
    {"AS24", nullptr, 24, false, 452, false},
    {"AS28", nullptr, 28, false, 616, false},
    {"AS32", nullptr, 32, false, 804, false},
    {"AS36", nullptr, 36, false, 1020, false},
    {"NZ6", nullptr, 6, false, 28.3, false},
    {"NZ10", nullptr, 10, false, 78.5, false},
    {"NZ12", nullptr, 12, false, 113, false},
    {"NZ16", nullptr, 16, false, 201, false},
    {"NZ20", nullptr, 20, false, 314, false},
    {"NZ25", nullptr, 25, false, 491, false},
    {"NZ32", nullptr, 32, false, 804, false},
    {"NZ40", nullptr, 40, false, 1260, false},
};
constexpr int kNamedBarCount = static_cast<int>(std::size(kNamedBars));
// A further row would take over position 58 and hide the 3 mm bar, since RoundBarMm works with
// fixed position numbers; the build stops instead.
static_assert(kNamedBarCount == 57);

// Diameters in millimetres of the plain round bars, positions 58 to 148.
double RoundBarMm(int index) {
    // Each inch size takes a position between whole millimetres, so the offset grows by one after
    // it: 118 gives 118 - 55 = 63, 119 is 63.5, and 120 gives 120 - 56 = 64. The tests run in
    // ascending order, and each relies on the earlier ones having returned.
    if (index <= 118)
        return index - 55; // 3 to 63 mm
    if (index == 119)
        return 63.5;
    if (index <= 132)
        return index - 56; // 64 to 76 mm
    if (index == 133)
        return 76.2;
    if (index <= 145)
        return index - 57; // 77 to 88 mm
    if (index == 146)
        return 88.9;
    return index - 58; // 89 and 90 mm
}

// The inch sizes are spelled out because the default branch cuts the diameter to a whole number:
// position 119 would read "63 mm", the name position 118 already has.
std::string RoundBarName(int index) {
    switch (index) {
    case 119:
        return "63.5 mm (2.5 in.)";
    case 133:
        return "76.2 mm (3.0 in.)";
    case 146:
        return "88.9 mm (3.5 in.)";
    default:
        return std::to_string(static_cast<int>(RoundBarMm(index))) + " mm";
    }
}

struct TBarNames {
    std::array<std::string, BarSizeCount> Combo, Editor;
};

// Fills both lists on the first call and keeps them for the rest of the program, which is what
// lets BarComboName and BarEditorName return references into them.
const TBarNames& BarNames() {
    static const TBarNames names = [] {
        TBarNames n;
        n.Combo[0] = n.Editor[0] = kUserDefined;
        for (int i = 1; i < BarSizeCount; ++i) {
            if (i <= kNamedBarCount) {
                const TNamedBar& bar = kNamedBars[i - 1];
                n.Combo[i] = bar.ComboName;
                n.Editor[i] = bar.EditorName ? bar.EditorName : bar.ComboName;
            } else {
                n.Combo[i] = n.Editor[i] = RoundBarName(i);
            }
        }
        return n;
    }();
    return names;
}

bool IsCatalogueBar(int index) {
    return index >= 1 && index < BarSizeCount;
}

// Converts only when the held unit differs from the wanted one, so a value comes back exactly as
// tabulated in its own system. With kodeunits 2, 0.5 in gives 0.5 x 25.4 = 12.7 mm; with 1, 25 mm
// gives 25 / 25.4, about 0.984 in. A kodeunits other than 2 counts as English.
double Length(double value, bool inInches, int kodeunits) {
    if (inInches)
        return kodeunits == 2 ? value * kMmPerInch : value;
    return kodeunits == 2 ? value : value / kMmPerInch;
}

double Area(double value, bool inInches, int kodeunits) {
    if (inInches)
        return kodeunits == 2 ? value * kMm2PerSquareInch : value;
    return kodeunits == 2 ? value : value / kMm2PerSquareInch;
}

// ---- Strands ----

struct TStrandSize {
    const char* Name;
    double Diameter; // in
    double Area;     // in^2
};

// Size n is row n - 1 in this and the following strand lists, so a new size can only go at the end
// without shifting stored sizes.
const std::vector<TStrandSize> kGrade250 = {
    {"5/16\" 3-wire", 0.34, 0.058},   {"1/4\" 7-wire", 0.25, 0.036},
    {"5/16\" 7-wire", 0.3125, 0.058}, {"3/8\" 7-wire", 0.375, 0.080},
    {"7/16\" 7-wire", 0.4375, 0.108}, {"1/2\" 7-wire", 0.5, 0.144},
    {"0.6\" 7-wire", 0.6, 0.216}};
const std::vector<TStrandSize> kGrade270 = {
    {"5/16\" 3-wire", 0.34, 0.058},   {"3/8\" 7-wire", 0.375, 0.085},
    {"7/16\" 7-wire", 0.4375, 0.115}, {"1/2\" 7-wire", 0.5, 0.153},
    {"1/2\" 7-w spe", 0.5, 0.167},    {"9/16\" 7-wire", 0.5625, 0.192},
    {"0.6\" 7-wire", 0.6, 0.217},     {"0.7\" 7-wire", 0.7, 0.294}};
const std::vector<TStrandSize> kGrade300 = {{"3/8\" 7-wire", 0.375, 0.085},
                                            {"7/16\" 7-wire", 0.438, 0.115},
                                            {"1/2\" 7-wire", 0.5, 0.153},
                                            {"1/2\" super", 0.5, 0.167},
                                            {"0.6\" 7-wire", 0.6, 0.217}};
const std::vector<TStrandSize> kSmooth = {
    {"3/4\" smooth", 0.75, 0.442},   {"7/8\" smooth", 0.875, 0.601},
    {"1\" smooth", 1.0, 0.785},      {"1 1/8 smooth", 1.125, 0.994},
    {"1 1/4\" smooth", 1.25, 1.227}, {"1 3/8\" smooth", 1.375, 1.485}};
const std::vector<TStrandSize> kDeformed150 = {{"1\" def bar", 1.0, 0.85},
                                               {"1 1/4\" def bar", 1.25, 1.25}};
const std::vector<TStrandSize> kDeformed157 = {{"5/8\" def bar", 0.625, 0.28}};
const std::vector<TStrandSize> kDeformed160 = {
    {"1\" def bar", 1.0, 0.85}, {"1 1/4\" def bar", 1.25, 1.25}, {"1 3/8\" def bar", 1.375, 1.58}};

// CFCC strands carry their own values for each unit system.
struct TCFCCSize {
    const char* Name;
    // The English and SI columns are separate nominal values, not conversions of each other: U 5.0
    // has 0.2 in, which would convert to 5.08 mm, against 5.0 mm in the SI column.
    double DiameterIn, AreaIn2, FuPsi;
    double DiameterMm, AreaMm2, FuKPa;
};
// CFCCModulus selects by position in this list: sizes 2 to 6 are the 1x7 rows, 7 to 9 the 1x19
// rows, and 10 and 11 the 1x37 rows, each of these two with its own modulus. The list and that
// method have to be kept in step.
const std::vector<TCFCCSize> kCFCC = {
    {"U 5.0", 0.2, 0.02356, 362596, 5.0, 15.2, 2500000},
    {"1x7 7.5", 0.3, 0.048205, 354435, 7.5, 31.1, 2443730},
    {"1x7 10.5", 0.4, 0.08959, 353813, 10.5, 57.8, 2439446},
    {"1x7 12.5", 0.5, 0.1178, 351146, 12.5, 76.0, 2421053},
    {"1x7 15.2", 0.6, 0.17918, 338758, 15.2, 115.6, 2335640},
    {"1x7 17.2", 0.7, 0.234205, 335959, 17.2, 151.1, 2316347},
    {"1x19 20.5", 0.8, 0.319611, 222270, 20.5, 206.2, 1532493},
    {"1x19 25.5", 1.0, 0.472286, 222294, 25.5, 304.7, 1532655},
    {"1x19 28.5", 1.1, 0.621551, 214845, 28.5, 401.0, 1481297},
    {"1x37 35.5", 1.4, 0.916362, 206322, 35.5, 591.2, 1422530},
    {"1x37 40.0", 1.6, 1.237987, 217912, 40.0, 798.7, 1502441},
};

struct TStrandType {
    const char* Name;
    double FuPsi; // 0 for the user-defined type and for CFCC, whose sizes carry it
    const std::vector<TStrandSize>* Sizes;
};
// The row number is the type number, so the CFCC row has to stay at CFCCStrandType. Each type
// needs a row: one left out would have a null Name, from which StrandTypeName could not build a
// string.
const TStrandType kStrandTypes[StrandTypeCount] = {
    {"User-Defined", 0, nullptr},
    {"Gr. 250 Lo-Lax", 250000, &kGrade250},
    {"Gr. 270 Lo-Lax", 270000, &kGrade270},
    {"Gr. 300 Lo-Lax", 300000, &kGrade300},
    {"Smooth 145", 145000, &kSmooth},
    {"Smooth 160", 160000, &kSmooth},
    {"Deformed 150", 150000, &kDeformed150},
    {"Deformed 157", 157000, &kDeformed157},
    {"Deformed 160", 160000, &kDeformed160},
    {"CFCC", 0, nullptr},
};

bool IsStrandType(int type) {
    return type >= 0 && type < StrandTypeCount;
}

// A size of types 1 to 8; nullptr for size 0 and beyond the list.
const TStrandSize* SteelStrandSize(int type, int size) {
    // The null test covers types 0 and 9, which pass the range test but have no steel list. It has
    // to come after IsStrandType, which keeps the index inside the table.
    if (!IsStrandType(type) || !kStrandTypes[type].Sizes || size < 1)
        return nullptr;
    const std::vector<TStrandSize>& sizes = *kStrandTypes[type].Sizes;
    return size <= static_cast<int>(sizes.size()) ? &sizes[size - 1] : nullptr;
}

const TCFCCSize* CFCCSize(int type, int size) {
    if (type != CFCCStrandType || size < 1 || size > static_cast<int>(kCFCC.size()))
        return nullptr;
    return &kCFCC[size - 1];
}

// Takes psi and applies kips to English units only: 270,000 psi stays 270,000 or, with kips,
// becomes 270; in SI units it gives about 1,861,585 kN/m^2 whatever kips says.
double Stress(double psi, int kodeunits, bool kips) {
    if (kodeunits == 2)
        return psi * KPaPerPsi;
    return kips ? psi / 1000 : psi;
}

} // namespace

const std::string& BarComboName(int index) {
    return index >= 0 && index < BarSizeCount ? BarNames().Combo[index] : kNone;
}

const std::string& BarEditorName(int index) {
    return index >= 0 && index < BarSizeCount ? BarNames().Editor[index] : kNone;
}

double CatalogueBarDiameter(int index, int kodeunits) {
    if (!IsCatalogueBar(index))
        return 0;
    if (index <= kNamedBarCount) {
        const TNamedBar& bar = kNamedBars[index - 1];
        return Length(bar.Diameter, bar.DiameterInInches, kodeunits);
    }
    return Length(RoundBarMm(index), false, kodeunits);
}

double CatalogueBarArea(int index, int kodeunits) {
    if (!IsCatalogueBar(index))
        return 0;
    // Named bars have tabulated nominal areas, which need not equal the circle of their diameter:
    // Euro 10 mm gives 79 mm^2, while the plain 10 mm bar at position 65 gives 78.54 mm^2.
    if (index <= kNamedBarCount) {
        const TNamedBar& bar = kNamedBars[index - 1];
        return Area(bar.Area, bar.AreaInInches, kodeunits);
    }
    // The circle of the diameter in the model's units.
    const double d = CatalogueBarDiameter(index, kodeunits);
    return kPi * d * d / 4;
}

const std::string& StrandTypeName(int type) {
    static const std::array<std::string, StrandTypeCount> names = [] {
        std::array<std::string, StrandTypeCount> n;
        for (int t = 0; t < StrandTypeCount; ++t)
            n[t] = kStrandTypes[t].Name;
        return n;
    }();
    return IsStrandType(type) ? names[type] : kNone;
}

int StrandSizeCount(int type) {
    if (type == CFCCStrandType)
        return 1 + static_cast<int>(kCFCC.size());
    if (!IsStrandType(type) || !kStrandTypes[type].Sizes)
        return 1;
    return 1 + static_cast<int>(kStrandTypes[type].Sizes->size());
}

const std::string& StrandSizeName(int type, int size) {
    static const std::array<std::vector<std::string>, StrandTypeCount> names = [] {
        std::array<std::vector<std::string>, StrandTypeCount> n;
        for (int t = 0; t < StrandTypeCount; ++t) {
            n[t].push_back(kUserDefined);
            if (t == CFCCStrandType)
                for (const TCFCCSize& s : kCFCC)
                    n[t].push_back(s.Name);
            else if (kStrandTypes[t].Sizes)
                for (const TStrandSize& s : *kStrandTypes[t].Sizes)
                    n[t].push_back(s.Name);
        }
        return n;
    }();
    // The type is tested first because names[type] must not be reached with a type outside the
    // array. Size 0 still reads "User-Defined" for an unknown type, in line with StrandSizeCount,
    // which reports one size there.
    if (!IsStrandType(type) || size < 0 || size >= static_cast<int>(names[type].size()))
        return size == 0 ? kUserDefined : kNone;
    return names[type][size];
}

std::vector<std::string> StrandSizeNames(int type) {
    std::vector<std::string> names;
    for (int size = 0; size < StrandSizeCount(type); ++size)
        names.push_back(StrandSizeName(type, size));
    return names;
}

// At most one of the two lookups finds a row, since CFCC has no steel list and CFCCSize refuses
// other types. Gr. 270 size 4 is the 1/2" strand: 0.5 in, or 12.7 mm with kodeunits 2.
double CatalogueStrandDiameter(int type, int size, int kodeunits) {
    if (const TCFCCSize* s = CFCCSize(type, size))
        return kodeunits == 2 ? s->DiameterMm : s->DiameterIn;
    if (const TStrandSize* s = SteelStrandSize(type, size))
        return Length(s->Diameter, true, kodeunits);
    return 0;
}

double CatalogueStrandArea(int type, int size, int kodeunits) {
    if (const TCFCCSize* s = CFCCSize(type, size))
        return kodeunits == 2 ? s->AreaMm2 : s->AreaIn2;
    if (const TStrandSize* s = SteelStrandSize(type, size))
        return Area(s->Area, true, kodeunits);
    return 0;
}

double CatalogueStrandFu(int type, int size, int kodeunits, bool kips) {
    if (type == CFCCStrandType) {
        const TCFCCSize* s = CFCCSize(type, size);
        if (!s)
            return 0;
        return kodeunits == 2 ? s->FuKPa : (kips ? s->FuPsi / 1000 : s->FuPsi);
    }
    if (!IsStrandType(type))
        return 0;
    // Steel strength belongs to the type, so the size is not looked at, and a user-defined size of
    // a known type still gets a strength. Type 0 gives 0 through its table entry.
    return Stress(kStrandTypes[type].FuPsi, kodeunits, kips);
}

double CatalogueStrandModulus(int type, int size, int kodeunits, bool kips) {
    if (type == CFCCStrandType) {
        const TCFCCModulus modulus = CFCCModulus(size);
        return kodeunits == 2 ? modulus.SI : (kips ? modulus.English / 1000 : modulus.English);
    }
    // Not IsStrandType, because that accepts type 0, which has to give 0 here.
    if (type < 1 || type >= StrandTypeCount)
        return 0;
    return Stress(StrandModulusPsi, kodeunits, kips);
}

TCFCCModulus CFCCModulus(int size) {
    if (size >= 2 && size <= 6)
        return {22480960, 155000000};
    if (size >= 7 && size <= 9)
        return {19870260, 137000000};
    if (size == 10)
        return {18419880, 127000000};
    if (size == 11)
        return {21030570, 145000000};
    return {24221420, 167000000}; // sizes 0 and 1, and sizes the table does not know
}

// A negative area (a typing slip) gives no diameter rather than NaN.
double GetDiamFromArea(double area) {
    // Reverses pi d^2 / 4: an area of 100 gives the square root of 127.32, about 11.28, in the
    // length unit that belongs to the area.
    return std::sqrt(std::max(area, 0.0) / kPi * 4);
}
