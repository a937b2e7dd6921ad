/*
 * Checks the editor that gives each of the six degrees of freedom of a pile cap either a
 * displacement or a force. ShowLoadCaseValues reads the one-row table of the case set in
 * casenumber, a test changes a copy of Record(), and AssignLoadCaseValues stores that copy. The
 * kind of a degree decides which of its two numbers is kept. Units and dimensions come from the
 * global GroupData.
 */
#include "loads/DispLoad.h"

#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "support/RecordingMainServices.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>

namespace {

using D = TDispLoadEditor;

class DispLoad : public ::testing::Test {
protected:
    void SetUp() override {
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
        Cases.SetRowCount(2);
        Record().SetRowCount(1);
        // Columns 0 to 5 hold the integer kinds. The numbers follow from column 6 on, with
        // displacement and force side by side: 6 and 7 for the first degree, and 9 for the force
        // of the second.
        for (int col = 0; col < 21; ++col)
            col < 6 ? Record().SetIntValue(col, 0, 0) : Record().SetFloatValue(col, 0, 0.0);
        Editor.casenumber = 2;
    }
    void TearDown() override { GroupData.reset(); }

    TGridTable& Record() { return *Cases.GetDataValue(CaseCol::DispLoads, 1); }

    TGridTable& Cases = *MainTables().LoadCases;
    TRecordingMainServices Services;
    TDispLoadEditor Editor;
};

TEST_F(DispLoad, AFreshRecordGivesEveryDegreeOfFreedomAsADisplacement) {
    Editor.ShowLoadCaseValues();
    EXPECT_EQ(Editor.Caption(), "Specified Displacements/Loads on Pile Cap (2)");
    const D::TRecord& r = Editor.Record();
    // The last argument of FieldEnabled picks the field: false for the displacement and true for
    // the force. Kind 0 therefore enables the first and disables the second.
    for (int dof = 0; dof < D::DofCount; ++dof) {
        EXPECT_EQ(r.Dofs[dof].Kind, 0);
        EXPECT_EQ(r.Dofs[dof].Displacement, 0);
        EXPECT_TRUE(D::FieldEnabled(r, dof, false)) << dof;
        EXPECT_FALSE(D::FieldEnabled(r, dof, true)) << dof;
    }
    // The second argument is the kind, so the same degree is labelled as a displacement for 0 and
    // as a force or moment for 1. Index 2 is the rotation about z, which comes before the z
    // direction at index 3.
    EXPECT_EQ(D::FigureLabel(0, 0), "Ux(+)");
    EXPECT_EQ(D::FigureLabel(2, 0), "Rz(+)");
    EXPECT_EQ(D::FigureLabel(5, 1), "Mx(+)");
    EXPECT_EQ(D::FigureLabel(3, 1), "Fz(+)");
}

TEST_F(DispLoad, AForceInKipsIsStoredInPoundsWithItsKind) {
    GroupData->UseKipsLoading = 1;
    // Columns 18 and 20 lie outside the six pairs, and storing the record must carry them through
    // unchanged.
    Record().SetFloatValue(18, 0, 1.5);
    Record().SetFloatValue(20, 0, -2);
    Editor.ShowLoadCaseValues();
    EXPECT_EQ(D::ForceUnits(0), "F1");
    EXPECT_EQ(D::ForceUnits(2), "F1*L");
    EXPECT_EQ(D::DisplacementUnits(2), "rad");
    D::TRecord shown = Editor.Record();
    shown.Dofs[0].Kind = 1;
    shown.Dofs[0].Force = 12.5;
    // With kind 1 the force is stored, 12.5 kips as 12500 lb, and the displacement column gets 0
    // in spite of this 0.25.
    shown.Dofs[0].Displacement = 0.25; // the displacement field still shows a number
    Editor.AssignLoadCaseValues(shown);
    EXPECT_EQ(Record().GetIntValue(0, 0), 1);
    EXPECT_EQ(Record().GetFloatValue(7, 0), 12500);
    EXPECT_EQ(Record().GetFloatValue(6, 0), 0);
    EXPECT_EQ(Record().GetFloatValue(18, 0), 1.5);
    EXPECT_EQ(Record().GetFloatValue(20, 0), -2);
    EXPECT_TRUE(Services.DataChanged());
    EXPECT_EQ(Editor.Record().Dofs[0].Force, 12.5);

    // Back to a displacement before closing: the force goes.
    shown = Editor.Record();
    // The leftover force of 12.5 is passed in again, but with kind 0 it is the one replaced by 0.
    shown.Dofs[0].Kind = 0;
    shown.Dofs[0].Displacement = 0.5;
    shown.Dofs[0].Force = 12.5;
    Editor.AssignLoadCaseValues(shown);
    EXPECT_EQ(Record().GetIntValue(0, 0), 0);
    EXPECT_EQ(Record().GetFloatValue(6, 0), 0.5);
    EXPECT_EQ(Record().GetFloatValue(7, 0), 0);
}

TEST_F(DispLoad, ForcesWithoutKipsAreStoredAsEntered) {
    GroupData->SetSIUnits(true);
    // The kips setting has no effect in SI units: the unit stays "F" and 12.5 is stored without
    // the factor of 1000.
    GroupData->UseKipsLoading = 1;
    Editor.ShowLoadCaseValues();
    EXPECT_EQ(D::ForceUnits(1), "F");
    EXPECT_EQ(D::Units(), 2);
    D::TRecord shown = Editor.Record();
    shown.Dofs[1] = {1, 0, 12.5};
    Editor.AssignLoadCaseValues(shown);
    EXPECT_EQ(Record().GetFloatValue(9, 0), 12.5);
}

TEST_F(DispLoad, TwoDimensionalModelsStoreTheKindsOfAllSix) {
    GroupData->K2D3D = 2;
    Editor.ShowLoadCaseValues();
    D::TRecord shown = Editor.Record();
    // Kind 1 is set for all six degrees, although a plane model enables the force fields of the
    // first three. The kinds of the other three must still reach the table.
    D::SelectAll(shown, 1);
    for (int dof = 0; dof < D::DofCount; ++dof) {
        EXPECT_EQ(D::FieldEnabled(shown, dof, true), dof < 3) << dof;
        EXPECT_FALSE(D::FieldEnabled(shown, dof, false)) << dof;
    }
    Editor.AssignLoadCaseValues(shown);
    for (int dof = 0; dof < D::DofCount; ++dof)
        EXPECT_EQ(Record().GetIntValue(dof, 0), 1) << dof;
}

TEST_F(DispLoad, StoringWhatWasShownKeepsTheRecordExactly) {
    GroupData->UseKipsLoading = 1;
    // The second degree is made a force so that its value in column 9 is the one kept.
    Record().SetIntValue(1, 0, 1);
    Record().SetFloatValue(9, 0, 1234.5678);
    // The sum 0.1 + 0.2 is not exactly 0.3 as a double, so a value rounded through its displayed
    // text would fail the exact comparison below.
    Record().SetFloatValue(12, 0, 0.1 + 0.2);
    Editor.ShowLoadCaseValues();
    Editor.AssignLoadCaseValues(Editor.Record());
    EXPECT_EQ(Record().GetFloatValue(9, 0), 1234.5678);
    EXPECT_EQ(Record().GetFloatValue(12, 0), 0.1 + 0.2);
    EXPECT_FALSE(Services.DataChanged());
}

TEST_F(DispLoad, ACaseWithoutItsRowGetsOneWhenStored) {
    // Showing a case whose table has no row must work, and the missing row is created when the
    // record is stored.
    Record().SetRowCount(0);
    Editor.ShowLoadCaseValues();
    Editor.AssignLoadCaseValues(Editor.Record());
    EXPECT_EQ(Record().RowCount(), 1);
    // Case 9 does not exist, so both calls must pass without extending Cases beyond its two rows.
    Editor.casenumber = 9;
    Editor.ShowLoadCaseValues();
    Editor.AssignLoadCaseValues(Editor.Record());
    EXPECT_EQ(Cases.RowCount(), 2);
}

} // namespace
