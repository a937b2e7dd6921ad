/*
 * Builds small graphs in memory, exports them to an .xlsx file in a temporary folder and reads
 * that file back to check its sheets, cells, links and charts. The fixture's Exported makes the
 * whole round trip, so the tests compare what was saved rather than the exporter's own objects.
 * The one thing taken from the exporter itself is its flag for too many series, which is copied
 * into fMore255. The last two tests need no workbook: they check column letters, unit names and
 * the table that ties export menu items to graphs.
 */
#include "exchange/CellReferences.h"
#include "exchange/ExportGraphTable.h"
#include "exchange/GraphSheets.h"
#include "exchange/GraphWorkbook.h"
#include "exchange/Workbook.h"
#include "exchange/WorkbookReader.h"
#include "plots/GraphPlot.h"
#include "plots/ResultGraphs.h"
#include "support/TempDir.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <set>

namespace {

// A graph of curves whose point p of curve i is (i + p / 10, 100 i - p).
std::unique_ptr<TGraphPlot> Graph(const std::string& caption, std::vector<int> points) {
    auto graph = std::make_unique<TGraphPlot>("Graph", 0, caption);
    graph->SetXCaption("Deflection");
    graph->SetYCaption("Depth");
    // With unit system 1 the token L1 reads as inches, so these defaults export the X caption as
    // "Deflection (in)". Tests that expect other unit names change the tokens or the system
    // afterwards.
    graph->SetXUnits("L1");
    graph->SetYUnits("L2");
    graph->SetUnits(1);
    graph->SetXOnTop(false);
    // Sizes come before contents: the line count is set before a line is taken, and a line's point
    // count before its points are written.
    graph->SetLineCount(int(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        TLine& line = graph->Lines(int(i));
        line.SetLineName("Pile " + std::to_string(i + 1));
        line.SetCount(points[i]);
        for (int p = 0; p < points[i]; ++p)
            line.Data(p) = {double(i) + p / 10.0, 100.0 * double(i) - p};
    }
    return graph;
}

class GraphWorkbook : public ::testing::Test {
protected:
    // Saves the export under a fixed name and returns a reader on it. A second call in the same
    // test writes to the same file, and fMore255 then tells of the later export. The flag is read
    // after ExportExcel, which is the call that can raise it. The graphs stay owned by the caller.
    TWorkbookReader Exported(std::vector<const IGraphData*> graphs, bool markers = true) {
        TGraphWorkbook exporter(markers);
        SaveWorkbook(exporter.ExportExcel(graphs), fDir.File("Graphs.xlsx"));
        fMore255 = exporter.more255;
        return TWorkbookReader(fDir.File("Graphs.xlsx"));
    }

    TTempDir fDir;
    bool fMore255 = false;
};

TEST_F(GraphWorkbook, TheLegendListsEveryGraphWithLinksAndSheetsInPairs) {
    auto a = Graph("PY Curves", {3}), b = Graph("Deflection vs Distance", {2}),
         c = Graph("Moment vs Distance", {2, 2});
    const TWorkbookReader reader = Exported({a.get(), b.get(), c.get()});

    EXPECT_EQ(reader.SheetNames(), (std::vector<std::string>{"Legend", "Page_1", "Plot_1", "Page_2",
                                                             "Plot_2", "Page_3", "Plot_3"}));
    const TReadSheet& legend = reader.Sheet("Legend");
    // The padding is part of the heading text and is compared exactly: "Plot Name" has 9
    // characters between 29 blanks on either side, 67 in all.
    const std::string blanks29(29, ' '), blanks10(10, ' ');
    const std::string headings[] = {"     N    ", blanks29 + "Plot Name" + blanks29,
                                    "  Sheet Name  ", "  Chart Name  ",
                                    blanks10 + "Status" + blanks10};
    for (int col = 2; col <= 6; ++col) {
        EXPECT_EQ(legend.Text(2, col), headings[col - 2]);
        EXPECT_TRUE(legend.Cell(2, col)->Bold);
        EXPECT_TRUE(legend.Cell(2, col)->VerticalCentre);
    }
    const char* captions[] = {"PY Curves", "Deflection vs Distance", "Moment vs Distance"};
    for (int n = 1; n <= 3; ++n) {
        // The headings stand in row 2, so graph n has row n + 2: graph 1 is in row 3, and its link
        // in D3 leads to Page_1!A1.
        const int row = n + 2;
        const std::string page = "Page_" + std::to_string(n);
        // The numbers are texts, as the legend writes them.
        EXPECT_EQ(legend.Text(row, 2), std::to_string(n));
        EXPECT_EQ(legend.Text(row, 3), captions[n - 1]);
        EXPECT_EQ(legend.Text(row, 4), page);
        EXPECT_EQ(legend.Links.at("D" + std::to_string(row)), page + "!A1");
        EXPECT_EQ(legend.Text(row, 5), "Plot_" + std::to_string(n));
        EXPECT_EQ(legend.Text(row, 6), "Complete");
    }
    // Row 6 would belong to a fourth graph. A null cell means that the sheet holds nothing there.
    EXPECT_EQ(legend.Cell(6, 2), nullptr);
    EXPECT_FALSE(fMore255);
}

TEST_F(GraphWorkbook, TheDataSheetHoldsEveryCurveToTheLongestAndTheChartBindsItsColumns) {
    // Two curves of different length show how the sheet and the chart treat the shorter one. With
    // data from row 6, the 4 points end in row 9 and the 7 points in row 12.
    auto graph = Graph("PY Curves", {4, 7});
    graph->SetXUnits("F/L");
    graph->SetYUnits("");
    graph->SetUnits(2);
    const TWorkbookReader reader = Exported({graph.get()});

    const TReadSheet& page = reader.Sheet("Page_1");
    EXPECT_EQ(page.Text(1, 1), "PY Curves");
    EXPECT_EQ(page.Text(2, 1), "X");
    EXPECT_EQ(page.Text(2, 2), "Deflection (kN/m)");
    EXPECT_EQ(page.Text(3, 1), "Y");
    EXPECT_EQ(page.Text(3, 2), "Depth"); // no unit string: the bare caption
    EXPECT_EQ(page.Links.at("G1"), "Legend!A1");
    EXPECT_EQ(page.Text(4, 1), "Pile 1");
    EXPECT_EQ(page.Text(4, 3), "Pile 2");
    for (int col = 1; col <= 4; ++col)
        EXPECT_EQ(page.Text(5, col), col % 2 ? "X" : "Y");
    for (int i = 0; i < 2; ++i)
        for (int p = 0; p < graph->Lines(i).Count(); ++p) {
            // Curve i takes the column pair 2i + 1 and 2i + 2, so the first point of the second
            // curve is in C6 and D6. The assertion stops the test before a missing cell is
            // dereferenced.
            ASSERT_NE(page.Cell(6 + p, 2 * i + 1), nullptr) << i << " " << p;
            EXPECT_DOUBLE_EQ(page.Cell(6 + p, 2 * i + 1)->Number, graph->Data(i, p).x);
            EXPECT_DOUBLE_EQ(page.Cell(6 + p, 2 * i + 2)->Number, graph->Data(i, p).y);
        }
    // The shorter curve leaves the rest of its columns without cells, not with zeros, which would
    // be drawn as points.
    for (int row = 10; row <= 12; ++row)
        for (int col = 1; col <= 2; ++col)
            EXPECT_EQ(page.Cell(row, col), nullptr) << row << " " << col;

    const TReadChart& chart = reader.Sheet("Plot_1").Chart;
    EXPECT_EQ(chart.Kind, "scatterChart");
    EXPECT_EQ(chart.Style, "lineMarker");
    EXPECT_EQ(chart.Title, "");
    EXPECT_EQ(chart.XTitle, "Deflection (kN/m)");
    EXPECT_EQ(chart.YTitle, "Depth");
    EXPECT_TRUE(chart.XGridlines && chart.YGridlines);
    EXPECT_FALSE(chart.YReversed);
    // Both series run to row 12, the end of the longest curve, although the first curve has points
    // only as far as row 9.
    ASSERT_EQ(chart.Series.size(), 2u);
    EXPECT_EQ(chart.Series[0].XValues, "Page_1!$A$6:$A$12");
    EXPECT_EQ(chart.Series[0].Values, "Page_1!$B$6:$B$12");
    EXPECT_EQ(chart.Series[1].Name, "Pile 2");
    EXPECT_EQ(chart.Series[1].XValues, "Page_1!$C$6:$C$12");
    EXPECT_EQ(chart.Series[1].Values, "Page_1!$D$6:$D$12");
    EXPECT_TRUE(chart.Series[1].Markers);
}

TEST_F(GraphWorkbook, DepthGraphsRunDownwardsAndMarkersFollowTheSwitch) {
    auto depth = Graph("Deflection vs Distance", {3, 3});
    // XOnTop is what turns the Y axis of the chart round. The second graph leaves it false and
    // keeps the usual direction.
    depth->SetXOnTop(true);
    auto curves = Graph("PY Curves", {3});
    const TWorkbookReader reader = Exported({depth.get(), curves.get()}, false);
    EXPECT_TRUE(reader.Sheet("Plot_1").Chart.YReversed);
    EXPECT_FALSE(reader.Sheet("Plot_2").Chart.YReversed);
    for (const char* plot : {"Plot_1", "Plot_2"})
        for (const TReadSeries& series : reader.Sheet(plot).Chart.Series)
            EXPECT_FALSE(series.Markers) << plot << " " << series.Name;
}

TEST_F(GraphWorkbook, AChartHoldsAtMost255SeriesWhileTheDataSheetHoldsEveryCurve) {
    for (int curves : {255, 256}) {
        auto graph = Graph("Many", std::vector<int>(std::size_t(curves), 2));
        const TWorkbookReader reader = Exported({graph.get()});
        const TReadSheet& page = reader.Sheet("Page_1");
        // With 256 curves the last Y column is 2 * 256 = 512, which is 19 * 26 + 18 and so "SR", S
        // being the 19th letter and R the 18th.
        const std::string last = GetExcelCol(2 * curves);
        EXPECT_EQ(page.Text(5, 2 * curves), "Y") << curves;
        // Row 7 holds the second point, p = 1, so the last of 256 curves must show 100 * 255 - 1 =
        // 25499 there. This proves that the sheet goes on past the curves left out of the chart.
        EXPECT_DOUBLE_EQ(page.Cell(7, 2 * curves)->Number, 100.0 * (curves - 1) - 1);
        EXPECT_EQ(reader.Sheet("Plot_1").Chart.Series.size(), 255u) << curves;
        EXPECT_EQ(fMore255, curves > 255);
        if (curves == 256) {
            EXPECT_EQ(last, "SR");
        }
    }
    EXPECT_EQ(GraphExportCompletedMessage("/tmp/a.xlsx", false),
              "Export to Excel Completed\r/tmp/a.xlsx\r");
    EXPECT_EQ(GraphExportCompletedMessage("/tmp/a.xlsx", true),
              "Export to Excel Completed\r/tmp/a.xlsx\rSome plots show only 255 series because "
              "Excel limitation \rPlease check \r");
}

TEST_F(GraphWorkbook, GraphsWithoutPointsStillGiveAChart) {
    auto none = Graph("No curves", {});
    auto empty = Graph("Empty curve", {3, 0});
    const TWorkbookReader reader = Exported({none.get(), empty.get()});
    const TReadSheet& legend = reader.Sheet("Legend");
    EXPECT_EQ(legend.Text(3, 6), "Complete");
    EXPECT_EQ(reader.Sheet("Page_1").Text(2, 2), "Deflection (in)");
    // A graph without curves still gets one series.
    ASSERT_EQ(reader.Sheet("Plot_1").Chart.Series.size(), 1u);
    // A curve without points keeps its name and columns and its series.
    EXPECT_EQ(reader.Sheet("Page_2").Text(4, 3), "Pile 2");
    EXPECT_EQ(reader.Sheet("Page_2").Cell(6, 3), nullptr);
    ASSERT_EQ(reader.Sheet("Plot_2").Chart.Series.size(), 2u);
    // The range takes its length from the first curve, 3 points in rows 6 to 8, even though the
    // second curve has no cells there.
    EXPECT_EQ(reader.Sheet("Plot_2").Chart.Series[1].XValues, "Page_2!$C$6:$C$8");
}

TEST_F(GraphWorkbook, APointThatIsNotFiniteLeavesItsCellsEmpty) {
    auto graph = Graph("Gap", {3});
    graph->Data(0, 1) = {std::numeric_limits<double>::quiet_NaN(),
                         std::numeric_limits<double>::infinity()};
    // Doubles that 16 significant digits give back exactly, as the workbook
    // library writes them.
    graph->Data(0, 2) = {1.0 / 3.0, -1.234567890123456e-300};
    const TWorkbookReader reader = Exported({graph.get()});
    // The second point, which lies in row 7, has NaN as its X and infinity as its Y, so both kinds
    // are covered.
    const TReadSheet& page = reader.Sheet("Page_1");
    EXPECT_EQ(page.Cell(7, 1), nullptr);
    EXPECT_EQ(page.Cell(7, 2), nullptr);
    // Numbers are written unrounded.
    EXPECT_EQ(page.Cell(8, 1)->Number, 1.0 / 3.0);
    // Both numbers are compared for exact equality; EXPECT_DOUBLE_EQ would let a small rounding
    // error through.
    EXPECT_EQ(page.Cell(8, 2)->Number, -1.234567890123456e-300);
}

TEST(GraphWorkbookNames, ColumnLettersAndUnitNames) {
    // Column letters count in base 26 without a zero digit, so the cases sit at the places where a
    // letter rolls over: 26 is "Z" and 27 "AA", 52 is "AZ" and 53 "BA".
    const std::pair<int, const char*> columns[] = {{1, "A"},   {26, "Z"},  {27, "AA"}, {28, "AB"},
                                                    {52, "AZ"}, {53, "BA"}, {78, "BZ"}, {79, "CA"},
                                                    {510, "SP"}, {600, "WB"}, {702, "ZZ"}};
    for (const auto& [index, letters] : columns)
        EXPECT_EQ(GetExcelCol(index), letters) << index;
    // The digit after a letter changes the unit: in system 1, F gives lbs, F1 kips and F2 tons.
    // System 2 gives kN for F, mm for L1 and m for L and L2. With system 3 the tokens come back as
    // they are, and an empty text stays empty.
    const std::tuple<const char*, int, const char*> units[] = {
        {"F2/L2", 1, "tons/ft"}, {"F1-L1", 1, "kips-in"}, {"L1", 2, "mm"},
        {"F/L", 2, "kN/m"},      {"", 1, ""},             {"F-L^2", 1, "lbs-in^2"},
        {"F-L^2", 2, "kN-m^2"},  {"F1-L", 1, "kips-in"},  {"F/L", 3, "F/L"},
        {"L2", 2, "m"}};
    for (const auto& [tokens, system, names] : units)
        EXPECT_EQ(UnitsTitle(tokens, system), names) << tokens << " " << system;
}

TEST(ExportGraphTable, RowsNameGraphsOfTheMainWindowInTheirOrder) {
    TResultGraphs graphs;
    for (const auto& [mode, rows, first, last] :
         {std::tuple{2, 19u, "PY Curves", "Pile-Cap K33 vs Rotation Z"},
          std::tuple{3, 34u, "PY Curves", "Pile-Cap K66 vs Rotation Z"}}) {
        const auto table = ExportGraphRows(mode);
        ASSERT_EQ(table.size(), rows);
        // A set drops duplicates, so its size equals the number of rows only if no two rows share
        // a menu item.
        std::set<std::string> items;
        for (const TExportGraphRow& row : table) {
            ASSERT_NE(graphs.ByName(row.Graph), nullptr) << row.Graph;
            items.insert(row.MenuItem);
        }
        EXPECT_EQ(items.size(), rows) << "one menu item a graph";
        EXPECT_EQ(graphs.ByName(table.front().Graph)->Caption(), first);
        EXPECT_EQ(graphs.ByName(table.back().Graph)->Caption(), last);
    }
    EXPECT_EQ(graphs.ByName(ExportGraphRows(2)[4].Graph)->Caption(), "Deflection vs Distance");
    EXPECT_EQ(std::string(ExportGraphRows(3)[22].MenuItem), "PileCapVerticalLoadDeflection");
}

} // namespace
