/*
 * Checks how the foundation stiffness dialog reads a load case, reacts to its switches and stores
 * the result. One integer column codes both the method and the number of factors, and a nested
 * one-column table holds the factors, followed for the elastic method by twelve parameter rows.
 * Tests put a case in the tables, activate the editor on case 2, change its state, store, and
 * compare columns, rows and the changed flag. The code 0 means the switch is off.
 */
#include "loading/FoundStiffEditor.h"

#include "loading/CaseLoadTables.h"
#include "loading/LoadCaseListFixture.h"
#include "platform/Exception.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using F = TFoundStiffEditor;

// Three cases "C1" ... "C3" (TLoadCaseModel); case 2 is edited.
class FoundStiffEditor : public ::testing::Test {
protected:
    // MakeCases ends by clearing the changed flag, so a flag found set later comes from the test's
    // own steps.
    void SetUp() override { Fixture.MakeCases(3); }

    TLoadCaseModel Fixture;
    // Declared after Fixture because members are built in order and this reference and the editor
    // are both taken from it.
    TGridTable& Cases = Fixture.Cases;
    TFoundStiffEditor Editor{Fixture.Cases};

    bool Changed() const { return Fixture.Services.DataChanged(); }
    int Int(int column) const { return Cases.GetIntValue(column, 1); }
    // Reads as many rows as the table has, whatever the code column says, so rows left behind by a
    // switched-off case can still be seen.
    std::vector<double> Rows() const {
        const TGridTable& table = *Cases.GetDataValue(CaseCol::FoundStiff, 1);
        std::vector<double> rows;
        for (int i = 0; i < table.RowCount(); ++i)
            rows.push_back(table.GetFloatValue(0, i));
        return rows;
    }
    void StoreCase(int code, const std::vector<double>& rows) {
        TGridTable& table = CaseTable(2, CaseCol::FoundStiffNumber, CaseCol::FoundStiff,
                                      static_cast<int>(rows.size()));
        // Written after CaseTable, which sets this column to the row count. The code may then
        // differ from the number of rows, as for 4 factors with two rows.
        Cases.SetIntValue(CaseCol::FoundStiffNumber, 1, code);
        for (int i = 0; i < static_cast<int>(rows.size()); ++i)
            table.SetFloatValue(0, i, rows[static_cast<size_t>(i)]);
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (int i = 1; i <= Editor.Factors.Points(); ++i)
            texts.push_back(Editor.Factors.Text(i));
        return texts;
    }
};

TEST_F(FoundStiffEditor, ACaseWithoutDataOpensOffAndTheSwitchFillsTheLogarithmicSeries) {
    Cases.SetIntValue(CaseCol::FoundStiffNumber, 1, 0);
    // Set although the code is 0, to show that a case without factors opens with the box unchecked
    // whatever its column holds.
    Cases.SetIntValue(CaseCol::ComputeStiff, 1, 1);
    Editor.Activate(2);
    EXPECT_EQ(Editor.Method, F::TMethod::NonlinearResponse);
    EXPECT_FALSE(Editor.Switch());
    EXPECT_FALSE(Editor.FactorsEnabled());
    EXPECT_FALSE(Editor.ComputeStiffness);
    EXPECT_EQ(Texts(), std::vector<std::string>(10, "0"));

    // The factors are all "0" here, and a zero last value counts as 1, so the series ends at 1.
    Editor.SetSwitch(true);
    EXPECT_EQ(Editor.Factors.Text(1), "0.1");
    EXPECT_EQ(Editor.Factors.Text(4), "0.60205999");
    EXPECT_EQ(Editor.Factors.Text(10), "1");
    Editor.SetComputeStiffness(true);
    Editor.DiagonalOnly = true;
    Editor.Store();
    EXPECT_EQ(Int(CaseCol::FoundStiffNumber), 10);
    EXPECT_EQ(Int(CaseCol::ComputeStiff), 1);
    EXPECT_EQ(Int(CaseCol::DiagonalStiff), 1);
    ASSERT_EQ(Rows().size(), 10u);
    // What is stored is the value of the shown text, 0.30103, not the unrounded logarithm of 2.
    EXPECT_DOUBLE_EQ(Rows()[1], 0.30103);
    EXPECT_TRUE(Changed());

    // Off: every factor "0", the panel's boxes unchecked; the rows stay.
    Editor.SetSwitch(false);
    EXPECT_FALSE(Editor.ComputeStiffness);
    EXPECT_FALSE(Editor.DiagonalOnly);
    Editor.Store();
    EXPECT_EQ(Int(CaseCol::FoundStiffNumber), 0);
    EXPECT_EQ(Int(CaseCol::ComputeStiff), 0);
    // The row count stays at ten with zero factors; the code column alone tells that the case is
    // off.
    EXPECT_EQ(Rows(), std::vector<double>(10, 0.0));
}

TEST_F(FoundStiffEditor, TheElasticMethodWithATargetStoresItsTwelveParameters) {
    Editor.Activate(2);
    Editor.Method = F::TMethod::ElasticSprings;
    Editor.SetSwitch(true);
    // The switch has just filled ten factors, so the points and texts are set after it or they
    // would be overwritten.
    Editor.Factors.SetPoints(3);
    Editor.Factors.SetText(1, "0.5");
    Editor.Factors.SetText(2, "0.75");
    Editor.Factors.SetText(3, "1");
    Editor.TargetDeflection = true;
    Editor.Target = F::TargetUy;
    // Each target has a different value so that the stored rows show which one was taken.
    Editor.TargetValues = {0.25, 0.5, 3, 4, 5, 6};
    Editor.SetTolerance(5);
    Editor.SetIterations(10);
    Editor.Store();
    // The elastic code is the number of factors plus 12: 3 + 12 = 15.
    EXPECT_EQ(Int(CaseCol::FoundStiffNumber), 15);
    // After the three factors come the target flag 1, the target code 2 for Uy, six target values
    // with just that of Uy filled, the tolerance 5, the iterations 10, and the axial force and
    // scaling flags.
    EXPECT_EQ(Rows(), (std::vector<double>{0.5, 0.75, 1, 1, 2, 0, 0.5, 0, 0, 0, 0, 5, 10, 1, 1}));

    // Read back by a new dialog.
    TFoundStiffEditor again(Cases);
    // Uy is also the default target, so another one is set first to prove that Activate reads it
    // from the table.
    again.Target = F::TargetUx;
    again.Activate(2);
    EXPECT_EQ(again.Method, F::TMethod::ElasticSprings);
    EXPECT_TRUE(again.Switch());
    EXPECT_TRUE(again.TargetDeflection);
    EXPECT_TRUE(again.FactorsOfDisplacement());
    EXPECT_EQ(again.Target, F::TargetUy);
    EXPECT_DOUBLE_EQ(again.TargetValues[1], 0.5);
    // The 0.25 entered for Ux was not the chosen target's value, so it was stored as 0 and is lost
    // on reading back.
    EXPECT_DOUBLE_EQ(again.TargetValues[0], 0.0);
    EXPECT_EQ(again.Factors.Points(), 3);
    EXPECT_EQ(again.Factors.Text(2), "0.75");
    EXPECT_TRUE(again.TargetValueEnabled(F::TargetUy));
    EXPECT_FALSE(again.TargetValueEnabled(F::TargetUx));
}

TEST_F(FoundStiffEditor, TheAppliedLoadStillStoresEveryParameterRow) {
    // The code 14 stands for two factors and twelve parameters. The target flag, the third row, is
    // 0, so the target rows that follow are not taken over.
    StoreCase(14, {0.5, 1, 0, 1, 0, 0, 0, 0, 0, 0, 5, 10, 0, 0});
    Editor.Activate(2);
    EXPECT_EQ(Editor.Method, F::TMethod::ElasticSprings);
    EXPECT_FALSE(Editor.TargetDeflection);
    EXPECT_FALSE(Editor.AxialForce);
    EXPECT_FALSE(Editor.TargetGroupEnabled());
    EXPECT_FALSE(Editor.ToleranceEnabled());
    // The target group keeps its defaults: Uy of 1, scaling only its load.
    EXPECT_EQ(Editor.Target, F::TargetUy);
    EXPECT_TRUE(Editor.ScaleOnlyAssociated);
    Editor.Store();
    // The rows are rebuilt from the editor's state, so the defaults replace what was read: the
    // target code goes from 1 to 2, the Uy value from 0 to 1 and the last flag from 0 to 1.
    EXPECT_EQ(Rows(), (std::vector<double>{0.5, 1, 0, 2, 0, 1, 0, 0, 0, 0, 5, 10, 0, 1}));
}

TEST_F(FoundStiffEditor, ABadFactorStoresNothing) {
    StoreCase(2, {0.5, 1});
    // Cleared again so that the last check sees the editor's writes and not those of StoreCase.
    Fixture.Services.SetDataChanged(false);
    Editor.Activate(2);
    Editor.Method = F::TMethod::ElasticSprings;
    Editor.Factors.SetPoints(3);
    Editor.Factors.SetText(2, "abc");
    // The texts must be converted before the first write; otherwise the case could be left with a
    // new code of 15 and its two old rows.
    EXPECT_THROW(Editor.Store(), EConvertError);
    EXPECT_EQ(Int(CaseCol::FoundStiffNumber), 2);
    EXPECT_EQ(Rows(), (std::vector<double>{0.5, 1}));
    EXPECT_FALSE(Changed());
}

TEST_F(FoundStiffEditor, AStoreOfWhatWasReadChangesNothing) {
    StoreCase(3, {0.25, 0.5, 1});
    Cases.SetIntValue(CaseCol::ComputeStiff, 1, 1);
    Cases.SetIntValue(CaseCol::DiagonalStiff, 1, 1);
    Fixture.Services.SetDataChanged(false);
    Editor.Activate(2);
    EXPECT_TRUE(Editor.ComputeStiffness);
    EXPECT_TRUE(Editor.DiagonalOnly);
    Editor.Store();
    // Store marks the model as changed when a value differs, not merely because it ran.
    EXPECT_FALSE(Changed());
    // Unchecking the panel's box unchecks the diagonal terms.
    Editor.SetComputeStiffness(false);
    EXPECT_FALSE(Editor.DiagonalOnlyEnabled());
    Editor.Store();
    EXPECT_EQ(Int(CaseCol::DiagonalStiff), 0);
    EXPECT_TRUE(Changed());
}

TEST_F(FoundStiffEditor, ShortOrOddTablesReadAsZeros) {
    // Column 13 says four factors, the table holds two; 11 codes nothing.
    StoreCase(4, {0.5, 1});
    Editor.Activate(2);
    EXPECT_EQ(Editor.Factors.Points(), 4);
    EXPECT_EQ(Editor.Factors.Text(4), "0");
    StoreCase(11, {});
    Editor.Activate(2);
    // The list returns to its ten points and does not keep the four of the previous activation.
    EXPECT_EQ(Editor.Factors.Points(), 10);
    EXPECT_NO_THROW(Editor.Store());
    // An elastic case whose table lacks its parameter rows keeps the defaults.
    StoreCase(13, {1});
    Editor.Activate(2);
    EXPECT_TRUE(Editor.AxialForce);
    // There are three cases, so case 7 does not exist, and storing must still not throw.
    Editor.Activate(7);
    EXPECT_NO_THROW(Editor.Store());
}

TEST(FoundStiffTargets, ATwoDimensionalModelOffersUxUyAndRotationZ) {
    // The loop relies on the target constants being consecutive integers from TargetUx to
    // TargetRotZ.
    for (int target = F::TargetUx; target <= F::TargetRotZ; ++target) {
        EXPECT_TRUE(F::TargetShown(target, 3));
        const bool planar =
            target == F::TargetUx || target == F::TargetUy || target == F::TargetRotZ;
        EXPECT_EQ(F::TargetShown(target, 2), planar) << target;
    }
}

} // namespace
