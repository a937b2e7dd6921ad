/*
 * Keeps categories of units and converts a value between the units of one category. Sizes within a
 * category share one scale, so a conversion multiplies by one size and divides by another;
 * temperatures go through formulas instead. A category also holds the value to convert and three
 * indices into its unit list, for the base, active and selected unit, which have to be adjusted
 * when a unit is removed. Writing and reading use the same field order, and a catalogue is
 * replaced only after the new one was read completely.
 */
#include "tables/UnitCatalogue.h"

#include "platform/TextFile.h"

namespace {

// Convert recognises the category by this caption alone. Under another caption the same units
// would convert by their sizes, which are all 1 in the start-up catalogue, and the value would
// come back unchanged.
constexpr std::string_view kTemperature = "Temperature";

[[noreturn]] void ListIndexError(int index) {
    throw Exception("List index out of bounds (" + std::to_string(index) + ")");
}

// Temperatures convert by formula, chosen by the first letters of the
// symbols; any other letter on either side gives 1.
double ConvertTemperature(double x, char from, char to) {
    // The scales differ in zero point as well as in degree size, so one factor cannot convert
    // them: 212 F to C is (212 - 32) * 5 / 9 = 100, and 300 K to F is 1.8 * 300 - 459.67 = 80.33.
    const double fiveNinths = 0.5555555555555556;
    switch (from) {
    case 'C':
        switch (to) {
        case 'C':
            return x;
        case 'F':
            return 1.8 * x + 32;
        case 'K':
            return x + 273.15;
        case 'R':
            return 1.8 * x + 491.67;
        }
        break;
    case 'F':
        switch (to) {
        case 'C':
            return (x - 32) * 5 / 9;
        case 'F':
            return x;
        case 'K':
            return (x + 459.67) * fiveNinths;
        case 'R':
            return x + 459.67;
        }
        break;
    case 'K':
        switch (to) {
        case 'C':
            return x - 273.15;
        case 'F':
            return 1.8 * x - 459.67;
        case 'K':
            return x;
        case 'R':
            return 1.8 * x;
        }
        break;
    case 'R':
        switch (to) {
        case 'C':
            return fiveNinths * x - 273.15;
        case 'F':
            return x - 459.67;
        case 'K':
            return fiveNinths * x;
        case 'R':
            return x;
        }
        break;
    }
    return 1;
}

char FirstLetter(const std::string& text) {
    // The null character matches no case in ConvertTemperature, so an empty symbol ends at its
    // fallback result of 1.
    return text.empty() ? '\0' : text[0];
}

// Moves an index of the unit list down when a unit before it is removed.
void FollowRemoval(int& unit, int removed, int countBefore) {
    // With five units, removing unit 0 turns index 3 into 2, the same unit as before. If the unit
    // itself goes, the index stays and names the next one; only for the last unit, 4, does it step
    // back to 3.
    if (unit > removed)
        --unit;
    else if (unit == removed && removed == countBefore - 1 && countBefore > 1)
        unit = countBefore - 2;
}

} // namespace

// --- TUnit ---

TUnit::TUnit(std::string caption, std::string definition, double conversion)
    : fCaption(std::move(caption)), fDefinition(std::move(definition)), fConversion(conversion) {}

TUnit::TUnit(TReader& reader) {
    // The fields are read in statement order, which has to match Write. An initializer list would
    // run in the order the members are declared instead.
    fCaption = reader.ReadString();
    fDefinition = reader.ReadString();
    fConversion = reader.ReadFloat();
    fUserCreated = reader.ReadBoolean();
    fHidden = reader.ReadBoolean();
}

void TUnit::Write(TWriter& writer) const {
    // A change of order or type here needs the same change in the reading constructor, and makes
    // streams written earlier unreadable.
    writer.WriteString(fCaption);
    writer.WriteString(fDefinition);
    writer.WriteFloat(fConversion);
    writer.WriteBoolean(fUserCreated);
    writer.WriteBoolean(fHidden);
}

// --- TCategory ---

TCategory::TCategory(std::string caption) : fCaption(std::move(caption)) {}

TCategory::TCategory(TReader& reader) {
    fCaption = reader.ReadString();
    reader.ReadListBegin();
    while (!reader.EndOfList()) {
        TUnit unit(reader);
        // Compares with the units read so far, so the second of two equal symbols raises. Lookups
        // rely on unique symbols, because IndexOf stops at the first match.
        if (IndexOf(unit.Caption()) >= 0)
            throw eNameError(unit.Caption() + " already exists. A unit's symbol must be unique.");
        fUnits.push_back(std::move(unit));
    }
    reader.ReadListEnd();
    fNumEntry = reader.ReadFloat();
    fBaseUnit = reader.ReadInteger();
    fActiveUnit = reader.ReadInteger();
    fSelectedUnit = reader.ReadInteger();
    fUserCreated = reader.ReadBoolean();
    // The indices can be checked only now that the number of units is known. -1 stands for no
    // unit; with three units, -1 to 2 pass and 3 raises.
    for (int index : {fBaseUnit, fActiveUnit, fSelectedUnit})
        if (index < -1 || index >= UnitsCount())
            throw EReadError("Unit index " + std::to_string(index) + " out of range in category " +
                             fCaption);
}

void TCategory::Write(TWriter& writer) const {
    writer.WriteString(fCaption);
    // The list markers let the reader find the end of the units, as no count is written.
    writer.WriteListBegin();
    for (const TUnit& unit : fUnits)
        unit.Write(writer);
    writer.WriteListEnd();
    writer.WriteFloat(fNumEntry);
    writer.WriteInteger(fBaseUnit);
    writer.WriteInteger(fActiveUnit);
    writer.WriteInteger(fSelectedUnit);
    writer.WriteBoolean(fUserCreated);
}

void TCategory::CheckIndex(int index) const {
    // -1 raises too, so an index that stands for no unit must not be passed to Units.
    if (index < 0 || index >= UnitsCount())
        ListIndexError(index);
}

TUnit& TCategory::Units(int index) {
    CheckIndex(index);
    return fUnits[index];
}

const TUnit& TCategory::Units(int index) const {
    CheckIndex(index);
    return fUnits[index];
}

int TCategory::VisibleUnitsCount() const {
    int count = 0;
    for (const TUnit& unit : fUnits)
        count += unit.Hidden() ? 0 : 1;
    return count;
}

int TCategory::IndexOf(std::string_view symbol) const {
    // The comparison is exact and case-sensitive: "Kb" and "KB" are different units.
    for (int i = 0; i < UnitsCount(); ++i)
        if (fUnits[i].Caption() == symbol)
            return i;
    return -1;
}

void TCategory::AddUnit(std::string caption, std::string definition, double conversion) {
    // Must come before the caption is moved into the new unit, as the message still needs it.
    if (IndexOf(caption) >= 0)
        throw eNameError(caption + " already exists. A unit's symbol must be unique.");
    fUnits.emplace_back(std::move(caption), std::move(definition), conversion);
    // The first unit becomes the base, but its size stays as given; only SetBaseUnit rescales.
    if (fUnits.size() == 1)
        fBaseUnit = 0;
}

void TCategory::RemoveUnit(int index) {
    CheckIndex(index);
    // FollowRemoval needs the count from before the removal to tell whether the last unit went.
    const int countBefore = UnitsCount();
    fUnits.erase(fUnits.begin() + index);
    // No neighbour takes over as base, because its size need not be 1. The remaining sizes keep
    // their scale, so conversions between them give the same results as before.
    if (fBaseUnit == index)
        fBaseUnit = -1;
    else if (fBaseUnit > index)
        --fBaseUnit;
    FollowRemoval(fActiveUnit, index, countBefore);
    FollowRemoval(fSelectedUnit, index, countBefore);
}

void TCategory::ClearUserUnits() {
    // Runs from the end, so that a removal shifts only units already visited.
    for (int i = UnitsCount() - 1; i >= 0; --i)
        if (fUnits[i].UserCreated())
            RemoveUnit(i);
}

void TCategory::SetBaseUnit(int index) {
    if (index != -1) {
        CheckIndex(index);
        // Sizes are restated in terms of the new base. With mm = 1, m = 1000 and km = 1000000,
        // choosing m gives mm = 0.001, m = 1 and km = 1000. The ratios stay the same, and so do
        // the results of Convert, apart from rounding. Index -1 skips this and only clears the
        // base.
        const double size = fUnits[index].Conversion();
        for (int i = 0; i < UnitsCount(); ++i)
            if (i != index)
                fUnits[i].SetConversion(fUnits[i].Conversion() / size);
        fUnits[index].SetConversion(1.0);
    }
    fBaseUnit = index;
}

bool TCategory::SetActiveUnit(std::string_view symbol) {
    // An unknown symbol leaves the active unit as it was and is reported by the result false.
    const int index = IndexOf(symbol);
    if (index >= 0)
        fActiveUnit = index;
    return index >= 0;
}

bool TCategory::SetSelectedUnit(std::string_view symbol) {
    const int index = IndexOf(symbol);
    if (index >= 0)
        fSelectedUnit = index;
    return index >= 0;
}

double TCategory::Convert(int targetIndex) const {
    // fNumEntry is a value in the active unit. If no unit is active, the index is -1 and Units
    // raises.
    const TUnit& from = Units(fActiveUnit);
    const TUnit& to = Units(targetIndex);
    if (fCaption == kTemperature)
        return ConvertTemperature(fNumEntry, FirstLetter(from.Caption()),
                                  FirstLetter(to.Caption()));
    // With m as base, 5 km in mi is 5 * 1000 / 1609.344, about 3.107. The base unit itself is not
    // needed, only that both sizes are on the same scale.
    return fNumEntry * from.Conversion() / to.Conversion();
}

// --- TCategories ---

void TCategories::CheckIndex(int index) const {
    if (index < 0 || index >= CategoriesCount())
        throw Exception(std::to_string(index) + " Out of Range 0-" +
                        std::to_string(CategoriesCount()));
}

TCategory& TCategories::Categories(int index) {
    CheckIndex(index);
    return fCategories[index];
}

const TCategory& TCategories::Categories(int index) const {
    CheckIndex(index);
    return fCategories[index];
}

void TCategories::CheckNewCaption(const std::string& caption) const {
    // Captions are compared exactly, so two that differ only in case can stand side by side.
    for (const TCategory& category : fCategories)
        if (category.Caption() == caption)
            throw eNameError(caption + " already exists.");
}

TCategory& TCategories::AddCategory(std::string caption) {
    // Checked before anything is added, so a duplicate leaves the catalogue unchanged.
    CheckNewCaption(caption);
    return fCategories.emplace_back(std::move(caption));
}

void TCategories::RemoveCategory(int index) {
    CheckIndex(index);
    fCategories.erase(fCategories.begin() + index);
}

void TCategories::ClearUserCategories() {
    for (int i = CategoriesCount() - 1; i >= 0; --i)
        if (fCategories[i].UserCreated())
            RemoveCategory(i);
}

int TCategories::InCategory(std::string_view symbol) const {
    // Symbols are unique only within a category; if several categories have this one, the first in
    // list order wins.
    for (int i = 0; i < CategoriesCount(); ++i)
        if (fCategories[i].IndexOf(symbol) >= 0)
            return i;
    return -1;
}

bool TCategories::Modified() const {
    // Worked out from the units at each call, with no stored flag to maintain; the categories' own
    // UserCreated mark is not looked at.
    for (const TCategory& category : fCategories)
        for (int i = 0; i < category.UnitsCount(); ++i)
            if (category.Units(i).UserCreated())
                return true;
    return false;
}

void TCategories::Write(TWriter& writer) const {
    writer.WriteBoolean(fLastUsed);
    writer.WriteString(fCaption);
    writer.WriteListBegin();
    for (const TCategory& category : fCategories)
        category.Write(writer);
    writer.WriteListEnd();
}

void TCategories::Read(TReader& reader) {
    // Everything is read into a local catalogue first, so an exception halfway leaves this one as
    // it was.
    TCategories read;
    read.fLastUsed = reader.ReadBoolean();
    read.fCaption = reader.ReadString();
    reader.ReadListBegin();
    while (!reader.EndOfList()) {
        TCategory category(reader);
        // Categories from a stream bypass AddCategory, so the check for a duplicate caption has to
        // be repeated here.
        read.CheckNewCaption(category.Caption());
        read.fCategories.push_back(std::move(category));
    }
    reader.ReadListEnd();
    *this = std::move(read);
}

void TCategories::Write(const std::string& fileName) const {
    // The catalogue is serialised in memory first; the file is touched only when all bytes are
    // there.
    TWriter writer;
    Write(writer);
    const auto& bytes = writer.Bytes();
    WriteFileBytesAtomically(fileName, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

void TCategories::Read(const std::string& fileName) {
    const std::string bytes = ReadFileBytes(fileName);
    TReader reader({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    try {
        // A second local catalogue is needed because the check for trailing data comes after the
        // stream is read: bytes left over must raise before the current contents are replaced.
        TCategories read;
        read.Read(reader);
        if (!reader.AtEnd())
            throw EReadError("Stream error at byte " + std::to_string(reader.Position()) +
                             ": data after the end of the catalogue");
        *this = std::move(read);
    } catch (const EReadError& e) {
        // Adds the file name to the message. ReadFileBytes stands outside the try block, so its
        // errors pass through without this prefix.
        throw EReadError(fileName + ": " + e.Message());
    }
}

// --- Start-up catalogue ---

namespace {

// Size is relative to whichever entry of the same list has size 1; AddCategory rescales it to the
// chosen base.
struct TUnitSpec {
    const char* Caption;
    const char* Definition;
    double Size;
};

// Adds the units with their sizes as given, makes `base` the base, active and
// selected unit, then drops the placeholder the start-up code adds first to
// some categories.
void AddCategory(TCategories& catalogue, const char* caption, std::vector<TUnitSpec> units,
                 const char* base, const char* placeholder = nullptr) {
    TCategory& category = catalogue.AddCategory(caption);
    for (const TUnitSpec& unit : units)
        category.AddUnit(unit.Caption, unit.Definition, unit.Size);
    // All units must be in the list before the base is looked up and set, since SetBaseUnit
    // rescales just the units present. The base must be one of the symbols given.
    const int baseIndex = category.IndexOf(base);
    category.SetBaseUnit(baseIndex);
    category.SetActiveUnit(baseIndex);
    category.SetSelectedUnit(baseIndex);
    // Removal comes last and relies on RemoveUnit to correct the indices: in "Time", "s" stands at
    // 3 behind the placeholder and ends up at 2 as base, active and selected unit.
    if (placeholder)
        category.RemoveUnit(category.IndexOf(placeholder));
}

} // namespace

TCategories StartupUnitCatalogue() {
    TCategories catalogue;
    // Given in millimeters and rescaled to meters: "in" goes from 25.4 to 0.0254.
    AddCategory(catalogue, "Length",
                {{"mm", "millimeters", 1},
                 {"cm", "centimeters", 10},
                 {"m", "meters", 1000},
                 {"km", "kilometers", 1000000},
                 {"in", "inches", 25.4},
                 {"ft", "feet", 304.8},
                 {"yd", "yards", 914.4},
                 {"f", "fathoms", 1828.8},
                 {"mi", "miles, statute", 1609344},
                 {"nmi", "nautical miles, U.S.", 1852000},
                 {"league", "leagues, statute", 4828032},
                 {"au", "astronomical units", 1.4959789e14}},
                "m");
    // A year counts 365.25 days of 86400 seconds, and a month is a twelfth of that, 2629800
    // seconds.
    AddCategory(catalogue, "Time",
                {{"PH s", "seconds", 1},
                 {"ns", "nanoseconds", 1e-9},
                 {"ms", "milliseconds", 0.001},
                 {"s", "seconds", 1},
                 {"mn", "minutes", 60},
                 {"hr", "hours", 3600},
                 {"day", "days", 86400},
                 {"wk", "weeks", 604800},
                 {"mth", "months", 2629800},
                 {"yr", "years", 3.15576e7},
                 {"dec", "decades", 3.15576e8},
                 {"cen", "centuries", 3.15576e9},
                 {"mnm", "millenia", 3.15576e10},
                 {"eon", "eons", 3.15576e16}},
                "s", "PH s");
    // The gram-based units stand for weights under standard gravity, so "kg" is 9.80665 newtons.
    AddCategory(catalogue, "Force",
                {{"N", "newtons", 1},
                 {"kN", "kilonewtons", 1000},
                 {"amu", "atomic mass units", 1.6284334591e-26},
                 {"mg", "milligrams", 9.80665e-6},
                 {"g", "grams force", 0.00980665},
                 {"kg", "kilograms force", 9.80665},
                 {"tn", "metric tons", 9806.65},
                 {"oz", "ounces force", 0.27801670371042364},
                 {"lb", "pounds force", 4.448267259366778},
                 {"kip", "kilopounds", 4448.2672593667785},
                 {"ton", "U.S. Tons force, short", 8896.534518733557}},
                "N");
    // The sizes are not used while the caption is "Temperature"; the first letter of each symbol
    // picks the formula, so these letters must stay.
    AddCategory(
        catalogue, "Temperature",
        {{"C", "Celsius", 1}, {"F", "Fahrenheit", 1}, {"K", "Kelvin", 1}, {"R", "Rankine", 1}},
        "C");
    // Given in revolutions and rescaled to degrees: "rev" becomes 1 / 0.002777777777777778 = 360
    // and "quad" becomes 90.
    AddCategory(catalogue, "Angle",
                {{"PH rev", "place holder", 1},
                 {"rad", "radians", 0.15915494309189535},
                 {"sec", "seconds", 7.716049382716049e-7},
                 {"min", "minutes", 0.000046296296296296294},
                 {"gr", "grades", 0.0025},
                 {"deg", "degrees", 0.002777777777777778},
                 {"quad", "quadrants", 0.25},
                 {"rev", "revolutions", 1}},
                "deg", "PH rev");
    // Prefixes step by 1024, not 1000. Rescaled to bytes, "b" becomes 0.125 and "KB" 1024.
    AddCategory(catalogue, "Computer Bits",
                {{"b", "bits", 1},
                 {"Kb", "kilobits", 1024},
                 {"Mb", "megabits", 1048576},
                 {"Gb", "gigabits", 1073741824},
                 {"Tb", "terabits", 1099511627776},
                 {"B", "bytes", 8},
                 {"KB", "kilobytes", 8192},
                 {"MB", "megabytes", 8388608},
                 {"GB", "gigabytes", 8589934592},
                 {"TB", "terabytes", 8796093022208}},
                "B");
    return catalogue;
}

TCategories& UnitCatalogue() {
    // Built at the first call and shared from then on: a change made through the reference is seen
    // by every later caller.
    static TCategories catalogue = StartupUnitCatalogue();
    return catalogue;
}
