/*
 * Runs the selection-mode commands on a 3D view that has no real window and checks the selection
 * flags, the counts of selected items and what the commands report back. The fixture builds the
 * model tables, the cap mesh and then the view, and its Host turns each callback into a counter or
 * a stored value. Most tests change the view's mode first, select piles, nodes, plates and beams
 * directly on it, run a command and compare the view with what Host recorded. The last two tests
 * put fake dialog factories in place of the highlight, selection and pile-top windows and count
 * what is opened.
 */
#include "app/SelectionModeCommands.h"

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "support/FakeDialogs.h"
#include "support/NamedSets.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/Dlg3DView.h"
#include "view3d/NullGlWindow.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using SelectionModes::TKind;

// A view over four piles and a mesh of two nodes, plates and beams, with
// something of every kind selected.
class SelectionModeCommandsTest : public ::testing::Test {
protected:
    // The piles and the mesh must be there before items are selected by number, so the view is
    // built after them.
    void SetUp() override {
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
        MainTables().PileGroup3D->SetRowCount(4);
        MainTables().Pile3Dxyzt->SetRowCount(4);
        NumberMesh(CapModel().Mesh(), {1, 2}, {1, 2}, {1, 2});
        fView = std::make_unique<TDlg3DView>(fGL, T3DViewHost{});
        // The callbacks write into the fixture, which outlives each command run in a test.
        Host.EnableAllButtons = [this] { ++ButtonRefreshes; };
        Host.SetStatusText = [this](const std::string& text) { Status = text; };
        Host.SetPauseButtonEnabled = [this](bool enabled) { PauseEnabled = enabled; };
    }
    // Tears down in the reverse order of SetUp, so the view goes while the mesh and the model data
    // still exist.
    void TearDown() override {
        fView.reset();
        CapModel().ResetFEM();
        GroupData.reset();
    }
    TDlg3DView& View() { return *fView; }
    // Selects two piles, one node, one plate and one beam. It calls the view directly, so it works
    // whichever modes are on and leaves it to the command under test to clear or keep the items.
    void SelectSomethingOfEach() {
        View().SelectPileNumbers(0, "1,2");
        View().SelectNodeNumbers(0, "1");
        View().SelectElemNumbers(0, "2");
        View().SelectBeamNumbers(0, "1");
    }
    int Selected() {
        const TDlg3DView& v = View();
        return v.Selection.numberselectedpiles + v.Selection.numberselectedFEMNodes +
               v.Selection.numberselectedFEMElemns + v.Selection.numberselectedFEMBeams;
    }

    TSelectionModeHost Host;
    // The starting values differ from what the tests expect to be reported, so a callback that is
    // not called shows up: Status must turn from "unset" into an empty text, and PauseEnabled must
    // first become false.
    int ButtonRefreshes = 0;
    std::string Status = "unset";
    bool PauseEnabled = true;

private:
    // Declared before fView because the view is constructed with it. Members are destroyed in
    // reverse order, so the window also outlasts the view.
    TNullGlWindow fGL;
    std::unique_ptr<TDlg3DView> fView;
};

// No kind is on at the start, so switching one on begins a new selection and drops even the beam,
// which is of the kind being switched on.
TEST_F(SelectionModeCommandsTest, AKindSwitchedOnFromNothingClearsEverySelection) {
    SelectSomethingOfEach();
    SelectionModes::ToggleKind(View(), TKind::Beams, Host);
    EXPECT_TRUE(View().Selection.SelectBeamsEnabled);
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(ButtonRefreshes, 1);
}

TEST_F(SelectionModeCommandsTest, AKindSwitchedOnBesidesAnotherKeepsTheSelection) {
    View().Selection.SelectPilesEnabled = true;
    SelectSomethingOfEach();
    SelectionModes::ToggleKind(View(), TKind::Beams, Host);
    EXPECT_EQ(View().Selection.numberselectedpiles, 2);
    // The point mode gives way, and keeps the selection too.
    View().Selection.SelectPilesEnabled = false;
    // The flags are set by hand because ToggleKind would clear piles on switching them off. This
    // leaves the point mode as the only one on, with the two piles still selected.
    View().Selection.SelectBeamsEnabled = false;
    View().Selection.SelectEnabled = true;
    SelectionModes::ToggleKind(View(), TKind::Plates, Host);
    EXPECT_FALSE(View().Selection.SelectEnabled);
    EXPECT_EQ(View().Selection.numberselectedpiles, 2);
}

TEST_F(SelectionModeCommandsTest, TheLastKindSwitchedOffEndsTheSelectMode) {
    TDlg3DView& view = View();
    // Switching the mode on turns on the box and all four kinds together, which gives the loop
    // below three kinds to remove with one left over.
    SelectionModes::ToggleSelectMode(view, Host);
    ASSERT_TRUE(view.Selection.SelectBoxEnabled && view.Selection.SelectPilesEnabled &&
                view.Selection.SelectPlatesEnabled && view.Selection.SelectBeamsEnabled &&
                view.Selection.SelectNodesEnabled);
    SelectSomethingOfEach();
    for (const TKind kind : {TKind::Piles, TKind::Plates, TKind::Nodes}) {
        SelectionModes::ToggleKind(view, kind, Host);
        EXPECT_TRUE(view.Selection.SelectBoxEnabled);
    }
    // Each kind switched off lost its own selection only.
    EXPECT_EQ(view.Selection.numberselectedFEMBeams, 1);
    // Beams are the last kind on, so this call also ends the box selection. The total of 0 shows
    // that the other three kinds had already dropped their items.
    SelectionModes::ToggleKind(view, TKind::Beams, Host);
    EXPECT_FALSE(view.Selection.SelectBoxEnabled);
    EXPECT_EQ(Selected(), 0);
}

TEST_F(SelectionModeCommandsTest, TheSelectModeSwitchedOffClearsAndEmptiesThePanel) {
    TDlg3DView& view = View();
    // The nodes are hidden first to show that switching the mode on makes them visible, since
    // nodes are among the kinds it selects.
    view.ShowPileCapFEMNodes = false;
    SelectionModes::ToggleSelectMode(view, Host);
    EXPECT_TRUE(view.ShowPileCapFEMNodes);
    SelectSomethingOfEach();
    SelectionModes::ToggleSelectMode(view, Host);
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(Status, "");
    EXPECT_FALSE(view.Selection.SelectPilesEnabled || view.Selection.SelectPlatesEnabled ||
                 view.Selection.SelectBeamsEnabled || view.Selection.SelectNodesEnabled);
}

TEST_F(SelectionModeCommandsTest, SelectNodesShowsTheCapNodes) {
    View().ShowPileCapFEMNodes = false;
    SelectionModes::KindButton(View(), TKind::Nodes, Host);
    EXPECT_TRUE(View().Selection.SelectNodesEnabled);
    EXPECT_TRUE(View().ShowPileCapFEMNodes);
}

TEST_F(SelectionModeCommandsTest, ThePauseButtonFollowsTheSelectMode) {
    TDlg3DView& view = View();
    // The pause flag flips even without a select mode, but the button is reported as disabled. Its
    // enabling follows SelectBoxEnabled and not the pause flag, which is why the second toggle
    // ends the pause and still reports it as enabled.
    SelectionModes::TogglePause(view, Host);
    EXPECT_TRUE(view.Selection.PauseSelectEnabled);
    EXPECT_FALSE(PauseEnabled);
    SelectionModes::SelectModeButton(view, Host);
    SelectionModes::TogglePause(view, Host);
    EXPECT_FALSE(view.Selection.PauseSelectEnabled);
    EXPECT_TRUE(PauseEnabled);
    // A kind mode alone is not the select mode.
    SelectionModes::SelectModeButton(view, Host);
    ASSERT_FALSE(view.Selection.SelectBoxEnabled);
    // Brings in a state where a kind is on but the box is not, so the final toggle has to tell the
    // two apart.
    SelectionModes::ToggleKind(view, TKind::Piles, Host);
    ASSERT_TRUE(view.Selection.SelectPilesEnabled);
    SelectionModes::TogglePause(view, Host);
    EXPECT_FALSE(PauseEnabled);
}

TEST_F(SelectionModeCommandsTest, AToolButtonEndsTheMouseMode) {
    View().mouseoption = 3;
    SelectionModes::KindButton(View(), TKind::Piles, Host);
    EXPECT_EQ(View().mouseoption, 0);
}

TEST_F(SelectionModeCommandsTest, TheHighlightAndSelectWindowsOfAKindShareOneWindow) {
    // The log is declared before the factories that take it, so it is destroyed after them.
    std::vector<std::string> log;
    TFakeDialogFactory piles("TDlgHighLightPile", log);
    TFakeDialogFactory elems("TDlgHighLightElem", log);
    TDlg3DView& view = View();
    view.HighLightPileWindow();
    // The second call finds the pile window open and reuses it. Made stays at 1, and only the
    // "selected" field tells that the window now serves the selection.
    view.SelectPileWindow();
    EXPECT_EQ(piles.Made, 1);
    EXPECT_TRUE(view.HighLightPileExists);
    EXPECT_TRUE(std::get<bool>(piles.Last->Fields.at("selected")));
    // Plates, beams and nodes: one class, three windows.
    view.HighLightElemWindow();
    view.SelectBeamWindow();
    view.SelectNodeWindow();
    EXPECT_EQ(elems.Made, 3);
    EXPECT_TRUE(std::get<bool>(elems.Last->Fields.at("selected")));
    EXPECT_FALSE(std::get<bool>(elems.Last->Fields.at("elemtype")));
    // A closed window is made anew.
    piles.Last->CloseNow();
    view.HighLightPileWindow();
    EXPECT_EQ(piles.Made, 2);
}

TEST_F(SelectionModeCommandsTest, ThePileTopWindowGivesPilesPickNames) {
    TDlg3DView& view = View();
    view.PileTopWindow(); // no window registered: nothing opens
    EXPECT_FALSE(view.Selection.SelectPileEnabled);
    EXPECT_FALSE(view.PileTopResultsExists);
    std::vector<std::string> log;
    // From here on the class name has a factory, so the same call that did nothing above now opens
    // a window.
    TFakeDialogFactory top("TPileTopResults", log);
    view.PileTopWindow();
    EXPECT_TRUE(view.Selection.SelectPileEnabled);
    // Closing the window does not take the pick names back: the flag stays on.
    top.Last->CloseNow();
    EXPECT_TRUE(view.Selection.SelectPileEnabled);
}

} // namespace
