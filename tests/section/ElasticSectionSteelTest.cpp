/*
 * Checks how TElasticSection turns a chosen steel shape into section values, on the model's shared
 * Sections table and global GroupData. Each test writes a small shape database and usually opens
 * it, reading the shapes before the section so that a stored name can be looked up. Control then
 * goes through FillPropAISC directly, or through the button, list and checkbox handlers that lead
 * to the same values. Results are read back from the editor's fields, from the table after
 * AssignSectionValues, and from the recorded messages and change flag.
 */
#include "section/ElasticSection.h"

#include "model/GrpData.h"
#include "model/SectionParams.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "support/SteelShapeFixture.h"
#include "support/TempDir.h"
#include "tables/EntryValue.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

using F = TElasticField;
using S = TSectionSide;
namespace C = SectionColumn;
using TValues = std::map<F, double>;

// Gives the expected perimeters of round shapes, pi times the outside diameter. Those products are
// passed through ShownEntryValue, because the fields hold rounded numbers.
constexpr double kPi = 3.141592653589793;
// Items of the type list.
constexpr int kW = 0, kS = 2, kHSS = 4, kPipe = 5;

// Section 1 of two new sections in a two-dimensional model, with the test
// database of steel shapes read.
class ElasticSectionSteel : public ::testing::Test {
protected:
    // GroupData comes first, so the model exists before the rows are initialised. The change flag
    // is cleared last, so the writes made here do not count as a change in the test.
    void SetUp() override {
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 2;
        Sections.SetRowCount(2);
        for (int row = 0; row < 2; ++row)
            InitSectionValues(Sections, row);
        WriteTestShapeDatabase(File);
        Services.SetDataChanged(false);
    }
    void TearDown() override { GroupData.reset(); }

    // Reads the database and section 1, as an activation of the editor does.
    void Open() {
        // The database has to be read before the section: ReadSection looks for the stored shape
        // name among the names loaded here.
        ASSERT_TRUE(Section.ReadAISCProperties(File));
        ASSERT_TRUE(Section.ReadSection(1));
    }

    // A stored steel section of the given choice whose top fields hold 77.
    void StoreSteelSection(int family, int position, const std::string& name) {
        // Type 5 is the steel shape. Rows count from 0 and sections from 1, so row 0 is the
        // section that Open reads.
        Sections.SetIntValue(C::Type, 0, 5);
        Sections.SetIntValue(C::AISCType, 0, family);
        Sections.SetIntValue(C::AISCIndex, 0, position);
        Sections.SetStringValue(C::AISCName, 0, name);
        for (F field : {F::WidthEdit, F::Depth, F::Area, F::Inertiazz, F::Inertiayy})
            Sections.SetFloatValue(ElasticFieldDef(field).TopColumn, 0, 77);
    }

    // Compares just the fields listed in the map. A test that also wants the others unchanged
    // starts its map from TopValues.
    void ExpectValues(const TValues& expected) {
        for (const auto& [field, value] : expected)
            EXPECT_DOUBLE_EQ(Section.Value(field), value) << ElasticFieldDef(field).Name;
    }

    // Takes a snapshot of the top side, the side Value uses when none is given, over the whole
    // field table.
    TValues TopValues() const {
        TValues values;
        for (const TElasticFieldDef& def : ElasticFields())
            values[def.Field] = Section.Value(def.Field);
        return values;
    }

    // Has to stay above File: members are initialised in the order of declaration, and File asks
    // Dir for its path.
    TTempDir Dir;
    std::string File = Dir.File("shapes.csb");
    TGridTable& Sections = *MainTables().Sections;
    TRecordingMainServices Services;
    TRecordingMessageSink Messages;
    TElasticSection Section;
};

TEST_F(ElasticSectionSteel, AWShapeFillsItsFieldsInTheModelsUnits) {
    struct TCase {
        const char* Name;
        bool SI;
        int Rotate;
        TValues Values;
    };
    const std::vector<TCase> cases = {
        {"English",
         false,
         0,
         {{F::WidthEdit, 3.94},
          {F::Depth, 7.89},
          {F::FlangeThickness, 0.205},
          {F::WebThickness, 0.17},
          {F::Area, 2.96},
          {F::Inertiazz, 2.09},
          {F::Inertiayy, 30.8},
          {F::Perimeter, 23.66},
          {F::Polarxx, 32.89}}},
        {"English, rotated",
         false,
         1,
         {{F::WidthEdit, 7.89},
          {F::Depth, 3.94},
          {F::FlangeThickness, 0.205},
          {F::WebThickness, 0.17},
          {F::Area, 2.96},
          {F::Inertiazz, 30.8},
          {F::Inertiayy, 2.09},
          {F::Perimeter, 23.66},
          {F::Polarxx, 32.89}}},
        {"SI: every value 42 fields on, the inertias in mm^4",
         true,
         0,
         {{F::WidthEdit, 100},
          {F::Depth, 200},
          {F::FlangeThickness, 5.21},
          {F::WebThickness, 4.32},
          {F::Area, 1910},
          {F::Inertiazz, 870000},
          {F::Inertiayy, 12800000},
          {F::Perimeter, 600},
          {F::Polarxx, 13670000}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Set on each pass, because the cases share one GroupData and the last of them switches it
        // to SI.
        GroupData->SetSIUnits(c.SI);
        Open();
        // Set after Open, since reading the section brings in the stored rotation.
        Section.AISCrotate = c.Rotate;
        // The case's values are laid over a snapshot taken before the fill, so a field the case
        // does not list must come through unchanged.
        TValues expected = TopValues();
        for (const auto& [field, value] : c.Values)
            expected[field] = value;
        ASSERT_TRUE(Section.FillPropAISC(sfW, 0));
        ExpectValues(expected);
        EXPECT_FALSE(Section.AISCround);
        EXPECT_TRUE(Messages.Texts().empty());
    }
}

TEST_F(ElasticSectionSteel, TubesAndPipes) {
    struct TCase {
        const char* Name;
        int Position, Rotate;
        bool Round;
        TValues Values;
    };
    // The rectangular void is 0.7 smaller than the outside in both directions (4 to 3.3, 6 to
    // 5.3), which is more than twice the wall of 0.233. The round void is exactly the diameter
    // less two walls: 5 - 2 x 0.233 = 4.534.
    const std::vector<TCase> cases = {
        {"rectangular tube",
         0,
         0,
         false,
         {{F::WidthEdit, 4},
          {F::Depth, 6},
          {F::VoidWidth, 3.3},
          {F::VoidDepth, 5.3},
          {F::Thickness, 0.233},
          {F::Area, 4.3},
          {F::Inertiazz, 11.1},
          {F::Inertiayy, 20.9},
          {F::Perimeter, 20},
          {F::Polarxx, 32}}},
        {"rectangular tube, rotated",
         0,
         1,
         false,
         {{F::WidthEdit, 6},
          {F::Depth, 4},
          {F::VoidWidth, 5.3},
          {F::VoidDepth, 3.3},
          {F::Thickness, 0.233},
          {F::Area, 4.3},
          {F::Inertiazz, 20.9},
          {F::Inertiayy, 11.1},
          {F::Perimeter, 20},
          {F::Polarxx, 32}}},
        {"round tube: the void from the wall, also when rotated",
         1,
         1,
         true,
         {{F::EqDiameter, 5},
          {F::VoidDiameter, 4.534},
          {F::Thickness, 0.233},
          {F::Area, 3.37},
          {F::Inertiazz, 9.4},
          {F::Inertiayy, 9.4},
          {F::Perimeter, ShownEntryValue(kPi * 5)},
          {F::Polarxx, 18.8}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Opening again puts the stored values back, so the snapshot below holds nothing of the
        // previous case's shape.
        Open();
        Section.AISCrotate = c.Rotate;
        TValues expected = TopValues();
        for (const auto& [field, value] : c.Values)
            expected[field] = value;
        ASSERT_TRUE(Section.FillPropAISC(sfHSS, c.Position));
        ExpectValues(expected);
        EXPECT_EQ(Section.AISCround, c.Round);
    }
    // A pipe's inside diameter is its own, not the diameter less twice the wall.
    ASSERT_TRUE(Section.FillPropAISC(sfPIPE, 1));
    // Two walls off the diameter would give 3.5 - 2 x 0.201 = 3.098, so 3.07 shows that the inside
    // diameter is taken from the record.
    ExpectValues({{F::EqDiameter, 3.5},
                  {F::VoidDiameter, 3.07},
                  {F::Thickness, 0.201},
                  {F::Area, 2.07},
                  {F::Perimeter, ShownEntryValue(kPi * 3.5)},
                  {F::Polarxx, 5.7}});
    EXPECT_TRUE(Section.AISCround);
}

TEST_F(ElasticSectionSteel, NoShapeChangesNothing) {
    Open();
    // Set to true beforehand because a W shape would set it to false. A refused fill that touched
    // the flag would then be noticed.
    Section.AISCround = true;
    const TValues before = TopValues();
    struct TCase {
        const char* Name;
        int Family, Position;
    };
    // The W family holds three names at positions 0 to 2, so 3 is the first position past the end
    // and -1 stands for no selection.
    for (const TCase& c : {TCase{"no type", -1, 0}, TCase{"no name", sfW, -1},
                           TCase{"past the names", sfW, 3}, TCase{"a family not held", sfS, 0}}) {
        SCOPED_TRACE(c.Name);
        EXPECT_FALSE(Section.FillPropAISC(c.Family, c.Position));
        EXPECT_EQ(TopValues(), before);
        EXPECT_TRUE(Section.AISCround);
    }
    // Angles are neither filled nor drawn.
    EXPECT_TRUE(Section.FillPropAISC(sfL, 0));
    // For an angle FillPropAISC returns true and still leaves the fields alone, so its result does
    // not tell whether values were written.
    EXPECT_EQ(TopValues(), before);
    EXPECT_EQ(Section.AISCTyped(sfL, 0), 0);
    EXPECT_TRUE(Messages.Texts().empty());
}

TEST_F(ElasticSectionSteel, AValueThatIsNotANumberChangesNothingAndIsNamed) {
    // Replaces the file from SetUp before Open reads it. The record has the values of the usual
    // W8X10, except that entry 19, the flange thickness, has a letter o in place of a zero.
    WriteShapeDatabase(File, {ShapeRecordText("W", {{1, "W8X10"},
                                                    {5, "2.96"},
                                                    {6, "7.89"},
                                                    {11, "3.94"},
                                                    {16, "0.17"},
                                                    {19, "0.2o5"},
                                                    {38, "30.8"},
                                                    {42, "2.09"}})});
    Open();
    Section.AISCround = true;
    const TValues before = TopValues();
    EXPECT_FALSE(Section.FillPropAISC(sfW, 0));
    // The other entries are valid numbers, yet none of them arrives: the fill is all or nothing. A
    // number read as far as the letter, 0.2, would not do either.
    EXPECT_EQ(TopValues(), before);
    EXPECT_TRUE(Section.AISCround);
    ASSERT_EQ(Messages.Texts().size(), 1u);
    EXPECT_NE(Messages.Texts()[0].find("\"W8X10\""), std::string::npos);
    EXPECT_NE(Messages.Texts()[0].find("0.2o5"), std::string::npos);
}

TEST_F(ElasticSectionSteel, TheSteelButtonMakesAConstantSectionOfTheListedShape) {
    // Stored as tapered so that the button has something to undo when it makes the section
    // constant.
    Sections.SetIntValue(C::Tapered, 0, 1);
    Open();
    ASSERT_EQ(Section.NameItems, (std::vector<std::string>{"W8X10", "W8X15", "W6X9"}));
    EXPECT_EQ(Section.NameItem, 0);
    Section.SpeedButtonAISCClick();
    EXPECT_EQ(Section.sectiontype, 5);
    EXPECT_EQ(Section.sectiontapered, 0);
    EXPECT_EQ(Section.Value(F::Depth), 7.89);
    // The stored choice is the user's: it is kept until a list changes it.
    EXPECT_EQ(Section.AISCname, "");
    // Storing now writes the steel type with an empty name. The button fills the fields from item
    // 0 but does not record that item as a choice.
    Section.AssignSectionValues(1);
    EXPECT_EQ(Sections.GetStringValue(C::AISCName, 0), "");
    EXPECT_EQ(Sections.GetIntValue(C::Type, 0), 5);

    // Choosing from the list does both: it records the name and position and fills the fields, so
    // the next store writes family, position 2 and name together.
    Section.NameComboBoxChange(2);
    EXPECT_EQ(Section.AISCname, "W6X9");
    EXPECT_EQ(Section.Value(F::Depth), 5.9);
    Section.AssignSectionValues(1);
    EXPECT_EQ(Sections.GetIntValue(C::AISCType, 0), sfW);
    EXPECT_EQ(Sections.GetIntValue(C::AISCIndex, 0), 2);
    EXPECT_EQ(Sections.GetStringValue(C::AISCName, 0), "W6X9");
    EXPECT_EQ(Sections.GetIntValue(C::RoundShape, 0), 0);

    // With no name chosen (a text typed into the list) the fields stay.
    Section.NameItem = -1;
    // A depth of 12 belongs to none of the three W shapes, so it reveals a refill by the button,
    // the list or the rotation box.
    Section.EditField(F::Depth, S::Top, 12);
    Section.SpeedButtonAISCClick();
    EXPECT_EQ(Section.Value(F::Depth), 12);
    Section.NameComboBoxChange(-1);
    Section.CheckBox2Click(true);
    EXPECT_EQ(Section.Value(F::Depth), 12);
    EXPECT_EQ(Section.AISCname, "W6X9");
    EXPECT_TRUE(Messages.Texts().empty());
}

TEST_F(ElasticSectionSteel, TheTypeListChoosesTheFirstNameOfItsType) {
    Open();
    Section.SpeedButtonAISCClick();
    // The handler takes the position in the type list and translates it into the family kept in
    // AISCitype. It then selects item 0 of the new names and fills the fields at once.
    Section.TypeComboBoxChange(kPipe);
    EXPECT_EQ(Section.NameItems, (std::vector<std::string>{"Pipe2STD", "Pipe3STD"}));
    EXPECT_EQ(Section.NameItem, 0);
    EXPECT_EQ(Section.AISCitype, sfPIPE);
    EXPECT_EQ(Section.AISCiname, 0);
    EXPECT_EQ(Section.AISCname, "Pipe2STD");
    EXPECT_TRUE(Section.AISCround);
    EXPECT_EQ(Section.Value(F::EqDiameter), 2.38);
    EXPECT_EQ(Section.Layout().Panel, TSectionPanel::Round);

    Section.TypeComboBoxChange(kHSS);
    EXPECT_EQ(Section.AISCname, "HSS6X4X1/4");
    EXPECT_FALSE(Section.AISCround);
    EXPECT_EQ(Section.Layout().Panel, TSectionPanel::Rect);
    // Both tubes belong to the same family. The panel changes because the fill sets AISCround for
    // the second one.
    Section.NameComboBoxChange(1);
    EXPECT_EQ(Section.Layout().Panel, TSectionPanel::Round);

    // A type without shapes empties the name list and keeps the choice.
    Section.TypeComboBoxChange(kS);
    EXPECT_TRUE(Section.NameItems.empty());
    EXPECT_EQ(Section.NameItem, -1);
    EXPECT_EQ(Section.AISCname, "HSS5.000X0.250");
    // An index of -1 is ignored, so the list stays on the type chosen before it.
    Section.TypeComboBoxChange(-1);
    EXPECT_EQ(Section.TypeItem, kS);
}

TEST_F(ElasticSectionSteel, RotationOnlyInATwoDimensionalModel) {
    Open();
    Section.SpeedButtonAISCClick();
    Section.CheckBox2Click(true);
    EXPECT_EQ(Section.AISCrotate, 1);
    EXPECT_EQ(Section.AISCname, "W8X10");
    // The rotated width is the depth of W8X10, 7.89. Clearing the box fills the shape again and
    // brings back 3.94.
    EXPECT_EQ(Section.Value(F::WidthEdit), 7.89);
    EXPECT_EQ(Section.Layout().Panel, TSectionPanel::I2);
    Section.CheckBox2Click(false);
    EXPECT_EQ(Section.Value(F::WidthEdit), 3.94);
    // The model changes while the editor is open. The next click with the box checked is refused:
    // the rotation goes back to 0 and the panel to the unrotated one.
    GroupData->K2D3D = 3;
    Section.CheckBox2Click(true);
    EXPECT_EQ(Section.AISCrotate, 0);
    EXPECT_EQ(Section.Layout().Panel, TSectionPanel::I1);
}

TEST_F(ElasticSectionSteel, AutomaticCalculationGivesTheTorsionOfTheNewShape) {
    GroupData->K2D3D = 3;
    GroupData->KSECT = 1;
    // Stored before Open, because ReadSection loads the modulus that the torsional stiffness is
    // later computed with.
    Sections.SetFloatValue(ElasticFieldDef(F::ShearModulus).TopColumn, 0, 11500000);
    Open();
    Section.SpeedButtonAISCClick();
    Section.NameComboBoxChange(1); // W8X15
    EXPECT_DOUBLE_EQ(Section.Value(F::Polarxx), 51.41);
    // No unit factor enters here: 51.41 x 11500000 = 591215000. The value appears without
    // CalculateClick, because KSECT is 1 when the name changes.
    EXPECT_DOUBLE_EQ(Section.Value(F::GJ), ShownEntryValue(51.41 * 11500000));
}

TEST_F(ElasticSectionSteel, AStoredShapeIsShownFromTheDatabaseByItsName) {
    // Position 57 lies far past the three W names, so a match can come from the name alone.
    StoreSteelSection(sfW, 57, "W6X9");
    Open();
    EXPECT_EQ(Section.TypeItem, kW);
    EXPECT_EQ(Section.NameItem, 2);
    EXPECT_EQ(Section.AISCiname, 2);
    EXPECT_EQ(Section.Value(F::Depth), 5.9);
    EXPECT_EQ(Section.Value(F::Inertiayy), 16.4);
    // Reading by itself makes the section differ from its row: the position went from 57 to 2 and
    // the fields from 77 to the database values.
    EXPECT_TRUE(Section.CheckChanged(1));
    Section.AssignSectionValues(1);
    EXPECT_EQ(Sections.GetIntValue(C::AISCIndex, 0), 2);
    EXPECT_EQ(Sections.GetFloatValue(ElasticFieldDef(F::Depth).TopColumn, 0), 5.9);

    // Shown again it is the same section.
    Services.SetDataChanged(false);
    // A second editor reads the row that was just stored. It finds no difference, so the
    // correction happens once and does not mark the model at each opening.
    TElasticSection again;
    ASSERT_TRUE(again.ReadAISCProperties(File));
    ASSERT_TRUE(again.ReadSection(1));
    EXPECT_FALSE(again.CheckChanged(1));
    EXPECT_TRUE(Messages.Texts().empty());
}

TEST_F(ElasticSectionSteel, AStoredShapeTheDatabaseLacksKeepsItsValues) {
    // Position 0 is a real tube in this family. It must not stand in for the missing name, or the
    // fields would show another shape's dimensions.
    StoreSteelSection(sfHSS, 0, "HSS20X12X5/8");
    Sections.SetIntValue(C::RoundShape, 0, 0);
    Open();
    EXPECT_EQ(Section.NameItem, -1);
    EXPECT_EQ(Section.Value(F::Depth), 77);
    EXPECT_EQ(Section.AISCiname, 0);
    // With no record to ask, the kind comes from the family and the stored round flag, which is 0
    // here.
    EXPECT_EQ(Section.SteelShapeKind(), 2);
    ASSERT_EQ(Messages.Texts().size(), 1u);
    EXPECT_NE(Messages.Texts()[0].find("\"HSS20X12X5/8\" of Section 1 is not in the steel-shape"),
              std::string::npos);
    // The stored position, name and values are kept as they were, so opening such a section does
    // not mark it as changed.
    EXPECT_FALSE(Section.CheckChanged(1));
    // The button changes nothing either.
    Section.SpeedButtonAISCClick();
    EXPECT_EQ(Section.Value(F::Depth), 77);

    // A section that is no steel shape says nothing of its stored name.
    Messages.Clear();
    // The unknown name stays in the row and only the type changes, so the silence that follows is
    // due to the type.
    Sections.SetIntValue(C::Type, 0, 2);
    ASSERT_TRUE(Section.ReadSection(1));
    EXPECT_TRUE(Messages.Texts().empty());
}

TEST_F(ElasticSectionSteel, WithoutTheDatabaseTheStoredValuesStay) {
    StoreSteelSection(sfW, 1, "W8X15");
    EXPECT_FALSE(Section.ReadAISCProperties(Dir.File("missing.csb")));
    ASSERT_EQ(Messages.Texts().size(), 1u);
    EXPECT_NE(Messages.Texts()[0].find("missing.csb"), std::string::npos);
    ASSERT_TRUE(Section.ReadSection(1));
    // The count is still 1: the failed load was reported, and ReadSection adds no second message
    // about a name it cannot look up.
    EXPECT_EQ(Messages.Texts().size(), 1u);
    EXPECT_TRUE(Section.NameItems.empty());
    EXPECT_EQ(Section.Value(F::Depth), 77);
    EXPECT_EQ(Section.AISCname, "W8X15");
    EXPECT_FALSE(Section.CheckChanged(1));
}

} // namespace
