/*
 * Checks the catalogues of reinforcing bars and prestressing strands, and the section editor's
 * lookups built on them. A catalogue function takes an index, or a type and a size, with the unit
 * system, and answers zero or an empty name outside its lists. The lookups of TNonlinearSection
 * choose between these values and what the user typed: index 0 means "User-Defined" and leads to
 * the typed entries, with a few exceptions for strands. Units and kips come from the section and
 * the global model there, and from arguments in the catalogue.
 */
#include "NonlinearSectionSupport.h"

#include "model/GrpData.h"
#include "section/BarStrandCatalogues.h"
#include "section/NonlinearSection.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kEnglish = 1;
constexpr int kSI = 2;

TEST(BarCatalogue, HoldsItsSizesInOrder) {
    struct TCase {
        int Index;
        const char* Combo;
        const char* Editor;
    };
    // The rows stand at the ends of the groups and around the inch sizes set among the
    // millimetres, such as 119 between 63 mm and 64 mm. An entry added or lost would shift the
    // indexes after it. 148 is the last bar, so 149 and -1 give empty names.
    const TCase cases[] = {
        {0, "User-Defined", "User-Defined"},
        {1, "#3", "US Std. #3"},
        {11, "#18", "US Std. #18"},
        {12, "#10M", "Can.Std. 10M"},
        {19, "#55M", "Can.Std. 55M"},
        {20, "Euro 6 mm", "Euro 6 mm"},
        {30, "JD 6", "JD 6"},
        {57, "NZ40", "NZ40"},
        {58, "3 mm", "3 mm"},
        {118, "63 mm", "63 mm"},
        {119, "63.5 mm (2.5 in.)", "63.5 mm (2.5 in.)"},
        {120, "64 mm", "64 mm"},
        {132, "76 mm", "76 mm"},
        {133, "76.2 mm (3.0 in.)", "76.2 mm (3.0 in.)"},
        {134, "77 mm", "77 mm"},
        {146, "88.9 mm (3.5 in.)", "88.9 mm (3.5 in.)"},
        {147, "89 mm", "89 mm"},
        {148, "90 mm", "90 mm"},
        {149, "", ""},
        {-1, "", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Index);
        EXPECT_EQ(BarComboName(c.Index), c.Combo);
        EXPECT_EQ(BarEditorName(c.Index), c.Editor);
    }
}

TEST(BarCatalogue, GivesItsValuesInEitherSystem) {
    struct TCase {
        int Index;
        int Units;
        double Diameter;
        double Area;
    };
    // Values are held in the unit of their source and converted on request, with 25.4 for lengths
    // and its square, 645.16, for areas: 1.27 square inches become 819.3532. JD 6 mixes both, so
    // its diameter and area convert in opposite directions.
    const TCase cases[] = {
        {8, kEnglish, 1.27, 1.27}, // #10, held in inches
        {8, kSI, 1.27 * 25.4, 819.3532},
        {12, kEnglish, 11.3 / 25.4, 100 / 645.16}, // #10M, held in millimetres
        {12, kSI, 11.3, 100},
        {30, kEnglish, 0.25, 31.67 / 645.16}, // JD 6: the diameter in inches, the area in mm^2
        {30, kSI, 6.35, 31.67},
        {37, kSI, 25.4, 506.7},
        {75, kEnglish, 20 / 25.4, kPi * (20 / 25.4) * (20 / 25.4) / 4}, // "20 mm"
        {75, kSI, 20, kPi * 400 / 4},
        {119, kEnglish, 2.5, kPi * 2.5 * 2.5 / 4},
        {119, kSI, 63.5, kPi * 63.5 * 63.5 / 4},
        {148, kSI, 90, kPi * 8100 / 4},
        {0, kEnglish, 0, 0},
        {149, kEnglish, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Index) + " in units " + std::to_string(c.Units));
        EXPECT_NEAR(CatalogueBarDiameter(c.Index, c.Units), c.Diameter, 1e-12);
        EXPECT_NEAR(CatalogueBarArea(c.Index, c.Units), c.Area, 1e-9);
    }
    // These figures are written out, so they don't share the formulas of the table above: 100 /
    // 645.16 gives 0.155000.
    EXPECT_NEAR(CatalogueBarArea(12, kEnglish), 0.155000, 5e-7);
    EXPECT_NEAR(CatalogueBarArea(75, kEnglish), 0.486948, 5e-7);
    EXPECT_NEAR(CatalogueBarArea(119, kEnglish), 4.9087, 5e-5);
}

TEST(StrandCatalogue, ListsTheSizesOfEachType) {
    EXPECT_EQ(StrandTypeName(0), "User-Defined");
    EXPECT_EQ(StrandTypeName(2), "Gr. 270 Lo-Lax");
    EXPECT_EQ(StrandTypeName(9), "CFCC");
    const std::vector<std::string> deformed157 = {"User-Defined", "5/8\" def bar"};
    EXPECT_EQ(StrandSizeNames(7), deformed157);
    EXPECT_EQ(StrandSizeNames(0), std::vector<std::string>{"User-Defined"});
    // The counts include "User-Defined" at index 0, so the 12 sizes of type 9 have the indexes 0
    // to 11.
    EXPECT_EQ(StrandSizeCount(2), 9);
    EXPECT_EQ(StrandSizeCount(9), 12);
    // The two smooth grades share their sizes.
    EXPECT_EQ(StrandSizeNames(4), StrandSizeNames(5));
    EXPECT_EQ(StrandSizeName(4, 4), "1 1/8 smooth");
    EXPECT_EQ(StrandSizeName(9, 11), "1x37 40.0");
}

TEST(StrandCatalogue, GivesDiametersAreasAndStrengths) {
    EXPECT_DOUBLE_EQ(CatalogueStrandDiameter(3, 2, kEnglish), 0.438);
    EXPECT_DOUBLE_EQ(CatalogueStrandDiameter(2, 3, kEnglish), 0.4375);
    EXPECT_DOUBLE_EQ(CatalogueStrandArea(2, 4, kEnglish), 0.153);
    EXPECT_DOUBLE_EQ(CatalogueStrandArea(2, 4, kSI), 0.153 * 645.16);
    EXPECT_DOUBLE_EQ(CatalogueStrandDiameter(2, 4, kSI), 12.7);
    // A size beyond its type's list.
    EXPECT_EQ(CatalogueStrandArea(7, 2, kEnglish), 0);
    EXPECT_EQ(CatalogueStrandDiameter(7, 2, kEnglish), 0);
    // The strength of a grade, whatever the size.
    EXPECT_EQ(CatalogueStrandFu(2, 4, kEnglish, false), 270000);
    EXPECT_EQ(CatalogueStrandFu(2, 4, kEnglish, true), 270);
    // Kips apply to English units only. In SI the flag changes nothing, and the full 270000 is
    // converted.
    EXPECT_DOUBLE_EQ(CatalogueStrandFu(2, 4, kSI, true), 270000 * 6.89475861501124);
    EXPECT_EQ(CatalogueStrandFu(2, 0, kEnglish, false), 270000);
    // CFCC values by size, each system its own column.
    EXPECT_DOUBLE_EQ(CatalogueStrandDiameter(9, 3, kSI), 10.5);
    EXPECT_DOUBLE_EQ(CatalogueStrandArea(9, 3, kEnglish), 0.08959);
    // The SI strength is not the English one converted: 353,813 times 6.89476 would give about
    // 2,439,455.
    EXPECT_EQ(CatalogueStrandFu(9, 3, kSI, false), 2439446);
    EXPECT_EQ(CatalogueStrandFu(9, 3, kEnglish, true), 353.813);
    // Index 12 is one past the last size of this type.
    EXPECT_EQ(CatalogueStrandFu(9, 12, kEnglish, false), 0);
}

TEST(StrandCatalogue, GivesModuliByTypeAndSize) {
    EXPECT_EQ(CatalogueStrandModulus(2, 4, kEnglish, false), 28500000);
    EXPECT_EQ(CatalogueStrandModulus(2, 4, kEnglish, true), 28500);
    EXPECT_NEAR(CatalogueStrandModulus(2, 4, kSI, false), 196500620.53, 0.01);
    // CFCC "User-Defined" takes the modulus of "U 5.0".
    EXPECT_EQ(CatalogueStrandModulus(9, 0, kSI, false), 167000000);
    EXPECT_EQ(CatalogueStrandModulus(9, 0, kEnglish, false), 24221420);
    EXPECT_EQ(CatalogueStrandModulus(9, 4, kEnglish, false), 22480960);
    EXPECT_EQ(CatalogueStrandModulus(9, 10, kSI, false), 127000000);
    // The user-defined type has no modulus of its own, and the editor's lookup takes the typed
    // entry instead.
    EXPECT_EQ(CatalogueStrandModulus(0, 0, kEnglish, false), 0);
}

TEST(BarCatalogue, DiameterFromArea) {
    // The diameter is that of a circle of the given area: the root of 4 * 0.79 / pi is 1.002925.
    // An area of zero or less gives 0 and not the root of a negative number.
    EXPECT_NEAR(GetDiamFromArea(0.79), 1.002925, 5e-7);
    EXPECT_EQ(GetDiamFromArea(0), 0);
    EXPECT_EQ(GetDiamFromArea(-1), 0);
}

// The editor's lookups: "User-Defined" takes the entries, the catalogue the
// editor's units and the model's kips.
class EditorLookups : public TNonlinearSectionTest {
protected:
    TNonlinearSection S;
};

TEST_F(EditorLookups, UserDefinedSizesTakeTheEntries) {
    using E = TSectionEntry;
    S.Entries[E::AreaReinfEdt] = 0.79;
    S.Entries[E::AreaTransEdt] = 0.2;
    S.Entries[E::AreaStrandEdt] = 0.153;
    S.Entries[E::StressfuStrandEdt] = 250000;
    S.Entries[E::EsStrandEdt] = 29000000;
    EXPECT_NEAR(S.GetDiamReinf(0), 1.002925, 5e-7);
    EXPECT_EQ(S.GetAreaReinf(0), 0.79);
    EXPECT_EQ(S.GetAreaReinf(6), 0.79);
    EXPECT_EQ(S.GetAreaReinfTrans(0), 0.2);
    // Index 3 is bar #5, so the catalogue's 0.31 and 0.625 are used and the typed 0.2 is ignored.
    EXPECT_EQ(S.GetAreaReinfTrans(3), 0.31);
    EXPECT_EQ(S.GetDiamReinfTrans(3), 0.625);
    EXPECT_NEAR(S.GetDiamReinfTrans(0), std::sqrt(0.2 / kPi * 4), 1e-15);
    // A catalogue type of size 0 takes the area entry but keeps its strength.
    EXPECT_EQ(S.GetAreaStrand(2, 0), 0.153);
    EXPECT_EQ(S.GetFuStrand(2, 0), 270000);
    // Type 0 is user-defined whatever the size, so size 4 has no effect here.
    EXPECT_EQ(S.GetAreaStrand(0, 4), 0.153);
    EXPECT_EQ(S.GetFuStrand(0, 4), 250000);
    EXPECT_EQ(S.GetEsStrand(0, 4), 29000000);
    // The modulus is an exception: type 9 has one for size 0 too, which wins over the typed
    // 29000000.
    EXPECT_EQ(S.GetEsStrand(9, 0), 24221420);
}

TEST_F(EditorLookups, KipsAndSIFollowTheModelAndTheEditor) {
    GroupData->UseKipsLoading = 1;
    EXPECT_EQ(S.GetFuStrand(2, 4), 270);
    EXPECT_EQ(S.GetEsStrand(1, 1), 28500);
    // The kips setting is still on from above, so the next line also shows that SI ignores it.
    S.kodeunits = 2;
    EXPECT_DOUBLE_EQ(S.GetFuStrand(2, 4), 270000 * 6.89475861501124);
    EXPECT_DOUBLE_EQ(S.GetAreaReinf(8), 819.3532);
}

TEST_F(EditorLookups, SizeListOfAStrandTypeStartsAtItsFirstSize) {
    // Type 7 has a real size after "User-Defined", so the choice goes to index 1. Type 0 lists
    // "User-Defined" alone, and the choice falls back to 0.
    S.Choices.StrandTypeCombo = 7;
    S.SetStrandCombo();
    EXPECT_EQ(S.Choices.DiamStrandCombo, 1);
    S.Choices.StrandTypeCombo = 0;
    S.SetStrandCombo();
    EXPECT_EQ(S.Choices.DiamStrandCombo, 0);
}

} // namespace
