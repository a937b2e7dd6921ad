/*
 * Checks the editor for a single concentrated load on a pile cap, including its mode that shows
 * all loads as one equivalent load at the origin. A test sets the public fields casenumber,
 * loadnumber and equivload, then calls Activate, which reads the table and the global units into
 * Values. AssignLoadCaseValues stores the nine values passed to it and marks the model when they
 * differ from those shown.
 */
#include "loads/ConcLoad.h"

#include "loading/CaseLoadTables.h"
#include "model/GrpData.h"
#include "support/RecordingMainServices.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>

namespace {

using V = TConLoadEditor::TValues;

class ConcLoad : public ::testing::Test {
protected:
    void SetUp() override {
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
        Cases.SetRowCount(2);
        Loads(0);
        Editor.casenumber = 2;
    }
    void TearDown() override { GroupData.reset(); }

    TGridTable& Loads(int rows) {
        return CaseTable(2, CaseCol::ConcLoadNumber, CaseCol::ConcLoads, rows);
    }
    // The row must already exist, so Loads comes first. The order of the values is Fx, Fy, Mz, Fz,
    // My, Mx, then X, Y, Z.
    void SetLoad(int row, const V& values) {
        for (int f = 0; f < TConLoadEditor::FieldCount; ++f)
            Stored().SetFloatValue(f, row, values[f]);
    }
    TGridTable& Stored() { return *Cases.GetDataValue(CaseCol::ConcLoads, 1); }

    TGridTable& Cases = *MainTables().LoadCases;
    TRecordingMainServices Services;
    TConLoadEditor Editor;
};

TEST_F(ConcLoad, TheEquivalentLoadOfOneLoadInEnglishUnits) {
    Loads(1);
    SetLoad(0, {100, 0, 0, 0, 0, 0, 0, 1, 0}); // Fx 100 lb at Y 1 ft
    Editor.equivload = 1;
    Editor.Activate();
    // Moving the force to the origin adds the moment -Y * Fx. Positions are in feet and moments in
    // lb-in, so 100 lb at 1 ft gives -100 * 1 * 12 = -1200.
    EXPECT_EQ(Editor.Values(), (V{100, 0, -1200, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Editor.Caption(), "Concentrated Loads on Pile Cap (equivalent at origin)");
    for (int f = 0; f < TConLoadEditor::FieldCount; ++f)
        EXPECT_FALSE(Editor.FieldEnabled(f)) << f;
    // An equivalent load is a sum and has no row of its own, so assigning in this mode must leave
    // the stored loads alone.
    Editor.AssignLoadCaseValues({1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(Stored().GetFloatValue(0, 0), 100);
    EXPECT_FALSE(Services.DataChanged());
}

TEST_F(ConcLoad, TheEquivalentLoadSumsArmsTimesForces) {
    GroupData->SetSIUnits(true);
    Loads(2);
    // Two equal forces at X = 2 and X = -2 give moments of 10 and -10 that cancel, while the
    // forces add up to 10.
    SetLoad(0, {0, 5, 0, 0, 0, 0, 2, 0, 0});
    SetLoad(1, {0, 5, 0, 0, 0, 0, -2, 0, 0});
    Editor.equivload = 1;
    Editor.Activate();
    EXPECT_EQ(Editor.Values(), (V{0, 10, 0, 0, 0, 0, 0, 0, 0}));

    // Every moment term, in SI without a factor on the arms.
    Loads(1);
    SetLoad(0, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    Editor.Activate();
    // The moments come to Mz = 3 + 14 - 8 = 9, My = 5 + 9 - 28 = -14 and Mx = 6 + 32 - 18 = 20.
    // The position is 0 because the result acts at the origin.
    EXPECT_EQ(Editor.Values(), (V{1, 2, 3 + 7 * 2 - 8 * 1, 4, 5 + 9 * 1 - 7 * 4, 6 + 8 * 4 - 9 * 2,
                                  0, 0, 0}));
}

TEST_F(ConcLoad, TheEquivalentLoadOfNoLoadsIsZero) {
    Editor.equivload = 1;
    Editor.Activate();
    EXPECT_EQ(Editor.Values(), V{});
}

TEST_F(ConcLoad, KipsAreShownAndStoredInPounds) {
    GroupData->UseKipsLoading = 1;
    Loads(2);
    SetLoad(1, {25000, 1234.5678, 0, 0, 0, 0, 3, 0, 0});
    // Load numbers count from 1, so load 2 is the row with index 1 filled above.
    Editor.loadnumber = 2;
    Editor.Activate();
    EXPECT_EQ(Editor.Caption(), "Concentrated Loads on Pile Cap (2)");
    EXPECT_EQ(Editor.Values()[0], 25);
    EXPECT_EQ(Editor.Values()[6], 3);
    EXPECT_EQ(TConLoadEditor::UnitsString(0), "F1");
    EXPECT_EQ(TConLoadEditor::UnitsString(2), "F1*L");
    EXPECT_EQ(TConLoadEditor::UnitsString(8), "L2");

    // Left as shown, a value keeps its pounds exactly.
    Editor.AssignLoadCaseValues(Editor.Values());
    EXPECT_EQ(Stored().GetFloatValue(1, 1), 1234.5678);
    EXPECT_FALSE(Services.DataChanged());

    // Changing a single value converts it, 30 kips to 30000 lb, and the position stays 3 because
    // kips do not apply to lengths.
    V typed = Editor.Values();
    typed[0] = 30;
    Editor.AssignLoadCaseValues(typed);
    EXPECT_EQ(Stored().GetFloatValue(0, 1), 30000);
    EXPECT_EQ(Stored().GetFloatValue(6, 1), 3);
    EXPECT_TRUE(Services.DataChanged());
}

// The fields of three dimensions are disabled in two; what they show is
// stored, so the values survive.
TEST_F(ConcLoad, TwoDimensionalModelsKeepTheThirdDimension) {
    GroupData->K2D3D = 2;
    Loads(1);
    SetLoad(0, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    Editor.Activate();
    // Fields 3, 4, 5 and 8 are Fz, My, Mx and Z, which have no meaning in a plane model.
    for (int f = 0; f < TConLoadEditor::FieldCount; ++f)
        EXPECT_EQ(Editor.FieldEnabled(f), f != 3 && f != 4 && f != 5 && f != 8) << f;
    V typed = Editor.Values();
    typed[1] = 20;
    Editor.AssignLoadCaseValues(typed);
    EXPECT_EQ(Stored().GetFloatValue(1, 0), 20);
    EXPECT_EQ(Stored().GetFloatValue(3, 0), 4);
    EXPECT_EQ(Stored().GetFloatValue(8, 0), 9);
}

TEST_F(ConcLoad, ALoadThatDoesNotExistStoresNothing) {
    Loads(1);
    // The case has one load, so number 3 shows zeros, and assigning must neither add rows nor mark
    // the model.
    Editor.loadnumber = 3;
    Editor.Activate();
    EXPECT_EQ(Editor.Values(), V{});
    Editor.AssignLoadCaseValues({1, 1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(Stored().RowCount(), 1);
    EXPECT_FALSE(Services.DataChanged());
}

} // namespace
