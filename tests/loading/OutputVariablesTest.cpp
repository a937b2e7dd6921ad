/*
 * Checks the choice of output variables for a load case, a combination, the envelopes or the pile
 * defaults. A test builds a TOutputVariables from the tables and a mode, usually activates it with
 * the model's dimension, edits its flags and commits, then reads the flag tables directly to see
 * what was stored. The tables come from MainTables(), so the editor and the fixture work on the
 * same rows. The recording services tell whether a commit counted as a change.
 */
#include "loading/OutputVariables.h"
#include "model/GrpData.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int kFlags = 29; // the stored 25 and four that keep their defaults

class OutputVariables : public ::testing::Test {
protected:
    void SetUp() override {
        Model = TGroupData::Create();
        // Three rows make the numbers 1 to 3 valid, so the case 9 used further down has no row.
        Cases.SetRowCount(3);
        Combs.SetRowCount(3);
        Services.SetDataChanged(false);
    }

    // The owner's cell holds a whole table of its own. In that inner table the flag number is the
    // column, and the tests read it at row 0.
    TGridTable& FlagsOf(TGridTable& owner, int column, int row) {
        return *owner.GetDataValue(column, row);
    }
    // Numbers start at 1 and rows at 0: case 3 is found in row 2.
    TGridTable& CaseFlags(int k) { return FlagsOf(Cases, CaseCol::OutputVars, k - 1); }
    TGridTable& CombFlags(int m) { return FlagsOf(Combs, CombCol::OutputVars, m - 1); }
    // The envelopes share one row and differ by column: 0 for the cases, 1 for the combinations, 2
    // for the results' variables, which no mode here edits.
    TGridTable& EnvelopeFlags(int column) { return FlagsOf(*Tables.EnvelopesPrintTable, column, 0); }

    // The first two fields are the case and the combination number, with 0 for the one not meant.
    // The two flags at the end mark the defaults and the envelopes.
    static TOutputVarMode CaseMode(int k) { return {k, 0, "Wind", "", false, false}; }
    static TOutputVarMode CombMode(int m) { return {0, m, "", "Service", false, false}; }
    // For envelopes the two numbers serve as a switch, not as a row: {1, 0} means the load cases
    // and {0, 1} the combinations.
    static TOutputVarMode EnvelopeMode(bool combinations) {
        return {combinations ? 0 : 1, combinations ? 1 : 0, "Envelopes", "", false, true};
    }
    static TOutputVarMode DefaultsMode() { return {0, 0, "", "", true, false}; }

    TRecordingMainServices Services;
    TRecordingMessageSink Messages;
    std::unique_ptr<TGroupData> Model;
    TMainTables& Tables = MainTables();
    TGridTable& Cases = *Tables.LoadCases;
    TGridTable& Combs = *Tables.LoadComb;
};

TEST_F(OutputVariables, TwoDimensionalModelsShowElevenBoxes) {
    TOutputVariables variables(Tables, CaseMode(1));
    variables.Activate(2);
    int shown = 0;
    for (int flag = 0; flag < StoredOutputVars; ++flag)
        shown += variables.Shown(flag) ? 1 : 0;
    EXPECT_EQ(shown, 11);
    EXPECT_STREQ(OutputVarBoxes()[8].Caption2D, "Bending Moment");
    EXPECT_STREQ(OutputVarBoxes()[8].Caption3D, "Bending Moment z");

    TOutputVariables threeD(Tables, CaseMode(1));
    threeD.Activate(3);
    // Flag 23 is left out because it depends on the mode as well: for a plain case it stays hidden
    // even in three dimensions.
    for (int flag = 0; flag < 23; ++flag)
        EXPECT_TRUE(threeD.Shown(flag)) << flag;
}

TEST_F(OutputVariables, HiddenFlagsSurviveOpeningAndClosing) {
    CaseFlags(2).SetIntValue(9, 0, 1);
    CaseFlags(2).SetIntValue(0, 0, 1);
    TOutputVariables variables(Tables, CaseMode(2));
    variables.Activate(2);
    EXPECT_FALSE(variables.Shown(9));
    EXPECT_TRUE(variables.Flags()[9]);
    // Commit must keep the value of a flag that has no box. If it stored only the shown ones or
    // cleared the others, opening a 2-D model would lose flag 9.
    variables.Commit();
    EXPECT_EQ(CaseFlags(2).GetIntValue(9, 0), 1);
    EXPECT_FALSE(Services.DataChanged()) << "nothing changed";

    // The first commit found 1 where 1 was stored and reported no change; now 0 meets a stored 1,
    // so the flag is written and the change reported.
    variables.SetFlag(0, false);
    variables.Commit();
    EXPECT_EQ(CaseFlags(2).GetIntValue(0, 0), 0);
    EXPECT_TRUE(Services.DataChanged());
}

struct TModeCase {
    const char* Name;
    TOutputVarMode Mode;
    bool Ratios;
    const char* Caption;
};

// Ratios follow the combinations, single or enveloped. The defaults show them too, as their one
// choice is given to cases and combinations alike.
TEST_F(OutputVariables, RatiosShowForCombinationsOnly) {
    const TModeCase cases[] = {
        {"case", CaseMode(2), false, "Output Variables for Load Case: 2 (Wind)"},
        {"combination 1", CombMode(1), true, "Output Variables for Load Comb.: 1 (Service)"},
        {"combination 3", CombMode(3), true, "Output Variables for Load Comb.: 3 (Service)"},
        {"case envelopes", EnvelopeMode(false), false, "Output Variables for Envelopes, Load Cases"},
        {"combination envelopes", EnvelopeMode(true), true,
         "Output Variables for Envelopes, Load Combinations"},
        {"defaults", DefaultsMode(), true, "Output Variables Along Piles"},
    };
    for (const TModeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TOutputVariables variables(Tables, c.Mode);
        variables.Activate(3);
        EXPECT_EQ(variables.RatiosShown(), c.Ratios);
        EXPECT_EQ(variables.Shown(23), c.Ratios);
        EXPECT_EQ(variables.Caption(), c.Caption);
    }
}

TEST_F(OutputVariables, EachModeEditsItsOwnRow) {
    struct TTarget {
        TOutputVarMode Mode;
        TGridTable* Flags;
    };
    const TTarget targets[] = {
        {CaseMode(3), &CaseFlags(3)},
        {CombMode(2), &CombFlags(2)},
        {EnvelopeMode(false), &EnvelopeFlags(0)},
        {EnvelopeMode(true), &EnvelopeFlags(1)},
    };
    for (const TTarget& target : targets) {
        // Stored before the editor is activated, so flag 5 can only read true if the mode led to
        // this very table.
        target.Flags->SetIntValue(5, 0, 1);
        TOutputVariables variables(Tables, target.Mode);
        variables.Activate(3);
        EXPECT_TRUE(variables.Flags()[5]);
        variables.SetFlag(5, false);
        variables.SetFlag(6, true);
        variables.Commit();
        EXPECT_EQ(target.Flags->GetIntValue(5, 0), 0);
        EXPECT_EQ(target.Flags->GetIntValue(6, 0), 1);
    }
    // Flag 6 was set in the four targets alone. A 1 in either of these two tables would mean that
    // a commit had reached a row its mode does not name.
    EXPECT_EQ(EnvelopeFlags(2).GetIntValue(6, 0), 0) << "the results' variables";
    EXPECT_EQ(CaseFlags(1).GetIntValue(6, 0), 0);
}

TEST_F(OutputVariables, ACaseThatDoesNotExistIsNotEdited) {
    // Activating, selecting and committing must all cope with a number beyond the last row, and
    // none of them may report a change.
    TOutputVariables variables(Tables, CaseMode(9));
    variables.Activate(3);
    variables.SelectAll();
    variables.Commit();
    EXPECT_FALSE(Services.DataChanged());
}

TEST_F(OutputVariables, ButtonsSetEveryFlagHiddenOnesToo) {
    TOutputVariables variables(Tables, CaseMode(1));
    // Activate is not called first: the buttons work on the full set of flags and not on the boxes
    // a dimension shows.
    variables.SelectAll();
    for (bool flag : variables.Flags())
        EXPECT_TRUE(flag);
    variables.UnselectAll();
    for (bool flag : variables.Flags())
        EXPECT_FALSE(flag);
    variables.SetDefaults();
    // Nothing in this test writes to case 1, so its cells still hold the column defaults to
    // compare with.
    for (int flag = 0; flag < StoredOutputVars; ++flag)
        EXPECT_EQ(variables.Flags()[flag], CaseFlags(1).GetIntValue(flag, 0) == 1)
            << "the column default of " << flag;
}

TEST_F(OutputVariables, DefaultsModeSetsOneChoiceForAll) {
    // Filled up to kFlags, beyond the stored flags, so that the later checks can tell a column
    // that was skipped from one that was cleared.
    for (TGridTable* flags : {&CaseFlags(2), &CombFlags(3), &EnvelopeFlags(2)})
        for (int flag = 0; flag < kFlags; ++flag)
            flags->SetIntValue(flag, 0, 1);
    TOutputVariables variables(Tables, DefaultsMode());
    variables.SelectAll();
    // Activating loads the defaults anew and drops the selection made before it: flag 1 is on and
    // flag 0 off again.
    variables.Activate(2);
    EXPECT_TRUE(variables.Flags()[1]) << "the defaults again";
    EXPECT_FALSE(variables.Flags()[0]);

    variables.UnselectAll();
    // A single flag among cleared ones shows both halves of the work, since SetForAll has to write
    // the zeros as well as the one.
    variables.SetFlag(18, true);
    variables.SetForAll();
    EXPECT_EQ(Messages.Texts(), std::vector<std::string>{"Output variables were set.\r"});
    EXPECT_TRUE(Services.DataChanged());
    std::vector<TGridTable*> all{&EnvelopeFlags(0), &EnvelopeFlags(1)};
    for (int row = 0; row < 3; ++row) {
        all.push_back(&CaseFlags(row + 1));
        all.push_back(&CombFlags(row + 1));
    }
    for (TGridTable* flags : all)
        for (int flag = 0; flag < StoredOutputVars; ++flag)
            EXPECT_EQ(flags->GetIntValue(flag, 0), flag == 18 ? 1 : 0) << flag;
    EXPECT_EQ(CaseFlags(2).GetIntValue(25, 0), 1) << "not edited here";
    EXPECT_EQ(EnvelopeFlags(2).GetIntValue(0, 0), 1) << "the results' variables";

    // Closing the defaults stores nothing.
    Services.SetDataChanged(false);
    variables.SelectAll();
    // In this mode only SetForAll writes to the tables. Commit leaves flag 0 of case 1 at the 0 it
    // got there, although everything is selected.
    variables.Commit();
    EXPECT_EQ(CaseFlags(1).GetIntValue(0, 0), 0);
    EXPECT_FALSE(Services.DataChanged());
}

} // namespace
