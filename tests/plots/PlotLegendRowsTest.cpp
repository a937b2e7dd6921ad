/*
 * Exercises the legend of a graph window together with the two editors that change it. Rows are
 * built from the active curves, so a row's position and its curve's index differ as soon as a
 * curve before it is inactive. Names and marks travel as lists with one entry per curve; applying
 * them writes to the graph and brings the caller's rows up to date. The names editor and the
 * active list work on such lists alone, without a graph.
 */
#include "plots/ActiveCurvesList.h"
#include "plots/GraphPlot.h"
#include "plots/LegendNamesEdit.h"
#include "plots/PlotLegendRows.h"

#include <gtest/gtest.h>

namespace {

using TNames = std::vector<std::string>;

// A graph of curves named "Pile #1", "Pile #2", ...
struct TPileGraph {
    TGraphPlot Graph{"XMPlot", 18, "Moment vs Distance"};
    explicit TPileGraph(int curves) {
        Graph.SetCurveName("Pile #");
        Graph.SetLineCount(curves);
    }
};

// Reduces the rows to their curve indices, so that a test can compare which curves are listed, and
// in what order, in one expectation.
std::vector<int> RowCurves(const std::vector<TLegendRow>& rows) {
    std::vector<int> curves;
    for (const TLegendRow& row : rows)
        curves.push_back(row.Curve);
    return curves;
}

TEST(PlotLegendRows, AWindowWithLimitActiveKeepsTwentyCurvesActive) {
    TPileGraph graphFixture(30);
    TGraphPlot& graph = graphFixture.Graph;
    // The fixture never sets the limit, so this also shows that it is on by default. Curves 0 to
    // 19 stay active and 20 to 29 are switched off.
    LimitActiveCurves(graph);
    EXPECT_EQ(LegendRows(graph).size(), 20u);
    EXPECT_TRUE(graph.Lines(19).Active());
    EXPECT_FALSE(graph.Lines(20).Active());
    // Marks and names cover all 30 curves, not just the 20 with a row. The mark texts are compared
    // exactly, including the second space in the inactive one.
    const TNames marks = ActiveMarks(graph);
    ASSERT_EQ(marks.size(), 30u);
    EXPECT_EQ(marks[19], " yes : ");
    for (int i = 20; i < 30; ++i)
        EXPECT_EQ(marks[static_cast<std::size_t>(i)], " no  : ");
    EXPECT_EQ(CurveNames(graph).back(), "Pile #30");

    TPileGraph unlimitedFixture(30);
    TGraphPlot& unlimited = unlimitedFixture.Graph;
    unlimited.SetLimitActive(false);
    LimitActiveCurves(unlimited);
    EXPECT_EQ(LegendRows(unlimited).size(), 30u);
}

TEST(PlotLegendRows, ANewNameGoesToTheRowOfItsRankAmongTheActiveCurves) {
    TPileGraph graphFixture(5);
    TGraphPlot& graph = graphFixture.Graph;
    // From here on row and curve numbers differ: curve 4 is in row 3, because curve 1 has no row.
    graph.Lines(1).SetActive(false);
    std::vector<TLegendRow> rows = LegendRows(graph);
    ASSERT_EQ(RowCurves(rows), (std::vector<int>{0, 2, 3, 4}));
    TNames names = CurveNames(graph);
    // The list is indexed by curve, so entry 4 must end up in row 3. Using the row number as the
    // index would give that row the name of curve 3.
    names[4] = "North pile";
    names[1] = "Inactive pile";
    ApplyCurveNames(graph, rows, names);
    EXPECT_EQ(rows[3].Text, "North pile");
    EXPECT_EQ(rows[0].Text, "Pile #1");
    EXPECT_EQ(graph.Lines(4).LineName(), "North pile");
    // An inactive curve takes its name too, and keeps it for its next row.
    EXPECT_EQ(graph.Lines(1).LineName(), "Inactive pile");
    // Fewer names than curves leave the rest alone.
    ApplyCurveNames(graph, rows, {"First"});
    EXPECT_EQ(rows[0].Text, "First");
    EXPECT_EQ(rows[3].Text, "North pile");
}

TEST(PlotLegendRows, TheMarksMakeTheRowsOfTheActiveCurves) {
    TPileGraph graphFixture(4);
    TGraphPlot& graph = graphFixture.Graph;
    graph.Lines(2).SetLineName("Batter");
    std::vector<TLegendRow> rows = LegendRows(graph);
    // The last mark lacks the spaces and colon of the full text and counts as inactive, which is
    // why curve 3 gets no row.
    ApplyActiveMarks(graph, rows, {" no  : ", " yes : ", " yes : ", "yes"});
    EXPECT_EQ(RowCurves(rows), (std::vector<int>{1, 2}));
    EXPECT_EQ(rows[1].Text, "Batter");
    EXPECT_FALSE(graph.Lines(3).Active());
    ApplyActiveMarks(graph, rows, TNames(4, " no  : "));
    EXPECT_TRUE(rows.empty());
    // Rows come back after the list was emptied, since they are rebuilt from the graph's curves
    // and not filtered from the previous rows.
    ApplyActiveMarks(graph, rows, TNames(4, " yes : "));
    EXPECT_EQ(RowCurves(rows), (std::vector<int>{0, 1, 2, 3}));
}

TEST(PlotLegendRows, TheNameCaptionHandlerRewritesOnlyTheRowsAWindowOpensWith) {
    TPileGraph graphFixture(2);
    TGraphPlot& graph = graphFixture.Graph;
    // The handler changes the text it is given in place; here it adds to curve 0 and leaves the
    // other one alone.
    graph.SetonGetCaption([](int index, std::string& text) { text += index == 0 ? " (a)" : ""; });
    EXPECT_EQ(LegendRows(graph)[0].Text, "Pile #1 (a)");
    std::vector<TLegendRow> rows;
    // Rebuilding the rows from unchanged marks yields the plain curve name, without the handler's
    // suffix.
    ApplyActiveMarks(graph, rows, ActiveMarks(graph));
    EXPECT_EQ(rows[0].Text, "Pile #1");
}

TEST(LegendNamesEdit, AnEmptyTextIsRefusedAndTheRowsColourFollowsItsIndex) {
    TNames names;
    for (int i = 0; i < 20; ++i)
        names.push_back("Pile #" + std::to_string(i + 1));
    TLegendNamesEdit edit(names);
    EXPECT_EQ(edit.Selected(), 0);
    EXPECT_EQ(edit.SelectedColour(), (TPlotColour{0, 0, 0}));
    // Twenty names are needed so that rows 17 and 18 both exist: row 17 is black like row 0, row
    // 18 is blue.
    edit.Select(18);
    EXPECT_EQ(edit.SelectedColour(), (TPlotColour{0, 0, 255}));
    edit.Select(17);
    EXPECT_EQ(edit.SelectedColour(), (TPlotColour{0, 0, 0}));
    // A refused commit returns false and leaves the old name in place.
    EXPECT_FALSE(edit.Commit(""));
    EXPECT_EQ(edit.SelectedName(), "Pile #18");
    EXPECT_TRUE(edit.Commit("Front row"));
    EXPECT_EQ(edit.Names()[17], "Front row");
    // An index past the end is ignored, so the selection stays at 17.
    edit.Select(25);
    EXPECT_EQ(edit.Selected(), 17);

    // With no names nothing is selected: the index is -1, the name reads as empty, and a commit
    // with text still reports success.
    TLegendNamesEdit none({});
    EXPECT_EQ(none.Selected(), -1);
    EXPECT_EQ(none.SelectedName(), "");
    EXPECT_TRUE(none.Commit("text"));
}

TEST(ActiveCurvesList, RowsShowTheirMarkAndTheSelectedOnesToggle) {
    TActiveCurvesList list({"Pile #1", "Pile #2", "Pile #3", "Pile #4"},
                           {" yes : ", " no  : ", "?", " yes : "});
    // A row is the seven-character mark, three spaces and the name.
    EXPECT_EQ(list.RowText(0), " yes :    Pile #1");
    EXPECT_EQ(list.RowText(1), " no  :    Pile #2");
    // With several rows selected they all flip and the current row, 2, gets no second toggle. The
    // unknown mark "?" counts as inactive and so turns to yes.
    list.ToggleSelected({0, 1, 2}, 2);
    EXPECT_EQ(list.Marks(), (TNames{" no  : ", " yes : ", " yes : ", " yes : "}));
    // One row selected: the current row toggles.
    list.ToggleSelected({0}, 3);
    EXPECT_EQ(list.Marks()[3], " no  : ");
    EXPECT_EQ(list.Marks()[0], " no  : ");
    // With an empty selection nothing flips: row 1 has been active since the first toggle and
    // still is.
    list.ToggleSelected({}, 1);
    EXPECT_EQ(list.Marks()[1], " yes : ");
    list.SetAll(false);
    EXPECT_EQ(list.Marks(), TNames(4, " no  : "));
    list.SetAll(true);
    EXPECT_EQ(list.Marks(), TNames(4, " yes : "));
    // A row that does not exist is ignored and must not lengthen the list.
    list.Toggle(9);
    EXPECT_EQ(list.Count(), 4);
    // Missing marks count as inactive.
    EXPECT_EQ(TActiveCurvesList({"a", "b"}, {" yes : "}).RowText(1), " no  :    b");
}

} // namespace
