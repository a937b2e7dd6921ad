/*
 * Checks how a Sections row and its nested record are kept in step, and how a row is copied.
 * AdjustSectionParams works in the direction the row's nonlinear flag gives: a nonlinear row takes
 * its shape from the record, an elastic row fills the record. It takes section numbers from 1, so
 * section 1 is row 0, while CopySections takes rows from 0, the target first. The tests fill the
 * cells with marker values beforehand, so a column written by mistake shows as well as one left
 * out.
 */
#include "model/SectionParams.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Sections columns.
constexpr int kType = 1;
constexpr int kName = 2;
constexpr int kYoung = 38;
constexpr int kAISCType = 40;
constexpr int kAISCName = 42;
constexpr int kNonlinear = 44;
constexpr int kRecord = 45;
constexpr int kRoundShape = 46;
constexpr int kRotate = 48;
constexpr int kPoisson2 = 58;
// The elastic shape columns and the modulus.
const std::vector<int> kElasticColumns = {3, 4, 5, 6, 7, 8, 9, 10, kYoung};
// Differs from each dimension and modulus the tests store, so a cell still holding it was not
// written.
constexpr double kUntouched = 99.0;
constexpr int kUntouchedType = 3;

// Record columns.
constexpr int kKind = 0;
constexpr int kHSection = 18;
constexpr int kRecAISCType = 19;
constexpr int kRecAISCName = 21;
constexpr int kAISCRound = 65;
constexpr int kRecRotate = 72;
constexpr int kBars = 74;

class SectionParams : public ::testing::Test {
protected:
    void SetUp() override {
        Model = TGroupData::Create();
        Sections.SetRowCount(3);
    }

    // The record is a table nested in one cell of the section's row; its values all stand in its
    // row 0.
    TGridTable& Record(int row) { return *Sections.GetDataValue(kRecord, row); }

    // A nonlinear row whose elastic columns hold kUntouched and whose record
    // holds distinct dimensions.
    void NonlinearRow(int kind, int hSection = 0, int aiscRound = 0) {
        Sections.SetIntValue(kNonlinear, 0, 1);
        Sections.SetIntValue(kType, 0, kUntouchedType);
        // Reset on each call, so one case cannot pass on values that the case before it left in
        // row 0.
        for (int column : kElasticColumns)
            Sections.SetFloatValue(column, 0, kUntouched);
        TGridTable& r = Record(0);
        r.SetIntValue(kKind, 0, kind);
        r.SetFloatValue(1, 0, 11.0);  // width
        r.SetFloatValue(2, 0, 12.0);  // height
        r.SetFloatValue(3, 0, 13.0);  // diameter
        r.SetFloatValue(4, 0, 4.0);   // void diameter
        // Web and flange stand in opposite order in the two tables: record column 6 (web) pairs
        // with Sections column 10, and record column 7 (flange) with Sections column 9.
        r.SetFloatValue(6, 0, 0.6);   // web
        r.SetFloatValue(7, 0, 0.7);   // flange
        r.SetFloatValue(8, 0, 20.0);  // casing diameter
        r.SetFloatValue(9, 0, 0.25);  // casing thickness
        r.SetFloatValue(10, 0, 24.0); // steel diameter
        r.SetFloatValue(11, 0, 0.5);  // steel thickness
        r.SetFloatValue(15, 0, 3.0e7);
        r.SetIntValue(kHSection, 0, hSection);
        r.SetIntValue(kAISCRound, 0, aiscRound);
    }

    // Gives all the elastic columns at once, so that comparing the maps also catches a write to a
    // column the case does not name.
    std::map<int, double> Elastic() const {
        std::map<int, double> values;
        for (int column : kElasticColumns)
            values[column] = Sections.GetFloatValue(column, 0);
        return values;
    }

    std::unique_ptr<TGroupData> Model;
    // Bound when the fixture is constructed, before SetUp creates the model, so it relies on
    // Create keeping the same Sections table object.
    TGridTable& Sections = *MainTables().Sections;
};

// Kind, HSection and AISCRound go into the record; Type and Written are what the Sections row must
// hold afterwards.
struct TNonlinearCase {
    const char* Name;
    int Kind, HSection, AISCRound;
    int Type;
    std::map<int, double> Written; // the other elastic columns keep kUntouched
};

TEST_F(SectionParams, NonlinearRowsTakeTheirShapeFromTheRecord) {
    // Worked values: the pipe's inner diameter is 24 - 2 * 0.5 = 23, and the cased shaft takes the
    // casing's 20 over the concrete's 13. Square and octagonal piles use the width 11 for both
    // sides and ignore the height 12. Kind 8 is split into types 3 and 4 by the H flag, and a flag
    // of 2 changes nothing. Kind 9 gives type 5 either way; its round flag only chooses between
    // the flanged and the pipe columns.
    const TNonlinearCase cases[] = {
        {"rectangular concrete", 1, 0, 0, 2, {{5, 11.0}, {6, 12.0}}},
        {"round concrete", 2, 0, 0, 1, {{3, 13.0}, {4, 0.0}}},
        {"cased, casing larger", 3, 0, 0, 1, {{3, 20.0}, {4, 0.0}}},
        {"round prestressed", 4, 0, 0, 1, {{3, 13.0}, {4, 4.0}}},
        {"square prestressed", 5, 0, 0, 2, {{5, 11.0}, {6, 11.0}}},
        {"octagonal prestressed", 6, 0, 0, 2, {{5, 11.0}, {6, 11.0}}},
        {"steel pipe 24 by 0.5", 7, 0, 0, 1, {{3, 24.0}, {4, 23.0}}},
        {"I shape", 8, 0, 0, 3, {{5, 11.0}, {6, 12.0}, {9, 0.7}, {10, 0.6}, {kYoung, 3.0e7}}},
        {"H shape", 8, 1, 0, 4, {{5, 11.0}, {6, 12.0}, {9, 0.7}, {10, 0.6}, {kYoung, 3.0e7}}},
        {"steel shape of no known flag", 8, 2, 0, kUntouchedType, {}},
        {"AISC flanged", 9, 0, 0, 5, {{5, 11.0}, {6, 12.0}, {9, 0.7}, {10, 0.6}, {kYoung, 3.0e7}}},
        {"AISC round", 9, 0, 1, 5, {{3, 24.0}, {4, 23.0}, {kYoung, 3.0e7}}},
        {"user EI sets", 10, 0, 0, 0, {}},
        {"unknown kind", 11, 0, 0, kUntouchedType, {}},
    };
    for (const TNonlinearCase& c : cases) {
        SCOPED_TRACE(c.Name);
        NonlinearRow(c.Kind, c.HSection, c.AISCRound);
        AdjustSectionParams(1);
        EXPECT_EQ(Sections.GetIntValue(kType, 0), c.Type);
        std::map<int, double> expected;
        for (int column : kElasticColumns)
            expected[column] = c.Written.count(column) ? c.Written.at(column) : kUntouched;
        EXPECT_EQ(Elastic(), expected);
    }
}

TEST_F(SectionParams, CasingThatIsNotThereLeavesTheConcreteDiameter) {
    NonlinearRow(3);
    // The casing diameter of 20 stays in the record; a thickness of 0 alone makes the result fall
    // back to 13.
    Record(0).SetFloatValue(9, 0, 0.0);
    AdjustSectionParams(1);
    EXPECT_EQ(Sections.GetFloatValue(3, 0), 13.0);
}

TEST_F(SectionParams, AISCShapeCarriesItsNameAndFlags) {
    NonlinearRow(9);
    TGridTable& r = Record(0);
    r.SetIntValue(kRecAISCType, 0, 4);
    r.SetIntValue(20, 0, 17);
    r.SetStringValue(kRecAISCName, 0, "W14X90");
    r.SetIntValue(kRecRotate, 0, 1);
    AdjustSectionParams(1);
    EXPECT_EQ(Sections.GetIntValue(kAISCType, 0), 4);
    EXPECT_EQ(Sections.GetIntValue(41, 0), 17);
    EXPECT_EQ(Sections.GetStringValue(kAISCName, 0), "W14X90");
    EXPECT_EQ(Sections.GetIntValue(kRoundShape, 0), 0);
    EXPECT_EQ(Sections.GetIntValue(kRotate, 0), 1);

    // And back from an elastic AISC row.
    Sections.SetIntValue(kNonlinear, 1, 0);
    // Type 5 is the elastic counterpart of kind 9. This half uses row 1, section 2, whose record
    // has not been filled by the first half.
    Sections.SetIntValue(kType, 1, 5);
    Sections.SetIntValue(kAISCType, 1, 6);
    Sections.SetStringValue(kAISCName, 1, "HP12X53");
    Sections.SetIntValue(kRoundShape, 1, 1);
    Sections.SetFloatValue(kYoung, 1, 2.9e7);
    AdjustSectionParams(2);
    const TGridTable& back = Record(1);
    EXPECT_EQ(back.GetIntValue(kKind, 0), 9);
    EXPECT_EQ(back.GetIntValue(kRecAISCType, 0), 6);
    EXPECT_EQ(back.GetStringValue(kRecAISCName, 0), "HP12X53");
    EXPECT_EQ(back.GetIntValue(kAISCRound, 0), 1);
    EXPECT_EQ(back.GetFloatValue(15, 0), 2.9e7);
}

// Type and VoidDiameter go into the Sections row; the other fields are what the record must hold
// afterwards.
struct TElasticCase {
    const char* Name;
    int Type;
    double VoidDiameter;
    int Kind;                      // -1: the record's kind stays
    std::map<int, double> Written; // record columns
    int HSection;                  // -1: not written
};

// An elastic row fills its record and keeps its own columns.
TEST_F(SectionParams, ElasticRowsFillTheRecord) {
    // The void diameter decides the kind of a circular section: 0 gives kind 2, solid, and 6 gives
    // kind 4, with void. Types 3 and 4 both give kind 8 and differ only in the H flag, 0 or 1. The
    // modulus reaches record column 15 for these two types only.
    const TElasticCase cases[] = {
        {"general", 0, 0.0, 10, {}, -1},
        {"circular, solid", 1, 0.0, 2, {{3, 30.0}, {4, 0.0}}, -1},
        {"circular, with void", 1, 6.0, 4, {{3, 30.0}, {4, 6.0}}, -1},
        {"rectangular", 2, 0.0, 1, {{1, 31.0}, {2, 32.0}}, -1},
        {"I section", 3, 0.0, 8, {{1, 31.0}, {2, 32.0}, {6, 0.4}, {7, 0.3}, {15, 2.0e7}}, 0},
        {"H section", 4, 0.0, 8, {{1, 31.0}, {2, 32.0}, {6, 0.4}, {7, 0.3}, {15, 2.0e7}}, 1},
        {"unknown type", 7, 0.0, -1, {}, -1},
    };
    const std::vector<int> recordColumns = {1, 2, 3, 4, 6, 7, 15};
    for (const TElasticCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TGridTable& r = Record(0);
        // No case expects kind 6 or H flag 5 as a written result, so finding them afterwards
        // proves that the cells were left alone.
        r.SetIntValue(kKind, 0, 6);
        r.SetIntValue(kHSection, 0, 5);
        for (int column : recordColumns)
            r.SetFloatValue(column, 0, kUntouched);
        Sections.SetIntValue(kNonlinear, 0, 0);
        Sections.SetIntValue(kType, 0, c.Type);
        Sections.SetFloatValue(3, 0, 30.0);
        Sections.SetFloatValue(4, 0, c.VoidDiameter);
        Sections.SetFloatValue(5, 0, 31.0);
        Sections.SetFloatValue(6, 0, 32.0);
        Sections.SetFloatValue(9, 0, 0.3);
        Sections.SetFloatValue(10, 0, 0.4);
        Sections.SetFloatValue(kYoung, 0, 2.0e7);

        AdjustSectionParams(1);

        EXPECT_EQ(r.GetIntValue(kKind, 0), c.Kind < 0 ? 6 : c.Kind);
        EXPECT_EQ(r.GetIntValue(kHSection, 0), c.HSection < 0 ? 5 : c.HSection);
        for (int column : recordColumns)
            EXPECT_EQ(r.GetFloatValue(column, 0),
                      c.Written.count(column) ? c.Written.at(column) : kUntouched)
                << column;
        EXPECT_EQ(Sections.GetIntValue(kType, 0), c.Type);
        EXPECT_EQ(Sections.GetFloatValue(3, 0), 30.0);
    }
}

TEST_F(SectionParams, RowsThatDoNotExistAreLeftAlone) {
    // A rectangular row would get 11 in column 5 if it were adjusted, so the marker still standing
    // there shows that no call reached row 0.
    NonlinearRow(1);
    for (int section : {0, -1, 4, 100})
        AdjustSectionParams(section);
    EXPECT_EQ(Sections.GetFloatValue(5, 0), kUntouched);
    // With three rows, source row 3 is one past the end and target row -1 lies before the start.
    // Copying a row onto itself must leave it as it is.
    CopySections(0, 3);
    CopySections(-1, 0);
    CopySections(0, 0);
    EXPECT_EQ(Sections.GetFloatValue(5, 0), kUntouched);
}

// Every column of the source row, the record with its nested lists whole.
TEST_F(SectionParams, CopyTakesEveryColumnAndTheWholeRecord) {
    Sections.SetStringValue(kName, 1, "PIPE");
    Sections.SetFloatValue(3, 1, 24.0);
    Sections.SetIntValue(kNonlinear, 1, 1);
    Sections.SetFloatValue(kPoisson2, 1, 0.31);
    TGridTable& source = Record(1);
    source.SetIntValue(kKind, 0, 7);
    source.SetStringValue(kRecAISCName, 0, "None2");
    source.SetIntValue(73, 0, 1); // the second "Smooth" flag
    TGridTable& bars = *source.GetDataValue(kBars, 0);
    bars.SetRowCount(12);
    // The pattern differs from row to row, so bars that were lost, repeated or put in another
    // order would show.
    for (int i = 0; i < 12; ++i) {
        bars.SetIntValue(0, i, i % 3 + 1);
        bars.SetFloatValue(2, i, i * 1.5);
    }
    // The target starts with 3 bar rows of its own, so the copy has to resize the list to 12
    // instead of adding to it or filling only what is there.
    TGridTable& old = *Record(2).GetDataValue(kBars, 0);
    old.SetRowCount(3);

    CopySections(2, 1);

    // The record column holds a table, not a plain value, so it is compared cell by cell further
    // down.
    for (int column = 0; column < Sections.ColCount(); ++column) {
        if (column == kRecord)
            continue;
        EXPECT_EQ(Sections.GetStringValue(column, 2), Sections.GetStringValue(column, 1)) << column;
    }
    const TGridTable& copy = Record(2);
    for (int column = 0; column < copy.ColCount(); ++column) {
        if (!copy.Columns(column).IsNestedTableColumn()) {
            EXPECT_EQ(copy.GetStringValue(column, 0), source.GetStringValue(column, 0)) << column;
        }
    }
    const TGridTable& copiedBars = *copy.GetDataValue(kBars, 0);
    // An ASSERT, because the loop below would otherwise read rows that a shorter list does not
    // have.
    ASSERT_EQ(copiedBars.RowCount(), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(copiedBars.GetIntValue(0, i), i % 3 + 1);
        EXPECT_EQ(copiedBars.GetFloatValue(2, i), i * 1.5);
    }
    // The copy is its own: changing it leaves the source alone.
    EXPECT_NE(&copiedBars, &bars);
    // Compared as a number here, since the loop over the columns compares only the cells' text.
    EXPECT_EQ(Sections.GetFloatValue(kPoisson2, 2), 0.31);
}

} // namespace
