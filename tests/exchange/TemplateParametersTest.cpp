/*
 * Checks the logic behind the pile group template: stepping a number, converting units, looking up
 * fields, checking the input, and choosing which panels, captions and list entries to offer. Most
 * tests pass plain values to a function and look at what it returns. The list tests read the
 * global tables, so they alone use a fixture that makes a model. Panels and captions are both
 * worked out from one TTemplateChoices, which the panel test changes step by step.
 */
#include "exchange/TemplateChecks.h"
#include "exchange/TemplateFieldTable.h"
#include "exchange/TemplatePanels.h"
#include "support/FileModel.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The fraction is cut off before the step: 2.7 up gives 2 + 1 = 3, and 5.9 down gives 5 - 1 = 4. A
// value already outside the range is not stepped or pulled back, so 150.5 up gives 150 and 0 down
// stays 0.
TEST(TemplateSpin, StepsWholeNumbersBetweenOneAndAHundred) {
    struct TCase {
        double Value;
        bool Up;
        double Result;
    };
    const TCase cases[] = {
        {100, true, 100}, {99, true, 100}, {150.5, true, 150}, {1, false, 1},
        {0, false, 0},    {2.7, true, 3},  {5.9, false, 4},    {2, false, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(TemplateSpinStep(c.Value, c.Up), c.Result);
    }
}

TEST(TemplateUnits, ConvertsWithTheShortFactorsAndBack) {
    using Q = TTemplateQuantity;
    // Unit system 1 is English and 2 is SI. 30 ft become 30 * 12 / 39.3701, about 9.144 m. The
    // expected values are written with the same rounded factors as the conversion, since more
    // exact ones would differ by more than the comparison allows.
    EXPECT_DOUBLE_EQ(ConvertTemplateValue(30, Q::LengthL2, 1, 2), 30 * 12 / 39.3701);
    EXPECT_DOUBLE_EQ(ConvertTemplateValue(24, Q::LengthL1, 1, 2), 24 / 0.0393701);
    // Going back to English, 1 kN is 224.8089 lb and a square metre is 39.3701 squared square
    // inches, which gives about 0.145 psi.
    EXPECT_DOUBLE_EQ(ConvertTemplateValue(1, Q::Modulus, 2, 1), 224.8089 / (39.3701 * 39.3701));
    EXPECT_EQ(ConvertTemplateValue(0.25, Q::Number, 1, 2), 0.25);
    // defunits 0, before the first switch, is English.
    EXPECT_EQ(ConvertTemplateValue(12, Q::LengthL2, 0, 1), 12);
    EXPECT_EQ(TemplateUnits(0), 1);
    for (const TTemplateFieldDef& def : TemplateFieldDefs()) {
        SCOPED_TRACE(def.Name);
        // The added 1.7 keeps a field whose default is zero from passing merely because zero
        // converts to zero.
        const double there = ConvertTemplateValue(def.Default + 1.7, def.Quantity, 1, 2);
        // The tolerance grows with the value, so large moduli and small lengths are held to the
        // same relative accuracy.
        EXPECT_NEAR(ConvertTemplateValue(there, def.Quantity, 2, 1), def.Default + 1.7,
                    1e-12 * (def.Default + 1.7));
    }
}

TEST(TemplateFields, EveryFieldTheBuilderReadsIsDefined) {
    // Fields are found by a string, so a misspelt name shows only when the program runs. Comparing
    // the returned name also rules out that a lookup answers with some other field.
    for (const char* name :
         {"TargetY", "TargetZ", "ReferY", "ReferZ", "CenterX", "CenterY", "CenterZ", "deCapL",
          "deCapW", "DECapT", "PileLength2", "PileDiam2", "YoungMod2", "DePoissonRatio2",
          "deNelemYdir", "deNelemZdir", "DataEdit6", "DataEdit7", "DataEdit2", "DataEdit8",
          "DataEdit9", "DataEdit10", "DeYoungModulus", "DePoissonRatio", "DeCapD",
          "DeYoungModulus3", "DePoissonRatio3", "DeWidth", "DeDepth", "DeAxisPlate", "DeAxis"})
        EXPECT_STREQ(TemplateFieldDef(name).Name, name);
    EXPECT_THROW(TemplateFieldDef("deNelemXdir"), EAssertionFailed);
}

// A set of values that passes, here 3 by 4 piles, from which each case departs. NewProperty keeps
// its default, under which pile length, diameter and modulus are checked, as the cases with bad
// pile values show.
TTemplateCheck Valid(int sectionType) {
    TTemplateCheck c;
    c.SectionType = sectionType;
    c.PileLength = 30;
    c.PileDiam = 24;
    c.Young = 3000000;
    c.TargetY = 3;
    c.TargetZ = 4;
    c.ReferY = 12;
    c.ReferZ = 10;
    c.MaxPiles3D = 2500;
    c.MaxRows2D = 2500;
    return c;
}

// Only one fault is reported, so the order matters: when pile length, row count and spacing are
// all zero, the pile length is named.
TEST(TemplateChecks, TheFirstFaultTellsItsFieldInTheOrderOfTheChecks) {
    struct TCase {
        const char* Name;
        TTemplateCheck Check;
        const char* Message; // nullptr when the values pass
        const char* Field;
    };
    // Each case gets its own copy of the valid values, so a change made for one does not reach the
    // next.
    auto with = [](int type, auto change) {
        TTemplateCheck c = Valid(type);
        change(c);
        return c;
    };
    // This ending follows every message, so the table lists only the part that differs.
    const char* again = "\rPlease check and try again";
    // Type 1 limits the product of the rounded counts: 50 x 50 = 2500 passes, 40 x 63 = 2520 does
    // not. Type 0 looks at the Y count alone, so 1 is refused although TargetZ is 4. Spacing
    // matters only for a direction with more than one row, and type 2 needs none in Z.
    const TCase cases[] = {
        {"3-D 40 x 63", with(1, [](auto& c) { c.TargetY = 40, c.TargetZ = 63; }),
         "No more than 2500 piles can be generated", "TargetY"},
        {"3-D 50 x 50", with(1, [](auto& c) { c.TargetY = 50, c.TargetZ = 50; }), nullptr, ""},
        {"3-D 50 x 51", with(1, [](auto& c) { c.TargetY = 50, c.TargetZ = 51; }),
         "No more than 2500 piles can be generated", "TargetY"},
        {"2-D 2600", with(0, [](auto& c) { c.TargetY = 2600; }),
         "No more than 2500 piles in the Y direction can be generated", "TargetY"},
        {"2-D 1", with(0, [](auto& c) { c.TargetY = 1; }),
         "At least 2 piles in the Y direction must be generated", "TargetY"},
        {"3-D 1 x 1", with(1, [](auto& c) { c.TargetY = 1, c.TargetZ = 1; }),
         "At least 2 piles must be generated", "TargetY"},
        {"3-D 1.4 x 1.6 rounds to 1 x 2", with(1, [](auto& c) { c.TargetY = 1.4, c.TargetZ = 1.6; }),
         nullptr, ""},
        {"spacing Y", with(1, [](auto& c) { c.ReferY = 0; }),
         "Space increment should be greater than zero if number of rows greater than 1", "ReferY"},
        {"spacing Z", with(1, [](auto& c) { c.ReferZ = -1; }),
         "Space increment should be greater than zero if number of rows greater than 1", "ReferZ"},
        {"one row needs no spacing", with(1, [](auto& c) { c.TargetY = 1, c.ReferY = 0; }), nullptr,
         ""},
        {"circular without Z spacing",
         with(2, [](auto& c) { c.TargetZ = 8, c.ReferZ = 0; }), nullptr, ""},
        {"pile length first", with(1, [](auto& c) { c.PileLength = 0, c.TargetY = 0, c.ReferY = 0; }),
         "Pile Length should be greater than zero", "PileLength2"},
        {"diameter", with(1, [](auto& c) { c.PileDiam = 0; }),
         "Pile Diameter should be greater than zero", "PileDiam2"},
        {"modulus", with(1, [](auto& c) { c.Young = -5; }),
         "Young Modulus should be greater than zero", "YoungMod2"},
        {"an existing property", with(1, [](auto& c) { c.NewProperty = false, c.PileLength = 0; }),
         nullptr, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto fault = CheckTemplate(c.Check);
        // This has to stop the test when it fails, because the message and field below are read
        // from the fault.
        ASSERT_EQ(fault.has_value(), c.Message != nullptr);
        if (!fault)
            continue;
        EXPECT_EQ(fault->Message, std::string(c.Message) + again);
        EXPECT_EQ(fault->Field, c.Field);
    }
}

TEST(TemplatePanels, TheGroupsFollowTheLayoutAndTheCap) {
    // The default choices describe a rigid cap. Plates are on by default, yet their groups stay
    // hidden until the cap is flexible.
    TTemplateChoices rigid;
    TTemplatePanels p = TemplatePanels(rigid);
    EXPECT_TRUE(p.CapDimensions && p.CapType && p.CenterZ && p.ZFields);
    EXPECT_FALSE(p.ElementType || p.PlateGroups || p.BeamGroups);

    TTemplateChoices both;
    both.Flexible = true;
    both.Beams = true;
    // This opens the beam axis for editing. The plate axis has a choice of its own, which stays as
    // it was.
    both.BeamOther = true;
    p = TemplatePanels(both);
    EXPECT_FALSE(p.CapDimensions);
    EXPECT_TRUE(p.ElementType && p.PlateGroups && p.BeamGroups && p.InternalBeams);
    // With plates present the beams are drawn against the plate and the plate against the pile.
    // Without plates, as further down, the beams are drawn against the pile.
    EXPECT_TRUE(p.BeamPlatePicture && p.PlatePilePicture && !p.BeamPilePicture);
    EXPECT_TRUE(p.BeamAxisEditable && !p.PlateAxisEditable);
    EXPECT_STREQ(TemplateCaptions(both).BeamAlignment, "Beam-Plate Top Alignment (Vertical)");

    TTemplateChoices beams = both;
    beams.Plates = false;
    beams.SectionType = CircularLayout;
    p = TemplatePanels(beams);
    EXPECT_TRUE(p.BeamPilePicture && !p.PlateGroups && !p.InternalBeams && !p.ZFields);
    // Both changes show in the captions: the alignment now names the pile head, and the directions
    // are called radial and tangential.
    const TTemplateCaptions t = TemplateCaptions(beams);
    EXPECT_STREQ(t.BeamAlignment, "Beam-Pile Head Alignment (Vertical)");
    EXPECT_STREQ(t.BeamAlignmentLabel, "Beam/Pile");
    EXPECT_STREQ(t.SpacingY, "Radial Dir");
    EXPECT_STREQ(t.RowsZ, "Tangential dir.");
    EXPECT_STREQ(t.CapLength, "Diameter");

    // A 2-D layout has a rigid cap, whatever the 3-D choice was.
    TTemplateChoices twoD = both;
    twoD.SectionType = RectangularLayout2D;
    p = TemplatePanels(twoD);
    EXPECT_TRUE(p.CapDimensions);
    // Flexible and Beams are still set in these choices. The layout overrides them and does not
    // need them cleared.
    EXPECT_FALSE(p.CapType || p.CenterZ || p.ElementType || p.PlateGroups || p.BeamGroups);
}

class TemplateLists : public ::testing::Test {
protected:
    void SetUp() override { GroupData = NewFileModel(); }
    void TearDown() override { GroupData.reset(); }
};

TEST_F(TemplateLists, OfferTheRealPropertiesAndTheElasticSections) {
    TGridTable& properties = *MainTables().PileType;
    properties.SetRowCount(1);
    // A single row with zero in column 2 counts as no property at all, so the list is empty.
    properties.SetFloatValue(2, 0, 0);
    EXPECT_TRUE(ExistingPileProperties(properties).empty());
    // The list holds property numbers, which start at 1, so row 0 appears as 1.
    properties.SetFloatValue(2, 0, 40);
    EXPECT_EQ(ExistingPileProperties(properties), std::vector<int>{1});
    properties.SetRowCount(3);
    // With several rows all are listed, though only the first was given a value here.
    EXPECT_EQ(ExistingPileProperties(properties), (std::vector<int>{1, 2, 3}));
    properties.SetRowCount(0);
    EXPECT_TRUE(ExistingPileProperties(properties).empty());

    TGridTable& sections = *MainTables().Sections;
    sections.SetRowCount(4);
    for (int row = 0; row < 4; ++row)
        sections.SetIntValue(19, row, row == 1 ? 1 : 0);
    // Row 1 carries a 1 in column 19 and is left out, so section 2 is missing. The second argument
    // bounds how many rows are looked at: with 3 the fourth section is not offered, although the
    // table has it.
    EXPECT_EQ(ElasticSectionChoices(sections, 3), (std::vector<int>{1, 3}));
    EXPECT_EQ(ElasticSectionChoices(sections, 4), (std::vector<int>{1, 3, 4}));
}

} // namespace
