/*
 * Checks the catalogue of unit categories: its startup contents, conversions, name and range
 * errors, index upkeep on removal, and its file form. A category holds units whose size is given
 * relative to a base unit, plus indexes for the base, active and selected unit. Conversion goes
 * from the active unit, applied to the entered number, to a unit chosen by index. Tests edit their
 * own copies of the startup catalogue, so they do not affect one another.
 */
#include "tables/UnitCatalogue.h"

#include "support/TempDir.h"

#include "platform/TextFile.h"

#include <gtest/gtest.h>

namespace {

// The reference points into the catalogue passed in and is good only as long as that lives. An
// unknown caption throws, so a misspelt name in a test cannot go unnoticed.
const TCategory& Category(const TCategories& catalogue, const char* caption) {
    for (int i = 0; i < catalogue.CategoriesCount(); ++i)
        if (catalogue.Categories(i).Caption() == caption)
            return catalogue.Categories(i);
    throw std::runtime_error(std::string("no category ") + caption);
}

double Convert(const char* category, const char* from, const char* to, double value) {
    // Copied within the same statement, which keeps the category valid even when the catalogue is
    // a temporary, and leaves the source unedited.
    TCategory copy = Category(StartupUnitCatalogue(), category);
    // An EXPECT rather than an ASSERT, because the fatal form can only be used in functions
    // returning void.
    EXPECT_TRUE(copy.SetActiveUnit(std::string_view(from)));
    copy.SetNumEntry(value);
    return copy.Convert(copy.IndexOf(to));
}

TEST(UnitCatalogue, StartupCatalogueHoldsSizesInBaseUnits) {
    const TCategories catalogue = StartupUnitCatalogue();
    ASSERT_EQ(catalogue.CategoriesCount(), 6);
    struct Case {
        const char* category;
        const char* base;
        int units;
        const char* unit;
        double size;
    };
    // The size is the number of base units in one unit: an inch is 0.0254 m and a bit 0.125 B.
    // Kelvin has size 1 like Celsius, so the size does not carry the offset between them.
    const Case cases[] = {
        {"Length", "m", 12, "in", 0.0254}, {"Time", "s", 13, "hr", 3600},
        {"Force", "N", 11, "kN", 1000},    {"Temperature", "C", 4, "K", 1},
        {"Angle", "deg", 7, "rev", 360},   {"Computer Bits", "B", 10, "b", 0.125},
    };
    for (const Case& c : cases) {
        const TCategory& category = Category(catalogue, c.category);
        EXPECT_EQ(category.UnitsCount(), c.units) << c.category;
        EXPECT_EQ(category.VisibleUnitsCount(), c.units);
        // Fatal, because the index is used for lookups right below and -1 stands for no base unit.
        ASSERT_GE(category.BaseUnit(), 0);
        EXPECT_EQ(category.Units(category.BaseUnit()).Caption(), c.base);
        EXPECT_EQ(category.Units(category.BaseUnit()).Conversion(), 1.0);
        EXPECT_EQ(category.ActiveUnit(), category.BaseUnit());
        EXPECT_EQ(category.SelectedUnit(), category.BaseUnit());
        EXPECT_DOUBLE_EQ(category.Units(category.IndexOf(c.unit)).Conversion(), c.size);
        EXPECT_EQ(category.NumEntry(), 1.0);
    }
    // The placeholders are gone again.
    EXPECT_EQ(Category(catalogue, "Time").Units(0).Caption(), "ns");
    EXPECT_EQ(Category(catalogue, "Angle").Units(0).Caption(), "rad");
    EXPECT_TRUE(catalogue.Modified());
}

TEST(UnitCatalogue, Conversions) {
    // Temperatures need an offset as well as a factor: 100 C gives 100 * 9 / 5 + 32 = 212 F, while
    // 180 R gives 180 * 5 / 9 = 100 K.
    EXPECT_DOUBLE_EQ(Convert("Temperature", "C", "F", 100), 212);
    EXPECT_DOUBLE_EQ(Convert("Temperature", "K", "C", 0), -273.15);
    EXPECT_DOUBLE_EQ(Convert("Temperature", "F", "C", 212), 100);
    EXPECT_DOUBLE_EQ(Convert("Temperature", "R", "K", 180), 100);
    EXPECT_NEAR(Convert("Length", "ft", "in", 1), 12, 1e-12);
    EXPECT_NEAR(Convert("Length", "mi", "km", 1), 1.609344, 1e-12);
    EXPECT_NEAR(Convert("Angle", "rev", "rad", 1), 6.283185307179586, 1e-12);
    // One KB is 1024 B, and 1024 / 0.125 gives 8192 bits.
    EXPECT_NEAR(Convert("Computer Bits", "KB", "b", 1), 8192, 1e-9);

    // A temperature unit whose symbol starts with another letter converts to 1.
    TCategory temperature = Category(StartupUnitCatalogue(), "Temperature");
    temperature.AddUnit("De", "Delisle", 1);
    temperature.SetNumEntry(50);
    // The entered 50 has no influence on this result.
    EXPECT_EQ(temperature.Convert(temperature.IndexOf("De")), 1);
    temperature.SetSelectedUnit(std::string_view("F"));
    // The active unit is still the base unit C, so 50 * 9 / 5 + 32 gives 122.
    EXPECT_DOUBLE_EQ(temperature.ConvertToSelected(), 122);
}

TEST(UnitCatalogue, DuplicateCaptionsAreRefused) {
    TCategories catalogue = StartupUnitCatalogue();
    TCategory& length = catalogue.Categories(0);
    try {
        length.AddUnit("m", "metres again", 1);
        // Without this line a call that throws nothing would pass the test.
        FAIL() << "no error";
    } catch (const eNameError& e) {
        EXPECT_EQ(e.Message(), "m already exists. A unit's symbol must be unique.");
    }
    // The refusal comes before the unit is stored, so the count is unchanged.
    EXPECT_EQ(length.UnitsCount(), 12);
    try {
        catalogue.AddCategory("Length");
        FAIL() << "no error";
    } catch (const eNameError& e) {
        EXPECT_EQ(e.Message(), "Length already exists.");
    }
    EXPECT_EQ(catalogue.CategoriesCount(), 6);
}

TEST(UnitCatalogue, LookupsAndRanges) {
    TCategories catalogue = StartupUnitCatalogue();
    EXPECT_EQ(catalogue.InCategory("kip"), 2);
    EXPECT_EQ(catalogue.InCategory("xyz"), -1);
    // An unknown symbol is reported by the return value, whereas a bad index throws.
    EXPECT_FALSE(catalogue.Categories(0).SetActiveUnit(std::string_view("xyz")));
    try {
        // Six categories have indexes 0 to 5, so 6 is the first one refused.
        catalogue.Categories(6);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "6 Out of Range 0-6");
    }
    EXPECT_THROW(catalogue.Categories(-1), Exception);
    EXPECT_THROW(catalogue.Categories(0).Units(12), Exception);
    EXPECT_THROW(catalogue.Categories(0).Convert(-1), Exception);
}

TEST(UnitCatalogue, RemovingUnitsMovesTheIndices) {
    TCategory category("Sample");
    for (const char* symbol : {"a", "b", "c", "d"})
        category.AddUnit(symbol, symbol, 1);
    // The first unit added became the base unit without being asked for.
    EXPECT_EQ(category.BaseUnit(), 0);
    category.SetBaseUnit(2);
    category.SetActiveUnit(3);
    category.SetSelectedUnit(1);

    // Removing "a" leaves b, c, d. The three indexes drop by one and still name the same units:
    // base c, active d, selected b.
    category.RemoveUnit(0); // indices above move down
    EXPECT_EQ(category.BaseUnit(), 1);
    EXPECT_EQ(category.ActiveUnit(), 2);
    EXPECT_EQ(category.SelectedUnit(), 0);

    category.RemoveUnit(2); // the active unit was the last: the new last
    EXPECT_EQ(category.ActiveUnit(), 1);
    // Removes "c", which by now is both base and active. The base is not handed to a neighbour, as
    // the active unit was above, but becomes -1.
    category.RemoveUnit(1); // the base unit: none
    EXPECT_EQ(category.BaseUnit(), -1);
    EXPECT_EQ(category.UnitsCount(), 1);
    EXPECT_THROW(category.RemoveUnit(1), Exception);
}

TEST(UnitCatalogue, BaseUnitRescalesAndClearingRemovesUserUnits) {
    TCategory category("Sample");
    category.AddUnit("mm", "millimeters", 1);
    category.AddUnit("m", "meters", 1000);
    category.Units(0).SetUserCreated(false);
    // All sizes are divided by the new base unit's old size: 1 / 1000 gives 0.001 for mm and 1000
    // / 1000 gives 1 for m.
    category.SetBaseUnit(1);
    EXPECT_EQ(category.Units(0).Conversion(), 0.001);
    EXPECT_EQ(category.Units(1).Conversion(), 1.0);
    // Giving up the base unit leaves the sizes as they are.
    category.SetBaseUnit(-1);
    EXPECT_EQ(category.Units(0).Conversion(), 0.001);

    // Units count as user-created unless marked otherwise, so "m" goes and "mm", marked above,
    // stays.
    category.ClearUserUnits();
    ASSERT_EQ(category.UnitsCount(), 1);
    EXPECT_EQ(category.Units(0).Caption(), "mm");

    TCategories catalogue = StartupUnitCatalogue();
    for (int i = 0; i < catalogue.CategoriesCount(); ++i)
        catalogue.Categories(i).ClearUserUnits();
    // Modified turns false once the user units are gone, although the categories are still
    // user-created; the clearing below removes five of them.
    EXPECT_FALSE(catalogue.Modified());
    catalogue.Categories(1).SetUserCreated(false);
    catalogue.ClearUserCategories();
    ASSERT_EQ(catalogue.CategoriesCount(), 1);
    EXPECT_EQ(catalogue.Categories(0).Caption(), "Time");
}

TEST(UnitCatalogue, WritesAndReadsItselfInTheValueEncoding) {
    TTempDir dir;
    TCategories catalogue = StartupUnitCatalogue();
    catalogue.SetCaption("Units");
    catalogue.SetLastUsed(true);
    // These edits move a hidden flag, a number and an active unit away from their startup values,
    // so a field lost in the file would break the comparison at the end.
    catalogue.Categories(0).Units(3).SetHidden(true);
    catalogue.Categories(0).SetNumEntry(2.5);
    catalogue.Categories(0).SetActiveUnit(std::string_view("ft"));
    catalogue.Write(dir.File("units.dat"));

    const std::string bytes = ReadFileBytes(dir.File("units.dat"));
    // Boolean LastUsed, then the caption, then the list of categories.
    ASSERT_GE(bytes.size(), 9u);
    EXPECT_EQ(bytes.substr(0, 9), std::string("\x09\x06\x05Units\x01", 9));

    TCategories read;
    // Reading has to replace the contents; if it appended, "Old" would remain and the catalogues
    // would differ.
    read.AddCategory("Old");
    read.Read(dir.File("units.dat"));
    EXPECT_EQ(read, catalogue);
}

TEST(UnitCatalogue, MalformedFileLeavesTheCatalogueAsItWas) {
    TTempDir dir;
    StartupUnitCatalogue().Write(dir.File("units.dat"));
    const std::string bytes = ReadFileBytes(dir.File("units.dat"));
    const TCategories held = StartupUnitCatalogue();
    // The cuts give an empty file, one ending early, one cut in half and one lacking its last
    // byte. Even the last must fail without a trace, so nothing may reach the catalogue until the
    // whole file has been read.
    for (std::size_t cut : {std::size_t(0), std::size_t(5), bytes.size() / 2, bytes.size() - 1}) {
        WriteFileBytesAtomically(dir.File("cut.dat"), bytes.substr(0, cut));
        TCategories catalogue = held;
        EXPECT_THROW(catalogue.Read(dir.File("cut.dat")), EReadError) << cut;
        EXPECT_EQ(catalogue, held);
    }
    TCategories catalogue = held;
    // A file that cannot be opened raises a different error from one with bad contents.
    EXPECT_THROW(catalogue.Read(dir.File("missing.dat")), EFileError);
    EXPECT_EQ(catalogue, held);
}

TEST(UnitCatalogue, TheProgramsCatalogueIsTheStartupOne) {
    // Compares with the shared object, so a test in this program that edited UnitCatalogue()
    // beforehand would break it. The equal addresses show that repeated calls return the same
    // object.
    EXPECT_EQ(UnitCatalogue(), StartupUnitCatalogue());
    EXPECT_EQ(&UnitCatalogue(), &UnitCatalogue());
}

} // namespace
