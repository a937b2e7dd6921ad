/*
 * Checks how the 3D view turns a rule and a choice into highlight flags, and how it opens the
 * window that defines sets. The fixture builds a small model and mesh first and the view over
 * them; a test then fills set tables or mesh sections, calls a Highlight method and compares the
 * leading flags. Flags go by position. Pile set members are rows counted from one, while cap set
 * members are mesh numbers that must be searched for.
 */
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

using Flags = std::vector<int>;

// A view over a model of six piles and a mesh of four nodes, three plates
// and two beams numbered apart from their positions.
class Dlg3DViewSetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
        MainTables().PileGroup3D->SetRowCount(6);
        // The view takes the smaller row count of these two tables as its number of piles, so both
        // need six rows.
        MainTables().Pile3Dxyzt->SetRowCount(6);
        NumberMesh(CapModel().Mesh(), {10, 20, 30, 40}, {7, 12, 3}, {5, 6});
        fView = std::make_unique<TDlg3DView>(fGL, T3DViewHost{});
    }
    void TearDown() override {
        // The view goes first, while the mesh and the model it was built over still exist.
        fView.reset();
        CapModel().ResetFEM();
        GroupData.reset();
    }

    TDlg3DView& View() { return *fView; }
    // The flag lists are longer than the model, so a test compares the first n entries; n must not
    // exceed the list's size.
    static Flags First(const std::vector<int>& flags, int n) {
        return {flags.begin(), flags.begin() + n};
    }

private:
    // Declared before the view so that it is destroyed after it.
    TNullGlWindow fGL;
    std::unique_ptr<TDlg3DView> fView;
};

TEST_F(Dlg3DViewSetsTest, PilesBySetAllOrNone) {
    SetSets(*MainTables().PIleSets2, {{"S2", {2, 5, 99, 0}}, {"EMPTY", {}}});
    TDlg3DView& view = View();
    // Rule 4 picks by set. Choice 1 is "ALL", so the first stored set is choice 2. Its members 2
    // and 5 mark positions 1 and 4; 99 and 0 name no pile and mark nothing.
    view.HighlightPiles(4, 2);
    EXPECT_EQ(First(view.Selection.highlightedpile, 6), (Flags{0, 1, 0, 0, 1, 0}));
    view.HighlightPiles(4, 1); // "ALL"
    EXPECT_EQ(First(view.Selection.highlightedpile, 6), (Flags{1, 1, 1, 1, 1, 1}));
    view.HighlightPiles(4, 3);
    EXPECT_EQ(First(view.Selection.highlightedpile, 6), (Flags{0, 0, 0, 0, 0, 0}));
    view.HighlightPiles(4, -1);
    EXPECT_EQ(First(view.Selection.highlightedpile, 6), (Flags{1, 1, 1, 1, 1, 1}));
    view.HighlightPiles(4, 9); // no such set
    EXPECT_EQ(First(view.Selection.highlightedpile, 6), (Flags{0, 0, 0, 0, 0, 0}));
    view.HighlightPiles(4, 2);
    // Rule 0 clears the two flags the call before it set.
    view.HighlightPiles(0, 0);
    EXPECT_EQ(First(view.Selection.highlightedpile, 6), (Flags{0, 0, 0, 0, 0, 0}));
    // Entries beyond the piles drawn are left alone.
    EXPECT_EQ(view.Selection.highlightedpile[6], 0);
}

TEST_F(Dlg3DViewSetsTest, CapMembersAreLookedUpAsNumbers) {
    SetSets(*MainTables().ElemSets2, {{"P", {12, 4}}});
    SetSets(*MainTables().NOdeSets2, {{"N", {40, 10, 2}}});
    SetSets(*MainTables().BeamSets2, {{"B", {6}}});
    TDlg3DView& view = View();
    // Plate 12 stands at position 1 and no plate is numbered 4. Node 2 would be a valid position
    // but is no node number, so it marks nothing.
    view.HighlightElemns(4, 2);
    view.HighlightNodes(4, 2);
    view.HighlightBeams(4, 2);
    EXPECT_EQ(First(view.Selection.highlightedFEMelem, 3), (Flags{0, 1, 0}));
    EXPECT_EQ(First(view.Selection.highlightedFEMnode, 4), (Flags{1, 0, 0, 1}));
    EXPECT_EQ(First(view.Selection.highlightedFEMbeam, 2), (Flags{0, 1}));
    view.HighlightNodes(4, 1);
    EXPECT_EQ(First(view.Selection.highlightedFEMnode, 4), (Flags{1, 1, 1, 1}));
}

TEST_F(Dlg3DViewSetsTest, PlatesAndBeamsBySection) {
    TCapMesh& mesh = CapModel().Mesh();
    mesh.ElemMater = {2, 1, 2};
    mesh.BeamsSect = {1, 3};
    TDlg3DView& view = View();
    // Rule 1 compares section values: 2 matches the first and third plates.
    view.HighlightElemns(1, 2);
    view.HighlightBeams(1, 3);
    EXPECT_EQ(First(view.Selection.highlightedFEMelem, 3), (Flags{1, 0, 1}));
    EXPECT_EQ(First(view.Selection.highlightedFEMbeam, 2), (Flags{0, 1}));
    view.HighlightNodes(1, 2); // no such rule for nodes
    EXPECT_EQ(First(view.Selection.highlightedFEMnode, 4), (Flags{0, 0, 0, 0}));
}

TEST_F(Dlg3DViewSetsTest, DefineSetsMakesItsWindowOnceWhileItIsOpen) {
    TDlg3DView& view = View();
    view.DefineSets(2); // no window registered: nothing opens
    EXPECT_FALSE(view.DefineSetsExists);

    std::vector<std::string> log;
    TFakeDialogFactory factory("TDlgDefineSets", log);
    view.DefineSets(2);
    // The open window is given the new type and shown again, so Made stays at 1.
    view.DefineSets(0);
    EXPECT_TRUE(view.DefineSetsExists);
    EXPECT_EQ(factory.Made, 1);
    EXPECT_EQ(std::get<int>(factory.Last->Fields.at("settype")), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"Create", "Set settype", "Show", "Set settype",
                                             "Show"}));
    // Closed, it clears the flag; the next request makes a new one.
    factory.Last->CloseNow();
    view.DefineSetsExists = false;
    view.DefineSets(1);
    EXPECT_EQ(factory.Made, 2);
}

} // namespace
