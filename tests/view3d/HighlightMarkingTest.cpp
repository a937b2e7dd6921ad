// The marking of the highlight and select windows on a view: numbers, lists,
// sets and all, as a highlight or as the selection, and the end of a
// highlight.

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "support/NamedSets.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/Dlg3DView.h"
#include "view3d/HighlightMarking.h"
#include "view3d/HighlightModes.h"
#include "view3d/NullGlWindow.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Flags = std::vector<int>;

// Twelve piles of properties 1, 2, 1, 2, ... and a mesh of four nodes,
// three plates and three beams numbered apart from their positions.
class HighlightMarkingTest : public ::testing::Test {
protected:
    // Fills the shared tables and the mesh before the view is built. Column 2 of PileGroup3D holds
    // the pile's property, so odd pile numbers get property 1 and even ones property 2.
    void SetUp() override {
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
        MainTables().PileGroup3D->SetRowCount(12);
        MainTables().Pile3Dxyzt->SetRowCount(12);
        MainTables().PileType->SetRowCount(2);
        for (int i = 0; i < 12; ++i)
            MainTables().PileGroup3D->SetIntValue(2, i, 1 + i % 2);
        // The mesh numbers differ from the positions on purpose: plate position 2 carries number
        // 12 and position 3 carries number 3. A mix-up of the two would mark the wrong plates.
        NumberMesh(CapModel().Mesh(), {10, 20, 30, 40}, {7, 12, 3}, {5, 6, 8});
        T3DViewSelectionHost host;
        // Keeps the last status text, so a test can read what a selection reported.
        host.ShowSelectionStatus = [this](const std::string& text) { Status = text; };
        fView = std::make_unique<TDlg3DView>(fGL, T3DViewHost{});
        fView->SetSelectionHost(std::move(host));
    }
    void TearDown() override {
        // The view goes first, while the mesh and the group data it was set up over still exist.
        // The mesh belongs to a shared model and is reset so that it doesn't reach the next test.
        fView.reset();
        CapModel().ResetFEM();
        GroupData.reset();
    }

    TDlg3DView& View() { return *fView; }
    THighlightMarking Highlight(THighlightKind kind = THighlightKind::Piles) {
        // A new marking object is made for every call, so whatever must last from one call to the
        // next has to live in the view's Selection. The last argument picks the highlight (false)
        // or the selection (true).
        return THighlightMarking(View(), kind, false);
    }
    THighlightMarking Select(THighlightKind kind = THighlightKind::Piles) {
        return THighlightMarking(View(), kind, true);
    }
    // The positions (from 1) flagged among the first n entries.
    static std::vector<int> Marked(const std::vector<int>& flags, int n) {
        std::vector<int> marked;
        // A flag vector shorter than n, or still empty, counts as unmarked beyond its end, so a
        // test may ask before anything has sized it.
        for (int i = 0; i < n && i < static_cast<int>(flags.size()); ++i)
            if (flags[static_cast<std::size_t>(i)] > 0)
                marked.push_back(i + 1);
        return marked;
    }
    std::vector<int> HighlightedPiles() { return Marked(View().Selection.highlightedpile, 12); }

    std::string Status;

private:
    TNullGlWindow fGL;
    std::unique_ptr<TDlg3DView> fView;
};

} // namespace

TEST_F(HighlightMarkingTest, TypedListsMarkTheirNumbersAndReplaceTheEarlierMarks) {
    // Each list after the marks of the one before it.
    const struct {
        // An item is a number, a range first:last or a range with a step. In "2,7:9,3:11:4" the
        // last item gives 3, 7 and 11, which merge with 2 and 7 to 9. A zero step or a falling
        // range yields no piles yet still wipes the earlier marks, whereas a list that starts with
        // something unreadable is ignored as a whole. Further along, an unreadable item is just
        // skipped, and numbers outside 1 to 12 are dropped.
        const char* List;
        std::vector<int> Piles;
    } cases[] = {
        {"2,7:9,3:11:4", {2, 3, 7, 8, 9, 11}},
        {"5:5", {5}},
        {"4:10:0", {}},
        {"1", {1}},
        {"x,3", {1}}, // passed over: the marks before stay
        {"3,x,5", {3, 5}},
        {"8:2", {}},
        {"2:8", {2, 3, 4, 5, 6, 7, 8}},
        {"12,13,0,-1", {12}},
    };
    // The cases share one view and depend on their order: "x,3" expects pile 1 because the list
    // before it marked that pile.
    for (const auto& c : cases) {
        Highlight().MarkList(c.List);
        EXPECT_EQ(HighlightedPiles(), c.Piles) << c.List;
    }
    View().Selection.i_highlightpile = 4;
    Select().MarkList("1,4:5");
    EXPECT_EQ(Marked(View().Selection.SelectedPileFlags, 12), (std::vector<int>{1, 4, 5}));
    // Selecting from a list also ends the single highlight, where -1 means none.
    EXPECT_EQ(View().Selection.i_highlightpile, -1);
    // Typed plate numbers are positions, not mesh numbers. Read as mesh numbers, "3,1" would mark
    // position 3 alone, since no plate is numbered 1.
    Select(THighlightKind::Plates).MarkList("3,1");
    EXPECT_EQ(Marked(View().Selection.SelectedPlateFlags, 3), (std::vector<int>{1, 3}));
}

TEST_F(HighlightMarkingTest, SelectingByPropertyClearsTheSingleHighlight) {
    // The single highlight counts from 0, so this is pile 1, which must be gone after the
    // selection.
    View().Selection.i_highlightpile = 0;
    Select().MarkNumber(THighlightMode::Property, 2);
    EXPECT_EQ(Marked(View().Selection.SelectedPileFlags, 12), (std::vector<int>{2, 4, 6, 8, 10, 12}));
    EXPECT_EQ(View().Selection.i_highlightpile, -1);
    EXPECT_EQ(Status, "6 piles selected ( 2, 4, 6, 8, 10, 12 ) ");
    // By number the single highlight stays.
    View().Selection.i_highlightpile = 3;
    Select().MarkNumber(THighlightMode::Number, 5);
    EXPECT_EQ(Marked(View().Selection.SelectedPileFlags, 12), (std::vector<int>{5}));
    EXPECT_EQ(View().Selection.i_highlightpile, 3);
    // A property beyond the count changes nothing.
    Select().MarkNumber(THighlightMode::Property, 3);
    EXPECT_EQ(Marked(View().Selection.SelectedPileFlags, 12), (std::vector<int>{5}));
}

TEST_F(HighlightMarkingTest, HighlightingByNumberIsTheSingleHighlight) {
    // A typed number is stored less one: 3 becomes index 2. A number past the last pile leaves the
    // index as it was, while 0 clears it to -1.
    Highlight().MarkNumber(THighlightMode::Number, 3);
    EXPECT_EQ(View().Selection.i_highlightpile, 2);
    Highlight().MarkNumber(THighlightMode::Number, 13);
    EXPECT_EQ(View().Selection.i_highlightpile, 2);
    Highlight().MarkNumber(THighlightMode::Number, 0);
    EXPECT_EQ(View().Selection.i_highlightpile, -1);
    // By property the highlight goes into the flags instead of the single index, and property 0
    // empties those flags.
    Highlight().MarkNumber(THighlightMode::Property, 1);
    EXPECT_EQ(HighlightedPiles(), (std::vector<int>{1, 3, 5, 7, 9, 11}));
    Highlight().MarkNumber(THighlightMode::Property, 0);
    EXPECT_TRUE(HighlightedPiles().empty());
    Highlight(THighlightKind::Beams).MarkNumber(THighlightMode::Number, 2);
    // Beams keep a single index of their own, so the pile index stays at -1.
    EXPECT_EQ(View().Selection.i_highlightFEMBeam, 1);
    EXPECT_EQ(View().Selection.i_highlightpile, -1);
}

// Sets are looked up by the members' mesh numbers; "ALL" marks everything.
TEST_F(HighlightMarkingTest, SetsAndAll) {
    // Set numbers count from 1 with "ALL" as the first, so 2 is "P" and 3 is "EMPTY". The members
    // 12 and 3 of "P" are the plates at positions 2 and 3.
    SetSets(*MainTables().ElemSets2, {{"P", {12, 3}}, {"EMPTY", {}}});
    SetSets(*MainTables().PIleSets2, {{"S", {2, 11}}});
    Highlight(THighlightKind::Plates).MarkSet(2);
    EXPECT_EQ(Marked(View().Selection.highlightedFEMelem, 3), (std::vector<int>{2, 3}));
    EXPECT_EQ(View().Selection.i_highlightmode, 2);
    // An empty set is still a valid choice: it removes the marks of the set before it.
    Highlight(THighlightKind::Plates).MarkSet(3);
    EXPECT_TRUE(Marked(View().Selection.highlightedFEMelem, 3).empty());
    Select(THighlightKind::Plates).MarkSet(2);
    EXPECT_EQ(Marked(View().Selection.SelectedPlateFlags, 3), (std::vector<int>{2, 3}));
    Select().MarkSet(1);
    EXPECT_EQ(Marked(View().Selection.SelectedPileFlags, 12).size(), 12u);
    Highlight().MarkSet(2);
    EXPECT_EQ(HighlightedPiles(), (std::vector<int>{2, 11}));
    // Put back to 0 so that the 2 expected below must come from MarkAll and not from the earlier
    // MarkSet.
    View().Selection.i_highlightmode = 0;
    Highlight(THighlightKind::Nodes).MarkAll();
    EXPECT_EQ(Marked(View().Selection.highlightedFEMnode, 4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(View().Selection.i_highlightmode, 2);
    Select(THighlightKind::Beams).MarkAll();
    EXPECT_EQ(Marked(View().Selection.SelectedBeamFlags, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Status, "3 beams selected ( 1, 2, 3 ) ");

    // The names stand in the order that MarkSet counts, empty sets included, so a name's place in
    // the list plus one is its set number.
    EXPECT_EQ(Highlight(THighlightKind::Plates).SetNames(),
              (std::vector<std::string>{"ALL", "P", "EMPTY"}));
    EXPECT_EQ(Highlight().SetNames(), (std::vector<std::string>{"ALL", "S"}));
}

// The highlight mode is shared by the kinds: it ends with the last window
// that highlights.
TEST_F(HighlightMarkingTest, TheEndOfAHighlightKeepsTheOtherKinds) {
    Highlight(THighlightKind::Plates).MarkAll();
    Highlight(THighlightKind::Beams).MarkAll();
    // Gives the beams both kinds of highlight, flags and a single index, because ending the
    // highlight has to clear both.
    View().Selection.i_highlightFEMBeam = 1;
    // With true the shared mode stays at 2, as the plates are still highlighted. With false, as
    // for the plates below, it falls back to 0. The caller has to know whether another highlight
    // goes on, and a wrong true would leave the mode set with nothing marked.
    Highlight(THighlightKind::Beams).EndHighlight(true);
    EXPECT_TRUE(Marked(View().Selection.highlightedFEMbeam, 3).empty());
    EXPECT_EQ(View().Selection.i_highlightFEMBeam, -1);
    EXPECT_EQ(Marked(View().Selection.highlightedFEMelem, 3).size(), 3u);
    EXPECT_EQ(View().Selection.i_highlightmode, 2);
    Highlight(THighlightKind::Plates).EndHighlight(false);
    EXPECT_TRUE(Marked(View().Selection.highlightedFEMelem, 3).empty());
    EXPECT_EQ(View().Selection.i_highlightmode, 0);
}

TEST_F(HighlightMarkingTest, TheCountsOfTheModes) {
    // The row counts differ (12 piles, 2 pile types, 4 curves), so a mode that counted the wrong
    // table would show. A mode that has no meaning for a kind, such as the property of nodes,
    // counts 0.
    MainTables().GenerLDCurve->SetRowCount(4);
    EXPECT_EQ(Highlight().Count(THighlightMode::Number), 12);
    EXPECT_EQ(Highlight().Count(THighlightMode::All), 12);
    EXPECT_EQ(Highlight().Count(THighlightMode::Property), 2);
    EXPECT_EQ(Highlight().Count(THighlightMode::LDCurve), 4);
    EXPECT_EQ(Highlight(THighlightKind::Nodes).Count(THighlightMode::Number), 4);
    EXPECT_EQ(Highlight(THighlightKind::Nodes).Count(THighlightMode::Property), 0);
    EXPECT_EQ(Highlight(THighlightKind::Plates).Count(THighlightMode::LDCurve), 0);
    EXPECT_EQ(Highlight(THighlightKind::Beams).Count(THighlightMode::Number), 3);
}

TEST(HighlightModes, LabelsCodesAndNumbers) {
    // The last argument chooses between the general wording and one that fits the kind, as in
    // "Property Number" and "Mater. Number".
    EXPECT_EQ(HighlightModeLabel(THighlightKind::Plates, THighlightMode::Property, false),
              "Property Number");
    EXPECT_EQ(HighlightModeLabel(THighlightKind::Plates, THighlightMode::Property, true),
              "Mater. Number");
    EXPECT_EQ(HighlightModeLabel(THighlightKind::Beams, THighlightMode::All, true), "Beam Number");
    EXPECT_EQ(HighlightModeLabel(THighlightKind::Piles, THighlightMode::LDCurve, true),
              "Gen. LD Curve");
    EXPECT_EQ(HighlightModeLabel(THighlightKind::Nodes, THighlightMode::Set, true), "Node Set");
    // Property, List and Set share code 1, so a mode can't be recovered from its code.
    const std::pair<THighlightMode, int> codes[] = {
        {THighlightMode::Number, 0}, {THighlightMode::Property, 1}, {THighlightMode::LDCurve, 3},
        {THighlightMode::TRCurve, 4}, {THighlightMode::List, 1},    {THighlightMode::Set, 1},
        {THighlightMode::All, 2}};
    for (const auto& [mode, code] : codes)
        EXPECT_EQ(HighlightModeCode(mode), code);
    int n = -7;
    // A leading blank is accepted, but a fraction or an empty text is not a number.
    EXPECT_TRUE(IsNUmber(" 12", n));
    EXPECT_EQ(n, 12);
    EXPECT_FALSE(IsNUmber("1.5", n));
    EXPECT_FALSE(IsNUmber("", n));
}
