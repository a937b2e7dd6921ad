/*
 * Tests an editor of control options that works on the program defaults, one load case or one
 * combination, as its mode says. A test builds the editor, activates it with a unit system, edits
 * values by option number and then commits, copies or sets defaults. The outcome is read from the
 * case table, the combination table or the window's settings, which the editor shares with the
 * fixture. Marks select the values that are copied to all rows or become defaults; a plain commit
 * does not depend on them.
 */
#include "loading/ControlOptionsEditor.h"

#include "loading/LoadCaseListFixture.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace O = ControlOption;

// Three cases and two combinations; the table holds a case beyond the count.
class ControlOptionsEditor : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture.MakeCases(3);
        // The extra case row, and the second combination row against a count of 1, let the copying
        // test show that rows beyond the counts are written too.
        Cases.SetRowCount(4);
        Combs.SetRowCount(2);
        Fixture.Model->NLCOMBS = 1;
        Fixture.Services.SetDataChanged(false);
    }

    TControlOptionsEditor Editor(const TControlOptionsMode& mode) {
        return TControlOptionsEditor(Cases, Combs, Fixture.Window, mode);
    }
    static TControlOptionsMode Defaults() {
        TControlOptionsMode mode;
        mode.defvalues = true;
        return mode;
    }
    // The case number is 1-based, so Case(2, ...) works on table row 1; the name passed here is
    // the one expected in the caption.
    static TControlOptionsMode Case(int k, const std::string& name) {
        TControlOptionsMode mode;
        mode.loadcase = k;
        mode.casename = name;
        return mode;
    }
    static TControlOptionsMode Comb(int m, const std::string& name) {
        TControlOptionsMode mode;
        mode.loadcomb = m;
        mode.combname = name;
        return mode;
    }

    // Must stay ahead of the references below, which bind to its members during construction.
    TLoadCaseModel Fixture;
    TGridTable& Cases = Fixture.Cases;
    TGridTable& Combs = Fixture.Combs;
    TProgramSettings& Settings = Fixture.Window.Defaults;
    TRecordingMessageSink Messages;
};

struct TToleranceCase {
    bool SIUnits;
    double Entered;
    double English; // inches
    double SI;      // metres
};

class ControlOptionsDefaults : public ControlOptionsEditor,
                               public ::testing::WithParamInterface<TToleranceCase> {};

TEST_P(ControlOptionsDefaults, ALengthToleranceIsStoredInBothUnits) {
    const TToleranceCase& c = GetParam();
    auto editor = Editor(Defaults());
    editor.Activate(c.SIUnits);
    for (int option : {O::TolPileDeflection, O::TolCapDeflection})
        editor.SetValue(option, c.Entered);
    editor.Commit();
    EXPECT_DOUBLE_EQ(Settings.DefTOLP, c.English);
    EXPECT_DOUBLE_EQ(Settings.DefTOLPSI, c.SI);
    EXPECT_DOUBLE_EQ(Settings.DefTOLFD1, c.English);
    EXPECT_DOUBLE_EQ(Settings.DefTOLFD1SI, c.SI);
    // Defaults are program settings and not model data, so storing them leaves the model
    // unchanged.
    EXPECT_FALSE(Fixture.Services.DataChanged());
}

INSTANTIATE_TEST_SUITE_P(Units, ControlOptionsDefaults,
                         ::testing::Values(TToleranceCase{false, 0.01, 0.01, 0.000254},
                                           TToleranceCase{true, 0.001, 0.001 / 0.0254, 0.001}));

TEST_F(ControlOptionsEditor, DefaultsModeShowsAndStoresTheProgramDefaults) {
    Settings.DefMAXFD = 120;
    Settings.DefTOLPSI = 0.00005;
    Settings.DefConType = 1;
    auto editor = Editor(Defaults());
    editor.Activate(true);
    EXPECT_EQ(editor.Caption(), "Default Control Options");
    EXPECT_EQ(editor.Value(O::MaxIterGroup), 120);
    EXPECT_EQ(editor.Value(O::TolPileDeflection), 0.00005);
    // The cap tolerances follow the ConType value: enabled here, where it is 1, and disabled in
    // the case test below, where it is 0.
    EXPECT_TRUE(editor.CapTolerancesEnabled());
    EXPECT_EQ(editor.ToolTip(O::MaxIterGroup), "");

    // A whole-number option drops the fraction when stored: 3.7 becomes 3, not 4.
    editor.SetValue(O::NumProcs, 3.7);
    editor.SetValue(O::AxialPiles, 1);
    editor.SetValue(O::AdjustEI, 1);
    editor.Commit();
    EXPECT_EQ(Settings.DefNumProcs, 3);
    EXPECT_EQ(Settings.DefAxialPiles, 1);
    EXPECT_EQ(Settings.DefAdjustEI, 1);
    EXPECT_EQ(Settings.DefMAXFD, 120);
}

TEST_F(ControlOptionsEditor, ACaseShowsAndStoresItsOwnColumns) {
    Cases.SetIntValue(CaseCol::MaxIterGroup, 1, 500);
    Cases.SetFloatValue(CaseCol::InitialStep, 1, 0.5);
    Cases.SetIntValue(CaseCol::ConType, 1, 0);
    Cases.SetIntValue(CaseCol::AdjustEI, 1, 1);
    auto editor = Editor(Case(2, "C2"));
    editor.Activate(false);
    EXPECT_EQ(editor.Caption(), "Control Options for Load Case: 2 (C2)");
    // The table allows 500 iterations: shown and stored as they are.
    EXPECT_EQ(editor.Value(O::MaxIterGroup), 500);
    EXPECT_EQ(ControlOptionFields()[O::MaxIterGroup].MaxVal, 10000);
    EXPECT_FALSE(editor.CapTolerancesEnabled());
    // Committing without an edit must not mark the data as changed; the second commit, after real
    // edits, must.
    editor.Commit();
    EXPECT_EQ(Cases.GetIntValue(CaseCol::MaxIterGroup, 1), 500);
    EXPECT_FALSE(Fixture.Services.DataChanged());

    editor.SetValue(O::NumProcs, 3.7);
    editor.SetValue(O::InitialStep, 0.25);
    // The hidden box can clear the column.
    editor.SetValue(O::AdjustEI, 0);
    editor.Commit();
    EXPECT_EQ(Cases.GetIntValue(CaseCol::NumProcs, 1), 3);
    EXPECT_EQ(Cases.GetFloatValue(CaseCol::InitialStep, 1), 0.25);
    EXPECT_EQ(Cases.GetIntValue(CaseCol::AdjustEI, 1), 0);
    EXPECT_TRUE(Fixture.Services.DataChanged());
}

TEST_F(ControlOptionsEditor, ACombinationUsesItsColumns) {
    Combs.SetStringValue(CombCol::Name, 1, "Service");
    Combs.SetFloatValue(CombCol::TolCapDeflection, 1, 0.02);
    auto editor = Editor(Comb(2, "Service"));
    editor.Activate(false);
    EXPECT_EQ(editor.Caption(), "Control Options for Load Comb.: 2 (Service)");
    EXPECT_EQ(editor.Value(O::TolCapDeflection), 0.02);
    editor.SetValue(O::ConType, 1);
    editor.SetValue(O::AxialPiles, 0);
    editor.Commit();
    EXPECT_EQ(Combs.GetIntValue(CombCol::ConType, 1), 1);
    EXPECT_EQ(Combs.GetIntValue(CombCol::AxialPiles, 1), 0);
    // Row 1 exists in both tables, so the 0 left here shows that the combination's value did not
    // land in the case of the same number.
    EXPECT_EQ(Cases.GetIntValue(CaseCol::ConType, 1), 0);
}

TEST_F(ControlOptionsEditor, ToolTipsShowTheProgramDefaults) {
    Settings.DefMAXFD = 100;
    Settings.DefTOLP = 0.0001;
    Settings.DefTOLPSI = 0.0000025;
    Settings.DefAxialPiles = 1;
    auto editor = Editor(Case(1, "C1"));
    editor.Activate(false);
    EXPECT_EQ(editor.ToolTip(O::MaxIterGroup), "Default:100");
    EXPECT_EQ(editor.ToolTip(O::TolPileDeflection), "Default:0.0001");
    EXPECT_EQ(editor.ToolTip(O::AxialPiles), "Default: yes");
    EXPECT_EQ(editor.ToolTip(O::ConType), "Default: no");
    // Activating again switches the units, and the tip then takes the SI default: 0.0000025 is
    // shown as 2.5E-6, while 0.0001 above stays in plain decimals.
    editor.Activate(true);
    EXPECT_EQ(editor.ToolTip(O::TolPileDeflection), "Default:2.5E-6");
    EXPECT_EQ(TControlOptionsEditor::ProcessorsLabel(8), "Number of Processors (nmax,8)");
}

TEST_F(ControlOptionsEditor, CopyingMarkedValuesWritesOnlyThemIntoEveryRow) {
    auto editor = Editor(Defaults());
    editor.Activate(false);
    // Clears the marks first, so that the one set next is the only one in force.
    editor.CheckAll(false);
    editor.SetMark(O::MaxIterGroup, true);
    editor.SetValue(O::MaxIterGroup, 77);
    // Edited but not marked: the 66 must reach neither the rows nor the defaults, which all stay
    // at 100.
    editor.SetValue(O::MaxIterPile, 66);
    editor.CopyMarkedToAll();
    for (int row = 0; row < Cases.RowCount(); ++row) {
        EXPECT_EQ(Cases.GetIntValue(CaseCol::MaxIterGroup, row), 77) << row;
        EXPECT_EQ(Cases.GetIntValue(CaseCol::MaxIterPile, row), 100) << row;
    }
    for (int row = 0; row < Combs.RowCount(); ++row) {
        EXPECT_EQ(Combs.GetIntValue(CombCol::MaxIterGroup, row), 77) << row;
        EXPECT_EQ(Combs.GetIntValue(CombCol::MaxIterPile, row), 100) << row;
    }
    // In defaults mode the copy also stores the marked value as the program default and keeps the
    // marks in the window.
    EXPECT_EQ(Settings.DefMAXFD, 77);
    EXPECT_EQ(Settings.DefMAXIT, 100);
    EXPECT_TRUE(Fixture.Window.Marks.DefMAXFDB);
    EXPECT_FALSE(Fixture.Window.Marks.DefMAXITB);
    EXPECT_EQ(Fixture.Window.CopiedToAll, 1);
    EXPECT_TRUE(Fixture.Services.DataChanged());
    EXPECT_EQ(Messages.Texts(), std::vector<std::string>{"Marked Values were copied.\r"});
}

TEST_F(ControlOptionsEditor, MarkedValuesOfACaseBecomeDefaultsAfterTheCommit) {
    auto editor = Editor(Case(1, "C1"));
    editor.Activate(false);
    editor.CheckAll(false);
    editor.SetMark(O::MinimumStep, true);
    editor.SetValue(O::MinimumStep, 0.5);
    editor.SetValue(O::InitialStep, 0.75);
    // Commits the whole case first and then passes on the marked values alone. The unmarked
    // InitialStep of 0.75 therefore reaches the case row while its default stays 1.0, and the
    // marked MinimumStep of 0.5 becomes the default.
    editor.SetMarkedAsDefaults();
    EXPECT_EQ(Cases.GetFloatValue(CaseCol::InitialStep, 0), 0.75);
    EXPECT_EQ(Settings.DefDELTATMIN, 0.5);
    EXPECT_EQ(Settings.DefDELTAT, 1.0);
    // The mark on MinimumStep is not kept in the window here, unlike the mark in the copying test.
    EXPECT_FALSE(Fixture.Window.Marks.DefDeltaTMINB);
    EXPECT_EQ(Messages.Texts(),
              std::vector<std::string>{"Marked Values were set as default values.\r"});
}

} // namespace
