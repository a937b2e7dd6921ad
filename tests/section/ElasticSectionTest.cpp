/*
 * Checks TElasticSection, the editing copy of one row of the Sections table, together with the
 * free functions that decide what the editor shows. ReadSection loads the row, edits and
 * calculations act on the top and bottom sides in memory, CheckChanged compares them with the row,
 * and AssignSectionValues writes them back. GroupData supplies the model-wide settings:
 * dimensions, units, kips and automatic calculation. Tests therefore set these before the step
 * that depends on them. Expected numbers are mostly compared exactly, because computed fields hold
 * values rounded to eight significant digits.
 */
#include "section/ElasticSection.h"

#include "model/GrpData.h"
#include "model/SectionParams.h"
#include "section/SteelShapeLists.h"
#include "support/RecordingMainServices.h"
#include "tables/EntryValue.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

using F = TElasticField;
using S = TSectionSide;
namespace C = SectionColumn;

// Sections columns of the field table.
constexpr int kDiameter = 3;
constexpr int kShearModulus = 11;
constexpr int kGJ = 16;
// This column, kArea1, kYoung1 and kPoisson2 belong to the bottom side. The numbering is not
// parallel: the top Young modulus, 38, comes right after the bottom one, 37, and the ratios stand
// apart at 57 and 58.
constexpr int kShearModulus1 = 29;
constexpr int kArea1 = 30;
constexpr int kYoung1 = 37;
constexpr int kYoung = 38;
constexpr int kRecord = 45;
constexpr int kPoisson = 57;
constexpr int kPoisson2 = 58;

class ElasticSection : public ::testing::Test {
protected:
    // Starts from a three-dimensional model with three initialised rows. The change flag is
    // cleared last, so these writes do not show up as a change.
    void SetUp() override {
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
        Sections.SetRowCount(3);
        for (int row = 0; row < 3; ++row)
            NewSection(row);
        Services.SetDataChanged(false);
    }
    void TearDown() override { GroupData.reset(); }

    // A row that was used before does not return to one fixed state: the Young modulus it holds is
    // kept, and the shear modulus is derived from it.
    void NewSection(int row) { InitSectionValues(Sections, row); }

    // Reads section 1 after setting the given top values.
    void ReadWith(int type, std::initializer_list<std::pair<F, double>> values) {
        // Row 0 is section 1. The values go into the table before the read, so they arrive in the
        // editor as stored data and not as edits. With an empty list the row keeps its other
        // values.
        Sections.SetIntValue(C::Type, 0, type);
        for (const auto& [field, value] : values)
            Sections.SetFloatValue(ElasticFieldDef(field).TopColumn, 0, value);
        ASSERT_TRUE(Section.ReadSection(1));
    }

    TGridTable& Sections = *MainTables().Sections;
    TRecordingMainServices Services;
    TElasticSection Section;
};

// ---- Checks of "Close" ----

std::string Message(const std::string& what) {
    // The carriage return divides the finding from the request that ends each message of the
    // checks.
    return what + "\rPlease check values";
}

// CheckValues returns one failure, with the text and the field it concerns. For a new section the
// area is the first value to fail.
TEST_F(ElasticSection, ANewSectionFailsOnItsArea) {
    ASSERT_TRUE(Section.ReadSection(1));
    const auto failure = Section.CheckValues();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Message, Message("Area of section should be greater than zero"));
    EXPECT_EQ(failure->Field, F::Area);
}

TEST_F(ElasticSection, InertiaYyAndGJAreCheckedInThreeDimensionsOnly) {
    // Type 0 has no shape checks, so the two zeros are the only values left that can fail.
    ReadWith(0, {{F::Area, 10}, {F::Perimeter, 12}, {F::Inertiazz, 5}, {F::Inertiayy, 0}, {F::GJ, 0}});
    GroupData->K2D3D = 2;
    EXPECT_FALSE(Section.CheckValues());
    GroupData->K2D3D = 3;
    const auto failure = Section.CheckValues();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Message, Message("Inertia yy of section should be greater than zero"));
    EXPECT_EQ(failure->Field, F::Inertiayy);
    // Once Inertiayy is valid, the next call reports GJ. The checks stop at the first failure, so
    // a second fault shows up after the first is corrected.
    Section.EditField(F::Inertiayy, S::Top, 5);
    EXPECT_EQ(Section.CheckValues()->Field, F::GJ);
}

// One row of the check table. Focus is compared when Failure is set; the cases that pass carry
// F::Area there as a filler.
struct TCheckCase {
    const char* Name;
    int Type;
    std::vector<std::pair<F, double>> Values;
    const char* Failure; // nullptr: every check passes
    F Focus;
};

// The properties of a section that passes every check of them.
const std::vector<std::pair<F, double>> kGoodProperties = {
    {F::Area, 10}, {F::Perimeter, 12}, {F::Inertiazz, 5}, {F::Inertiayy, 5}, {F::GJ, 7}};

TEST_F(ElasticSection, ShapeChecksRunInTheirOrder) {
    // The limits are strict. With a depth of 20 a flange of 10 equals the half and fails, while
    // type 4 measures the same flange against half the width, 15, and passes. Void and web cases
    // likewise use a size equal to the limit, not above it.
    const std::vector<TCheckCase> cases = {
        {"I across width, flange over half the depth", 3,
         {{F::WidthEdit, 30}, {F::Depth, 20}, {F::FlangeThickness, 10}, {F::WebThickness, 1}},
         "Flange Thickness should be smaller than half of Depth of section", F::FlangeThickness},
        {"I across depth, the same dimensions", 4,
         {{F::WidthEdit, 30}, {F::Depth, 20}, {F::FlangeThickness, 10}, {F::WebThickness, 1}},
         nullptr, F::Area},
        {"I across width, web as wide as the section", 3,
         {{F::WidthEdit, 30}, {F::Depth, 20}, {F::FlangeThickness, 1}, {F::WebThickness, 30}},
         "Web Thickness should be smaller than Width of section", F::WebThickness},
        {"I across depth, web as deep as the section", 4,
         {{F::WidthEdit, 30}, {F::Depth, 20}, {F::FlangeThickness, 1}, {F::WebThickness, 20}},
         "Web Thickness should be smaller than Depth of section", F::WebThickness},
        {"rectangle, void as wide as the section", 2,
         {{F::WidthEdit, 10}, {F::Depth, 20}, {F::VoidWidth, 10}, {F::VoidDepth, 5}},
         "Void Width should be smaller than Width of section", F::VoidWidth},
        {"rectangle, void as deep as the section", 2,
         {{F::WidthEdit, 10}, {F::Depth, 20}, {F::VoidWidth, 5}, {F::VoidDepth, 20}},
         "Void Depth should be smaller than Depth of section", F::VoidDepth},
        {"rectangle without a void", 2,
         {{F::WidthEdit, 10}, {F::Depth, 20}, {F::VoidWidth, 0}, {F::VoidDepth, 0}}, nullptr,
         F::Area},
        {"negative width", 2, {{F::WidthEdit, -1}},
         "Width of section should be greater than zero", F::WidthEdit},
        {"zero depth of a steel shape", 5, {{F::Depth, 0}},
         "Depth of section should be greater than zero", F::Depth},
        {"round without diameter", 1, {{F::EqDiameter, 0}},
         "Diameter of section should be greater than zero", F::EqDiameter},
        {"rectangle without equivalent diameter", 2, {{F::EqDiameter, 0}},
         "Equivalent Diameter of section should be greater than zero", F::EqDiameter},
        {"round, void as large as the section", 1, {{F::EqDiameter, 10}, {F::VoidDiameter, 10}},
         "Void Diameter should be smaller than Diameter of section", F::VoidDiameter},
        {"general section without dimensions", 0,
         {{F::WidthEdit, 0}, {F::Depth, 0}, {F::FlangeThickness, 0}}, nullptr, F::Area},
        {"pipe with a negative internal diameter", 1, {{F::EqDiameter, 10}, {F::VoidDiameter, -2}},
         "Internal Diameter should not be negative", F::VoidDiameter},
        {"I across width, negative web", 3,
         {{F::WidthEdit, 30}, {F::Depth, 20}, {F::FlangeThickness, 1}, {F::WebThickness, -1}},
         "Web Thickness should not be negative", F::WebThickness},
        {"I across depth, negative flange", 4,
         {{F::WidthEdit, 30}, {F::Depth, 20}, {F::FlangeThickness, -1}, {F::WebThickness, 1}},
         "Flange Thickness should not be negative", F::FlangeThickness},
        {"negative Young modulus", 0, {{F::YoungModulus, -29000}},
         "Young Modulus should not be negative", F::YoungModulus},
        {"negative shear modulus", 0, {{F::YoungModulus, 29000}, {F::ShearModulus, -1}},
         "Shear Modulus should not be negative", F::ShearModulus},
    };
    for (const TCheckCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Makes the row new again for each case. Dimensions that a case does not list come from
        // these initial values, which have to pass the checks themselves.
        NewSection(0);
        ReadWith(c.Type, {});
        // Writes through Side().Set and not EditField, because an edit can recompute other fields.
        // In a new section, for example, editing the Young modulus would also change the shear
        // modulus. The case's own values follow and replace the good ones where both name a field.
        for (const auto& [field, value] : kGoodProperties)
            Section.Side(S::Top).Set(field, value);
        for (const auto& [field, value] : c.Values)
            Section.Side(S::Top).Set(field, value);
        const auto failure = Section.CheckValues();
        if (!c.Failure) {
            // The streamed text is evaluated only if the expectation fails. At that point failure
            // holds a value, so reading its message is valid.
            EXPECT_FALSE(failure) << failure->Message;
            continue;
        }
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->Message, Message(c.Failure));
        EXPECT_EQ(failure->Field, c.Focus);
    }
}

// ---- Computed properties ----

TEST_F(ElasticSection, RoundSectionCarriesEightDigitsFromStepToStep) {
    // With diameter 10 and no void: pi x 10 = 31.415927, pi x 100 / 4 = 78.539816 and pi x 10000 /
    // 64 = 490.87385 for each inertia. Their sum is 981.7477, and twice that, for the shear
    // modulus of 2, is 1963.4954. The exact comparisons hold because each result is rounded before
    // it is stored.
    ReadWith(1, {{F::EqDiameter, 10}, {F::VoidDiameter, 0}, {F::ShearModulus, 2}});
    Section.CalculateClick();
    EXPECT_EQ(Section.Value(F::Perimeter), 31.415927);
    EXPECT_EQ(Section.Value(F::Area), 78.539816);
    EXPECT_EQ(Section.Value(F::Inertiayy), 490.87385);
    EXPECT_EQ(Section.Value(F::Inertiazz), 490.87385);
    EXPECT_EQ(Section.Value(F::Polarxx), 981.7477);
    EXPECT_EQ(Section.Value(F::GJ), 1963.4954);
}

TEST_F(ElasticSection, SIGJTakesThePolarInertiaInMetres) {
    GroupData->SetSIUnits(true);
    ReadWith(1, {{F::EqDiameter, 1000}, {F::VoidDiameter, 0}, {F::ShearModulus, 10000000}});
    Section.CalculateClick();
    // The inertia stays in mm^4: twice pi x 1000^4 / 64. For GJ it is divided by 10^12 to give
    // 0.09817477 m^4, and times 10000000 that makes 981747.7. The tolerance allows for the binary
    // rounding of this conversion.
    EXPECT_EQ(Section.Value(F::Polarxx), 9.8174770e10);
    EXPECT_NEAR(Section.Value(F::GJ), 981747.7, 1e-6);
}

// One shape with its dimensions and the results expected for the top side. The polar inertia has
// no entry, because the test derives it from the two inertias.
struct TPropertyCase {
    const char* Name;
    int Type;
    std::vector<std::pair<F, double>> Dimensions;
    double Perimeter, Area, Inertiayy, Inertiazz;
};

TEST_F(ElasticSection, ShapesGiveTheirProperties) {
    const std::vector<TPropertyCase> cases = {
        {"solid rectangle", 2,
         {{F::WidthEdit, 10}, {F::Depth, 20}, {F::VoidWidth, 0}, {F::VoidDepth, 0}}, 60, 200,
         6666.6667, 1666.6667},
        {"hollow rectangle", 2,
         {{F::WidthEdit, 10}, {F::Depth, 20}, {F::VoidWidth, 6}, {F::VoidDepth, 10}}, 60, 140,
         6166.6667, 1486.6667},
        {"I, flanges across the width", 3,
         {{F::WidthEdit, 10}, {F::Depth, 20}, {F::FlangeThickness, 1}, {F::WebThickness, 0.5}}, 60,
         29, 2049.6667, 166.85417},
        {"I, flanges across the depth", 4,
         {{F::WidthEdit, 10}, {F::Depth, 20}, {F::FlangeThickness, 1}, {F::WebThickness, 0.5}}, 60,
         44, 1333.4167, 834.66667},
        {"hollow round", 1, {{F::EqDiameter, 10}, {F::VoidDiameter, 6}}, 31.415927, 50.265482,
         427.2566, 427.2566},
    };
    for (const TPropertyCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ReadWith(c.Type, {});
        for (const auto& [field, value] : c.Dimensions)
            Section.EditField(field, S::Top, value);
        // Nothing is computed while the dimensions are being entered, since automatic calculation
        // is not on here. The button does the whole calculation once they are complete.
        Section.CalculateClick();
        EXPECT_EQ(Section.Value(F::Perimeter), c.Perimeter);
        EXPECT_EQ(Section.Value(F::Area), c.Area);
        EXPECT_EQ(Section.Value(F::Inertiayy), c.Inertiayy);
        EXPECT_EQ(Section.Value(F::Inertiazz), c.Inertiazz);
        // The polar inertia is the sum of the two inertias as already rounded, rounded once more.
        // Adding unrounded inertias could differ in the last digit shown.
        EXPECT_EQ(Section.Value(F::Polarxx), ShownEntryValue(c.Inertiayy + c.Inertiazz));
    }
}

TEST_F(ElasticSection, BottomValuesComeFromTheBottomFields) {
    // The top side has the dimensions of the type 3 case above. The bottom differs in depth alone,
    // so a value taken from the wrong side changes the result.
    ReadWith(3, {{F::WidthEdit, 10}, {F::Depth, 20}, {F::FlangeThickness, 1}, {F::WebThickness, 0.5}});
    for (const auto& [field, value] : std::vector<std::pair<F, double>>{
             {F::WidthEdit, 10}, {F::Depth, 30}, {F::FlangeThickness, 1}, {F::WebThickness, 0.5}})
        Section.EditField(field, S::Bottom, value);
    Section.CalculateClick();
    // 10 x 30^3 / 12 - 9.5 x 28^3 / 12: the bottom depth in both terms.
    EXPECT_EQ(Section.Value(F::Inertiayy, S::Bottom), 5121.3333);
    // The section is still constant, yet the button computed both sides, and the deeper bottom
    // left the top result alone.
    EXPECT_EQ(Section.Value(F::Inertiayy, S::Top), 2049.6667);
}

TEST_F(ElasticSection, AGeneralSectionComputesNothing) {
    // For type 0 the properties are the user's input. The polar inertia of 5 is deliberately not
    // the sum of the inertias, so any calculation would replace it.
    ReadWith(0, {{F::Area, 3}, {F::Inertiazz, 4}, {F::Polarxx, 5}, {F::GJ, 6}});
    Section.CalculateClick();
    EXPECT_EQ(Section.Value(F::Area), 3);
    EXPECT_EQ(Section.Value(F::Polarxx), 5);
    EXPECT_EQ(Section.Value(F::GJ), 6);
}

TEST_F(ElasticSection, ASteelShapeGetsOnlyItsTorsion) {
    // The area and inertias of a steel shape are left as they are. The polar inertia becomes 4 + 2
    // = 6, and GJ becomes 6 x 10 = 60.
    ReadWith(5, {{F::Area, 3}, {F::Inertiazz, 4}, {F::Inertiayy, 2}, {F::ShearModulus, 10}});
    Section.CalculateClick();
    EXPECT_EQ(Section.Value(F::Area), 3);
    EXPECT_EQ(Section.Value(F::Polarxx), 6);
    EXPECT_EQ(Section.Value(F::GJ), 60);
}

TEST_F(ElasticSection, AutomaticCalculationFollowsEveryChangeOfShape) {
    // Set before the read, because loading a section already triggers the calculation. The stored
    // area of 1 would otherwise stay on the top side.
    GroupData->KSECT = 1;
    ReadWith(2, {{F::WidthEdit, 10}, {F::Depth, 20}, {F::VoidWidth, 0}, {F::VoidDepth, 0},
                 {F::Area, 1}});
    EXPECT_EQ(Section.Value(F::Area), 200); // on loading, both sides
    EXPECT_EQ(Section.Value(F::Area, S::Bottom), 1);
    Section.EditField(F::Depth, S::Top, 30);
    EXPECT_EQ(Section.Value(F::Area), 300);
    Section.EditField(F::ShearModulus, S::Top, 3);
    // The shear modulus is no dimension, but GJ depends on it, so editing it brings GJ up to date
    // as well.
    EXPECT_EQ(Section.Value(F::GJ), 3 * Section.Value(F::Polarxx));
    Section.SetSectionType(1);
    // The new type uses the diameter of the row, 1 in a new section: pi / 4 = 0.78539816.
    EXPECT_EQ(Section.Value(F::Area), 0.78539816);
    // A change that is not a dimension computes nothing.
    Section.EditField(F::YoungModulus, S::Top, 5);
    // A property typed by hand stays, because editing it starts no calculation. The next change of
    // a dimension would replace it while the switch is on.
    Section.EditField(F::Area, S::Top, 7);
    EXPECT_EQ(Section.Value(F::Area), 7);

    GroupData->KSECT = 0;
    // With the switch off, a diameter of 2 does not replace the typed 7 by an area of pi.
    Section.EditField(F::EqDiameter, S::Top, 2);
    EXPECT_EQ(Section.Value(F::Area), 7);
}

TEST_F(ElasticSection, TheAutomaticSwitchBelongsToTheModel) {
    ReadWith(2, {{F::WidthEdit, 10}, {F::Depth, 20}, {F::VoidWidth, 0}, {F::VoidDepth, 0}});
    // The switch is already off, so this call changes nothing and must not mark the model as
    // changed.
    Section.SetAutomaticCalculation(false);
    EXPECT_FALSE(Services.DataChanged());
    Section.SetAutomaticCalculation(true);
    // The switch is kept in GroupData and not in the section's row, so it applies to the other
    // sections too. Turning it on also computes the open section at once: 10 x 20 = 200.
    EXPECT_EQ(GroupData->KSECT, 1);
    EXPECT_TRUE(Services.DataChanged());
    EXPECT_EQ(Section.Value(F::Area), 200);
}

TEST_F(ElasticSection, PoissonsRatioGivesTheShearModulusOfEachSide) {
    // G is E / (2 x (1 + ratio)). The top gives 29000000 / 2.5 = 11600000 and the bottom 20000000
    // / 3. Different inputs on the two sides show up any mixing of them.
    Sections.SetFloatValue(kYoung, 0, 29000000);
    Sections.SetFloatValue(kPoisson, 0, 0.25);
    Sections.SetFloatValue(kYoung1, 0, 20000000);
    Sections.SetFloatValue(kPoisson2, 0, 0.5);
    ASSERT_TRUE(Section.ReadSection(1));
    Section.SetPoisson(true);
    EXPECT_EQ(Section.kodepoisson, 1);
    EXPECT_EQ(Section.Value(F::ShearModulus), 11600000);
    EXPECT_EQ(Section.Value(F::ShearModulus, S::Bottom), ShownEntryValue(20000000 / 3.0));

    Section.EditField(F::PoissonRatio, S::Bottom, 0);
    EXPECT_EQ(Section.Value(F::ShearModulus, S::Bottom), 10000000);
    // A ratio of -1 or less gives no modulus; a change of E alone recomputes nothing.
    Section.EditField(F::PoissonRatio, S::Top, -1);
    Section.EditField(F::YoungModulus, S::Top, 1);
    EXPECT_EQ(Section.Value(F::ShearModulus), 11600000);

    Section.SetPoisson(false);
    // With the ratio switched off, this edit is plain input. It would otherwise give half of the
    // current E, which is 1.
    Section.EditField(F::PoissonRatio, S::Top, 0);
    EXPECT_EQ(Section.Value(F::ShearModulus), 11600000);
}

// A new section's shear modulus follows E with a ratio of 0.3 on both sides,
// whatever E the reused row held; a fixed G of 1 made steel piles soft in torsion.
TEST_F(ElasticSection, ANewSectionsShearModulusFollowsItsYoungModulus) {
    // Puts a Young modulus into row 1 before the row is initialised again, as happens when a row
    // is reused. The divisor 2.6 is 2 x (1 + 0.3).
    Sections.SetFloatValue(kYoung, 1, 13);
    NewSection(1);
    EXPECT_EQ(Sections.GetFloatValue(kShearModulus, 1), 13 / 2.6);
    EXPECT_EQ(Sections.GetFloatValue(kShearModulus1, 1), Sections.GetFloatValue(kYoung1, 1) / 2.6);
    EXPECT_EQ(Sections.GetFloatValue(kPoisson, 1), 0.3);
    EXPECT_EQ(Sections.GetFloatValue(kPoisson2, 1), 0.3);
    // Goes on with section 1, whose row was initialised in SetUp. The derived modulus is now
    // followed through the editor, each side from its own E.
    ASSERT_TRUE(Section.ReadSection(1));
    EXPECT_EQ(Section.kodepoisson, 1);
    Section.EditField(F::YoungModulus, S::Top, 29000);
    EXPECT_EQ(Section.Value(F::ShearModulus), ShownEntryValue(29000 / 2.6));
    EXPECT_NEAR(Section.Value(F::ShearModulus), 11154, 0.5);
    Section.EditField(F::YoungModulus, S::Bottom, 200000000);
    EXPECT_EQ(Section.Value(F::ShearModulus, S::Bottom), ShownEntryValue(200000000 / 2.6));
    // A modulus typed by the user stays once the ratio no longer gives it.
    Section.SetPoisson(false);
    Section.EditField(F::ShearModulus, S::Top, 11000);
    Section.EditField(F::YoungModulus, S::Top, 30000);
    EXPECT_EQ(Section.Value(F::ShearModulus), 11000);
}

TEST_F(ElasticSection, CopyTopToBottomLeavesThickness) {
    // Thickness gets a value other than 0 so that copying it would be noticed. The bottom side
    // does not show that field, and its value stays 0.
    ReadWith(2, {{F::WidthEdit, 11}, {F::Thickness, 0.5}, {F::GJ, 9}});
    Section.CopyTopToBottom();
    EXPECT_EQ(Section.Value(F::WidthEdit, S::Bottom), 11);
    EXPECT_EQ(Section.Value(F::GJ, S::Bottom), 9);
    EXPECT_EQ(Section.Value(F::Thickness, S::Bottom), 0);
}

// ---- Storing and change detection ----

TEST_F(ElasticSection, KipsValuesStoreBackExactly) {
    // Set before the read, because the conversion takes place on loading: 11500000 in the table
    // appears as 11500 in the field.
    GroupData->UseKipsLoading = 1;
    Sections.SetFloatValue(kShearModulus, 0, 11500000);
    Sections.SetFloatValue(kYoung, 0, 29876543.21);   // ten significant digits
    Sections.SetFloatValue(kGJ, 0, 123456789.123456); // more than a field shows
    ASSERT_TRUE(Section.ReadSection(1));
    EXPECT_EQ(Section.Value(F::ShearModulus), 11500);
    EXPECT_FALSE(Section.CheckChanged(1));
    // The last two stored values have more digits than a field keeps. Fields that were not edited
    // must give back the stored number itself; storing the rounded one would change the data by
    // opening and closing the editor.
    Section.AssignSectionValues(1);
    EXPECT_FALSE(Services.DataChanged());
    EXPECT_EQ(Sections.GetFloatValue(kShearModulus, 0), 11500000);
    EXPECT_EQ(Sections.GetFloatValue(kYoung, 0), 29876543.21);
    EXPECT_EQ(Sections.GetFloatValue(kGJ, 0), 123456789.123456);

    Section.EditField(F::ShearModulus, S::Top, 12000);
    EXPECT_TRUE(Section.CheckChanged(1));
    EXPECT_TRUE(Services.DataChanged());
    // Just the edited field is converted back: 12000 x 1000 = 12000000.
    Section.AssignSectionValues(1);
    EXPECT_EQ(Sections.GetFloatValue(kShearModulus, 0), 12000000);
}

TEST_F(ElasticSection, AConstantSectionLeavesItsBottomColumns) {
    // Columns 21 to 37 hold bottom values. Each gets its own number, 130 in column 30 for example,
    // so a write to a wrong column shows up as well.
    for (int column = 21; column <= 37; ++column)
        Sections.SetFloatValue(column, 0, 100.0 + column);
    ASSERT_TRUE(Section.ReadSection(1));
    // The bottom side accepts edits even while the section is constant. They stay in the editor,
    // and neither the comparison nor the store takes them into account.
    for (F field : {F::EqDiameter, F::Area, F::GJ, F::YoungModulus, F::ShearModulus})
        Section.EditField(field, S::Bottom, 1);
    EXPECT_FALSE(Section.CheckChanged(1));
    Section.AssignSectionValues(1);
    for (int column = 21; column <= 37; ++column)
        EXPECT_EQ(Sections.GetFloatValue(column, 0), 100.0 + column) << column;

    // Becoming tapered brings the bottom side into the comparison and the store. The edits made
    // above were not lost, so the columns now receive 1.
    Section.SetTapered(true);
    EXPECT_TRUE(Section.CheckChanged(1));
    Section.AssignSectionValues(1);
    EXPECT_EQ(Sections.GetIntValue(C::Tapered, 0), 1);
    EXPECT_EQ(Sections.GetFloatValue(kArea1, 0), 1);
    EXPECT_EQ(Sections.GetFloatValue(kShearModulus1, 0), 1);
}

TEST_F(ElasticSection, StoringWritesAnElasticSectionAndItsDefinition) {
    // A row marked as nonlinear differs from anything this editor stores, so CheckChanged is true
    // before a single edit.
    Sections.SetIntValue(C::Nonlinear, 0, 1);
    ASSERT_TRUE(Section.ReadSection(1));
    EXPECT_TRUE(Section.CheckChanged(1));
    Section.SetSectionType(3);
    Section.kodeSMC = 1;
    Section.AssignSectionValues(1);
    EXPECT_EQ(Sections.GetIntValue(C::Nonlinear, 0), 0);
    EXPECT_EQ(Sections.GetIntValue(C::Type, 0), 3);
    EXPECT_EQ(Sections.GetIntValue(C::SpecMomentCapacity, 0), 1);
    // This column holds a table inside the cell. The store has to keep that definition in step
    // with the type, or the two would describe different sections.
    const TGridTable& record = *Sections.GetDataValue(kRecord, 0);
    EXPECT_EQ(record.GetIntValue(0, 0), 8); // the steel I section of the definition
}

TEST_F(ElasticSection, EveryStoredFlagIsCompared) {
    ASSERT_TRUE(Section.ReadSection(1));
    // Each entry makes a single change, so a flag left out of the comparison fails under its own
    // name. Poisson is toggled and not set to 1, because a new section already starts with 1.
    const std::vector<std::pair<const char*, void (*)(TElasticSection&)>> edits = {
        {"type", [](TElasticSection& s) { s.sectiontype = 2; }},
        {"Poisson", [](TElasticSection& s) { s.kodepoisson = 1 - s.kodepoisson; }},
        {"moment capacity", [](TElasticSection& s) { s.kodeSMC = 1; }},
        {"steel name", [](TElasticSection& s) { s.AISCname = "W12X26"; }},
        {"round steel shape", [](TElasticSection& s) { s.AISCround = true; }},
        {"rotation", [](TElasticSection& s) { s.AISCrotate = 1; }},
        {"thickness", [](TElasticSection& s) { s.EditField(F::Thickness, S::Top, 0.25); }},
        {"perimeter", [](TElasticSection& s) { s.EditField(F::Perimeter, S::Top, 4); }},
    };
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        Services.SetDataChanged(false);
        // The edit is made on a copy, so Section keeps the values it read. Changes do not pile up
        // from case to case, and the check after the loop still compares an unedited section.
        TElasticSection copy = Section;
        edit(copy);
        EXPECT_TRUE(copy.CheckChanged(1));
        EXPECT_TRUE(Services.DataChanged());
    }
    Services.SetDataChanged(false);
    EXPECT_FALSE(Section.CheckChanged(1));
}

TEST_F(ElasticSection, CopyingTakesTheWholeSourceRowAndMarksTheModel) {
    Sections.SetStringValue(C::Name, 2, "Pipe");
    Sections.SetIntValue(C::Type, 2, 1);
    Sections.SetFloatValue(kDiameter, 2, 24);
    Sections.SetIntValue(C::Nonlinear, 2, 1);
    // Row 1 is section 2, which the list leaves out for this flag. Section 1 is left out as the
    // target of the copy. Section 3 stays on offer although its row is marked nonlinear.
    Sections.SetIntValue(C::CodeElastoPlastic, 1, 1);
    const auto sources = SectionCopySources(1);
    ASSERT_EQ(sources.size(), 1u); // section 2 is elasto-plastic
    EXPECT_EQ(sources[0].Number, 3);
    EXPECT_EQ(sources[0].Text, "Section 3,Pipe");

    ASSERT_TRUE(Section.ReadSection(1));
    // The target comes first and the source second. The row is written at once, without
    // AssignSectionValues, and the editor then shows the copied values.
    Section.CopySection(1, 3);
    EXPECT_TRUE(Services.DataChanged());
    EXPECT_EQ(Sections.GetStringValue(C::Name, 0), "Pipe");
    EXPECT_EQ(Section.sectiontype, 1);
    EXPECT_EQ(Section.Value(F::EqDiameter), 24);
    // Storing keeps the copy elastic.
    Section.AssignSectionValues(1);
    // The copy brought the source's nonlinear mark with it, and storing sets it back to 0.
    EXPECT_EQ(Sections.GetIntValue(C::Nonlinear, 0), 0);
}

TEST_F(ElasticSection, OneSectionHasNothingToCopy) {
    // With one row, section 1 has no other section to offer, and section 2 lies past the end, so
    // reading it returns false.
    Sections.SetRowCount(1);
    EXPECT_TRUE(SectionCopySources(1).empty());
    EXPECT_FALSE(Section.ReadSection(2));
}

// ---- What the editor shows ----

TEST_F(ElasticSection, LayoutFollowsTheTypeAndTheSteelShape) {
    // Dimensions lists the fields in the order the layout returns them, since the vectors are
    // compared element by element. The diameter is not among them, because it is present in each
    // layout and only its caption changes.
    struct TCase {
        int Type, AISCitype;
        bool Round;
        int Rotate;
        TSectionPanel Panel;
        std::vector<F> Dimensions;
        const char* Diameter;
    };
    const std::vector<TCase> cases = {
        {0, 0, false, 0, TSectionPanel::Gen, {}, "Equivalent Diameter"},
        {1, 0, false, 0, TSectionPanel::Round, {F::VoidDiameter}, "Diameter"},
        {2, 0, false, 0, TSectionPanel::Rect, {F::WidthEdit, F::Depth, F::VoidWidth, F::VoidDepth},
         "Equivalent Diameter"},
        {4, 0, false, 0, TSectionPanel::I2,
         {F::WidthEdit, F::Depth, F::FlangeThickness, F::WebThickness}, "Equivalent Diameter"},
        {5, 0, false, 1, TSectionPanel::I2,
         {F::WidthEdit, F::Depth, F::FlangeThickness, F::WebThickness}, "Equivalent Diameter"},
        {5, 3, false, 0, TSectionPanel::I1,
         {F::WidthEdit, F::Depth, F::FlangeThickness, F::WebThickness}, "Equivalent Diameter"},
        {5, 11, false, 0, TSectionPanel::Rect,
         {F::WidthEdit, F::Depth, F::VoidWidth, F::VoidDepth}, "Equivalent Diameter"},
        {5, 11, true, 0, TSectionPanel::Round, {F::VoidDiameter, F::Thickness}, "Diameter"},
        {5, 12, false, 0, TSectionPanel::Round, {F::VoidDiameter, F::Thickness}, "Diameter"},
        {5, 6, false, 0, TSectionPanel::None, {}, "Equivalent Diameter"},
        {7, 0, false, 0, TSectionPanel::Gen, {}, "Equivalent Diameter"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.Type << ", steel " << c.AISCitype);
        // An empty database and position -1 leave no record to consult, so the kind is decided by
        // the family and the round flag alone.
        const TSectionLayout layout =
            SectionLayout(c.Type, SteelShapeKind(TSteelShapeDatabase(), c.AISCitype, -1, c.Round),
                          c.Rotate);
        EXPECT_EQ(layout.Panel, c.Panel);
        EXPECT_EQ(layout.Dimensions, c.Dimensions);
        EXPECT_EQ(DiameterCaption(layout), c.Diameter);
    }
}

TEST_F(ElasticSection, TwoDimensionalModelsHideTorsionAndTheOutOfPlaneValues) {
    // Type 2 is the rectangle. It has fields that belong to its layout and dimension fields that
    // do not, so both outcomes occur in the loop.
    const TSectionLayout layout = SectionLayout(2, 0, 0);
    for (const TElasticFieldDef& def : ElasticFields()) {
        SCOPED_TRACE(def.Name);
        const bool outOfPlane = def.Field == F::ShearModulus || def.Field == F::PoissonRatio ||
                                def.Field == F::Polarxx || def.Field == F::GJ ||
                                def.Field == F::BendingMomentyy || def.Field == F::ShearCapacityZ;
        const bool dimension = IsDimensionField(def.Field);
        // The range relies on the order of the enumerators from WidthEdit to VoidDepth. A field
        // added between them would be expected in the rectangle's layout.
        const bool inLayout = def.Field == F::EqDiameter ||
                              (def.Field >= F::WidthEdit && def.Field <= F::VoidDepth);
        // The last two arguments are the three-dimensional model and the tapered section.
        // Dimension fields depend on the layout; the other fields are shown on the top side in
        // three dimensions.
        const bool top3D = ElasticFieldShown(def.Field, S::Top, layout, true, false);
        EXPECT_EQ(top3D, dimension ? inLayout : true);
        EXPECT_EQ(ElasticFieldShown(def.Field, S::Top, layout, false, false),
                  top3D && !outOfPlane);
        EXPECT_FALSE(ElasticFieldShown(def.Field, S::Bottom, layout, true, false));
        // A bottom field needs a tapered section and otherwise follows its top field. Thickness is
        // excluded by name, because it has no entry on the bottom side.
        EXPECT_EQ(ElasticFieldShown(def.Field, S::Bottom, layout, true, true),
                  top3D && def.Field != F::Thickness);
    }
    EXPECT_EQ(ElasticSectionCaption(4, "Pier"), "Section: 4 (Pier)");
}

} // namespace
