/*
 * These tests check that numbers held in the model's tables name rows that exist. The check
 * returns an empty string when nothing is wrong and otherwise a message naming the holder and the
 * number, so tests compare with "" or search for part of the text. Options on the model decide
 * which columns are looked at, so each test sets those first, then writes a cell and runs the
 * check.
 */
#include "model/ModelReferences.h"
#include "SectionFileSupport.h"

#include <gtest/gtest.h>

namespace {

class ModelReferences : public ::testing::Test {
protected:
    // Runs against the model's current state, so a test may call it again after each change.
    std::string Check() { return CheckTableReferences(f.Model(), t); }

    // f must be declared before t, because t is bound to the tables that f owns or hands out.
    TSectionFixture f;
    TMainTables& t = f.Tables();
};

TEST_F(ModelReferences, ANewModelNamesOnlyRowsItHolds) {
    for (int dims : {2, 3}) {
        f.Model().K2D3D = dims;
        f.Model().KAX = f.Model().KTM = f.Model().IFAD = f.Model().FLEXCAP = 1;
        EXPECT_EQ(Check(), "");
    }
}

TEST_F(ModelReferences, NumbersBeyondTheTargetRowsAreReported) {
    struct TCase {
        const char* Name;
        TGridTable* Table;
        int Col;
        int Value;
        const char* Message;
    };
    TGridTable& segments = *t.PileType->GetDataValue(0, 0);
    const TCase cases[] = {
        {"property type", t.PileGroup3D, 2, 2,
         "The input file holds invalid data: pile 2 names the pile property type 2, which does "
         "not exist (1 to 1)."},
        {"property type 0", t.PileGroup3D, 2, 0, "pile 2 names the pile property type 0"},
        {"load-settlement set", t.PileGroup3D, 4, 3, "load-settlement curve set 3"},
        {"torque-rotation set", t.PileGroup3D, 5, -1, "torque-rotation curve set -1"},
        {"reduction factors", t.PileGroup3D, 14, 2, "set of reduction factors along depth 2"},
        {"cross section", &segments, 2, 4,
         "pile property type 1, pile section 2 names the cross section 4"},
        {"plate section", t.PlateConnect, 1, 2, "plate 2 names the plate section 2"},
    };
    TGroupData& m = f.Model();
    m.K2D3D = 3;
    m.KAX = m.KTM = m.IFAD = m.FLEXCAP = 1;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The second row has index 1 and is called "pile 2" in the message, as messages count from
        // 1.
        c.Table->SetRowCount(2);
        const int old = c.Table->GetIntValue(c.Col, 1);
        c.Table->SetIntValue(c.Col, 1, c.Value);
        EXPECT_NE(Check().find(c.Message), std::string::npos) << Check();
        // Putting the old value back and finding no message shows that the changed cell alone
        // caused the report, and leaves a valid model for the next case.
        c.Table->SetIntValue(c.Col, 1, old);
        EXPECT_EQ(Check(), "");
    }
}

TEST_F(ModelReferences, OptionsThatDoNotUseASetLeaveItUnchecked) {
    TGroupData& m = f.Model();
    m.K2D3D = 2;
    m.KAX = m.IFAD = m.FLEXCAP = 0;
    t.PileGroup2D->SetIntValue(4, 0, 9);
    t.PileGroup2D->SetIntValue(10, 0, 9);
    t.PlateConnect->SetIntValue(1, 0, 9);
    t.PileGroup3D->SetIntValue(2, 0, 9); // not the layout of a 2-D model
    EXPECT_EQ(Check(), "");
    // The 9 in column 10 has been there all along; switching IFAD on is enough to have it
    // reported.
    m.IFAD = 1;
    EXPECT_NE(Check().find("pile sub-group 1 names the set of reduction factors along depth 9"),
              std::string::npos);
}

} // namespace
