/*
 * Checks that soil layers taken from a Sondrex file reach the model's soil table in the model's
 * units, and that the preview shows them. The copy tests build a file in memory, hand it to
 * CopySondrexLayers together with a ground surface depth, and read the result back from the global
 * tables. An empty returned string means the layers were copied, any other text is a refusal. The
 * model and its changed flag are global, so the fixture sets both up and clears both around each
 * copy test.
 */
#include "exchange/SondrexPreview.h"
#include "exchange/SondrexSoilCopy.h"
#include "exchange/SondrexSoilFile.h"
#include "model/GrpData.h"
#include "model/MainServices.h"
#include "support/FileModel.h"
#include "support/TempDir.h"
#include "support/UserNumberFormat.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

#include <gtest/gtest.h>

namespace {

// NewerSoilLayer and its property tables.
constexpr int kType = 0, kTop = 1, kBottom = 2, kProperties = 3;
// Columns of the nested table that a layer row holds in kProperties. Its row 0 is the top of the
// layer and row 1 the bottom.
constexpr int kUnitWeight = 0, kCohesion = 1, kFriction = 2, kModulus = 3;

// Strength and friction angle are both filled whatever the criterion, so a test can see that the
// copy drops the one the soil type does not take. Top and bottom values differ, so swapping them
// would show.
TSondrexLayer Layer(const std::string& criterion, TLayerPair extent = {0, 10}) {
    TSondrexLayer layer;
    layer.Criterion = criterion;
    layer.Extent = extent;
    layer.EffectiveUnitWeight = {120, 125};
    layer.UndrainedStrength = {1000, 1200};
    layer.FrictionAngle = {30, 32};
    return layer;
}

// With these units the factors into an English model are all 1, so values can be compared as
// written. Only the depth unit can be changed by the caller.
TSondrexSoilFile File(std::vector<TSondrexLayer> layers, const std::string& depth = "ft") {
    TSondrexSoilFile file;
    file.FormatVersion = "1.0";
    file.DepthUnit = depth;
    file.StrengthUnit = "psf";
    file.UnitWeightUnit = "pcf";
    file.Layers = std::move(layers);
    return file;
}

class SondrexSoilCopy : public ::testing::Test {
protected:
    // The flag is cleared after the model is made, so a flag found set later comes from the test's
    // own calls.
    void SetUp() override {
        GroupData = NewFileModel();
        MainServices().SetDataChanged(false);
    }
    void TearDown() override {
        MainServices().SetDataChanged(false);
        GroupData.reset();
    }

    // The table is looked up on each call and not kept, because a test may put another model into
    // GroupData.
    static TGridTable& Layers() { return *MainTables().NewerSoilLayer; }
    static TGridTable& Properties(int row) { return *Layers().GetDataValue(kProperties, row); }
    static double Property(int row, int col, int end) {
        return Properties(row).GetFloatValue(col, end);
    }
    // The ground depth is in the model's own length unit: it is added to the converted layer
    // depths and not converted itself.
    std::string Copy(const TSondrexSoilFile& file, double ground = 0) {
        return CopySondrexLayers(file, ground, *GroupData, Layers());
    }
};

TEST_F(SondrexSoilCopy, ConvertsASoftClayIntoAnSIModelBelowTheGroundSurface) {
    GroupData->SetSIUnits(true);
    // The layer runs from 0 to 10 ft and the ground lies at 1 m, so the bottom is 1 + 10 * 0.3048
    // = 4.048 m.
    ASSERT_EQ(Copy(File({Layer("Clay.Soft")}), 1), "");
    ASSERT_EQ(Layers().RowCount(), 1);
    EXPECT_EQ(Layers().GetIntValue(kType, 0), 1);
    EXPECT_DOUBLE_EQ(Layers().GetFloatValue(kTop, 0), 1);
    EXPECT_DOUBLE_EQ(Layers().GetFloatValue(kBottom, 0), 4.048);
    EXPECT_DOUBLE_EQ(Property(0, kUnitWeight, 0), 120 * 0.157087463846);
    EXPECT_DOUBLE_EQ(Property(0, kUnitWeight, 1), 125 * 0.157087463846);
    EXPECT_DOUBLE_EQ(Property(0, kCohesion, 0), 1000 * 0.04788025895833334);
    EXPECT_DOUBLE_EQ(Property(0, kCohesion, 1), 1200 * 0.04788025895833334);
    // A clay takes no friction angle.
    EXPECT_EQ(Property(0, kFriction, 0), 0);
    // A copy that succeeds also marks the data as changed and brings the layer count NSOILLY in
    // line with the table's rows.
    EXPECT_TRUE(MainServices().DataChanged());
    EXPECT_TRUE(GroupData->KodeNsoil);
    EXPECT_EQ(GroupData->NSOILLY, 1);
}

TEST_F(SondrexSoilCopy, MetresIntoAnEnglishModelStartAtTheGroundSurface) {
    // 2.5 m is about 8.202 ft, so the bottom comes to about 11.202 ft. Had the ground depth been
    // scaled too, the top would not be 3.
    ASSERT_EQ(Copy(File({Layer("Sand.Api", {0, 2.5})}, "m"), 3), "");
    EXPECT_DOUBLE_EQ(Layers().GetFloatValue(kTop, 0), 3);
    EXPECT_DOUBLE_EQ(Layers().GetFloatValue(kBottom, 0), 3 + 2.5 * 3.2808398950131235);
}

// Rock.Weak, which the preview calls Unknown, is expected as type 1 with cohesion, just like a
// soft clay, and so is the code in lower case.
TEST_F(SondrexSoilCopy, EachCriterionTakesItsSoilTypeAndItsValues) {
    struct TCase {
        const char* Code;
        int SoilType;
        bool Cohesion, Friction;
    };
    const TCase cases[] = {
        {"Clay.Soft", 1, true, false},
        {"Clay.Stiff.FreeWater", 4, true, false},
        {"Clay.Stiff.NoFreeWater", 5, true, false},
        {"Sand.Reese", 7, false, true},
        {"Sand.Api", 8, false, true},
        {"Silt.Cemented", 16, true, true},
        {"Rock.Weak", 1, true, false},
        {"clay.soft", 1, true, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Code);
        // The model is not renewed between cases, so each copy after the first also has to replace
        // the layer of the case before.
        ASSERT_EQ(Copy(File({Layer(c.Code)})), "");
        EXPECT_EQ(Layers().GetIntValue(kType, 0), c.SoilType);
        EXPECT_EQ(Property(0, kUnitWeight, 1), 125);
        EXPECT_EQ(Property(0, kCohesion, 1), c.Cohesion ? 1200 : 0);
        EXPECT_EQ(Property(0, kFriction, 1), c.Friction ? 32 : 0);
    }
}

// In the second pass the soil type is 1 before and after the copy, so clearing old values cannot
// depend on the type changing.
TEST_F(SondrexSoilCopy, NothingOfTheReplacedLayerStays) {
    // A sand, and a soft clay, each with a p-y modulus of 90, replaced by a soft clay.
    for (int type : {7, 1}) {
        SCOPED_TRACE(type);
        Layers().SetRowCount(1);
        Layers().SetIntValue(kType, 0, type);
        Properties(0).SetFloatValue(kModulus, 0, 90);
        Properties(0).SetFloatValue(kModulus, 1, 90);
        ASSERT_EQ(Copy(File({Layer("Clay.Soft")})), "");
        EXPECT_EQ(Property(0, kModulus, 0), 0);
        EXPECT_EQ(Property(0, kModulus, 1), 0);
        EXPECT_EQ(Properties(0).RowCount(), 2);
    }
}

TEST_F(SondrexSoilCopy, TheFileReplacesEveryLayer) {
    // Five rows are more than the file's three layers, so rows left over from before would show in
    // the count.
    Layers().SetRowCount(5);
    ASSERT_EQ(Copy(File({Layer("Clay.Soft", {0, 5}), Layer("Sand.Reese", {5, 12}),
                         Layer("Silt.Cemented", {12, 20})})),
              "");
    ASSERT_EQ(Layers().RowCount(), 3);
    EXPECT_EQ(GroupData->NSOILLY, 3);
    EXPECT_EQ(Layers().GetFloatValue(kBottom, 1), 12);
    EXPECT_EQ(Layers().GetFloatValue(kTop, 2), 12);
    EXPECT_EQ(Layers().GetFloatValue(kBottom, 2), 20);
}

TEST_F(SondrexSoilCopy, TheCopiedLayersAreSavedAndReadBack) {
    const TTempDir dir;
    // Save takes no path, so the file name has to be set on the model first.
    GroupData->FileName = dir.File("Site.tv12d");
    ASSERT_EQ(Copy(File({Layer("Clay.Soft", {0, 5}), Layer("Sand.Api", {5, 12})}), 2), "");
    GroupData->Save();
    // From here Layers() shows the model read from disk. The ground depth of 2 was added before
    // saving, so the second layer runs from 5 + 2 = 7 to 12 + 2 = 14.
    GroupData = TGroupData::CreateFromFile(dir.File("Site.tv12d"), 1);
    ASSERT_EQ(Layers().RowCount(), 2);
    EXPECT_EQ(Layers().GetIntValue(kType, 1), 8);
    EXPECT_EQ(Layers().GetFloatValue(kTop, 1), 7);
    EXPECT_EQ(Layers().GetFloatValue(kBottom, 1), 14);
    EXPECT_EQ(Property(1, kFriction, 1), 32);
    EXPECT_EQ(Property(0, kCohesion, 0), 1000);
}

TEST_F(SondrexSoilCopy, MoreLayersThanTheTableHoldsAreRefusedAndNothingChanges) {
    Layers().SetRowCount(2);
    // A value to recognise: if the refusal came after the table had been cleared or partly filled,
    // 44 would be gone.
    Layers().SetFloatValue(kBottom, 1, 44);
    const std::vector<TSondrexLayer> layers(21, Layer("Clay.Soft"));
    const std::string refusal = Copy(File(layers));
    // The refusal names both the number of layers in the file and the limit.
    EXPECT_NE(refusal.find("21"), std::string::npos);
    EXPECT_NE(refusal.find("20"), std::string::npos);
    EXPECT_EQ(Layers().RowCount(), 2);
    EXPECT_EQ(Layers().GetFloatValue(kBottom, 1), 44);
    EXPECT_FALSE(MainServices().DataChanged());
    // Exactly 20 layers still fit, which fixes the limit between 20 and 21.
    EXPECT_EQ(Copy(File(std::vector<TSondrexLayer>(20, Layer("Clay.Soft")))), "");
}

TEST_F(SondrexSoilCopy, TheValuesAreCopiedWholeWhateverTheNumberFormat) {
    // The depth has more digits than the preview shows, so a copy that went through the displayed
    // text would give 1.235 instead of 1.23456.
    TSondrexLayer layer = Layer("Clay.Soft", {1.23456, 2});
    for (char decimal : {'.', ','}) {
        SCOPED_TRACE(decimal);
        const TUserNumberFormat format(decimal);
        ASSERT_EQ(Copy(File({layer}, "m")), "");
        EXPECT_DOUBLE_EQ(Layers().GetFloatValue(kTop, 0), 1.23456 * 3.2808398950131235);
        EXPECT_EQ(SondrexLayerRows(File({layer}))[0][3], decimal == '.' ? "1.235" : "1,235");
    }
}

// The words are matched with their case and within their quantity: FT, kpa, and psf given as a
// depth, all get the factor 1. The comparison is exact, so even the last digits of a factor count.
TEST(SondrexUnits, EachWordHasItsFactorAndAnyOtherWordOne) {
    using Q = TSondrexQuantity;
    struct TCase {
        Q Quantity;
        const char* Word;
        // Factors into ft, psf and pcf for an English model, and into m, kPa and kN/m3 for an SI
        // one. One tsf is 2000 psf or about 95.76 kPa.
        double English, SI;
    };
    const TCase cases[] = {
        {Q::Depth, "cm", 0.03280839895013123, 0.01},
        {Q::Depth, "m", 3.2808398950131235, 1},
        {Q::Depth, "in", 0.08333333333333333, 0.0254},
        {Q::Depth, "ft", 1, 0.3048},
        {Q::Depth, "FT", 1, 1},
        {Q::Depth, "psf", 1, 1},
        {Q::Strength, "kPa", 20.885434273039, 1},
        {Q::Strength, "MPa", 20885.434273039, 1000},
        {Q::Strength, "psi", 144, 6.89475729},
        {Q::Strength, "ksi", 144000, 6894.75729},
        {Q::Strength, "psf", 1, 0.04788025895833334},
        {Q::Strength, "tsf", 2000, 95.76051791666667},
        {Q::Strength, "ksf", 1000, 47.880258958333336},
        {Q::Strength, "kpa", 1, 1},
        {Q::UnitWeight, "kN/m3", 6.365880354274136, 1},
        {Q::UnitWeight, "pcf", 1, 0.157087463846},
        {Q::UnitWeight, "", 1, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Word);
        EXPECT_EQ(SondrexUnitFactor(c.Quantity, c.Word, false), c.English);
        EXPECT_EQ(SondrexUnitFactor(c.Quantity, c.Word, true), c.SI);
    }
}

TEST(SondrexPreview, ShowsEachLayerOnTwoRowsAndTheUnitWords) {
    TSondrexSoilFile file = File({Layer("Clay.Soft"), Layer("Rock.Weak", {10, 12.5})});
    file.FrictionAngleUnit = "Deg";
    const TSondrexPreviewRow units = SondrexUnitRow(file);
    // The unit words carry leading spaces, which are part of the expected text.
    EXPECT_EQ(units[3], "    ft");
    EXPECT_EQ(units[4], "  pcf");
    EXPECT_EQ(units[5], "   psf");
    EXPECT_EQ(units[6], "   Deg");
    const std::vector<TSondrexPreviewRow> rows = SondrexLayerRows(file);
    ASSERT_EQ(rows.size(), 4u);
    // The preview shows the file's values unconverted, and the friction angle of a clay too,
    // although the copy leaves it out.
    EXPECT_EQ(rows[0], (TSondrexPreviewRow{"1", "Soft Clay", "Top", "0", "120", "1000", "30"}));
    // The second row of a layer leaves number and name blank and gives the bottom values.
    EXPECT_EQ(rows[1], (TSondrexPreviewRow{"", "", "Bottom", "10", "125", "1200", "32"}));
    EXPECT_EQ(rows[2][0], "2");
    EXPECT_EQ(rows[2][1], "Unknown");
    EXPECT_EQ(rows[3][3], "12.5");
}

} // namespace
