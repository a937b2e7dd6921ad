/*
 * Checks the Excel export of moment-curvature diagrams by writing a workbook, reading it back and
 * comparing its sheets. Sections go into the global tables and curves into the TMCDiagrams member,
 * from which a TMCDiagramWorkbook builds the book: ExportExcel(0) gives the diagram shown,
 * ExportExcel(1) the whole set. Each plot has a line in the Legend sheet, a Page_n sheet with the
 * numbers and a Plot_n chart that refers to those cells. The export works on the same diagram
 * object the window uses, so several tests also check that its selection is as before.
 */
#include "exchange/CellReferences.h"
#include "exchange/MCDiagramWorkbook.h"
#include "exchange/Workbook.h"
#include "exchange/WorkbookReader.h"
#include "model/GrpData.h"
#include "section/MCDiagrams.h"
#include "section/MCEngine.h"
#include "section/NonlinearSectionColumns.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"
#include "tables/MainTables.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace SC = SectionColumn;

class MCDiagramWorkbook : public ::testing::Test {
protected:
    void SetUp() override {
        GroupData = TGroupData::Create();
        // Starts with no sections and no nonlinear stiffness rows, so the sections a test adds are
        // numbered from 1 and the number of plots follows from them alone.
        Sections().SetRowCount(0);
        for (TGridTable* t : {MainTables().NonLinearEI2, MainTables().NonLinearEI3,
                              MainTables().NonLinearEI2_EP, MainTables().NonLinearEI3_EP})
            t->SetRowCount(0);
    }
    void TearDown() override { GroupData.reset(); }

    static TGridTable& Sections() { return *MainTables().Sections; }

    // Appends a section: kind 0 elastic, else the nonlinear kind.
    static void AddSection(int kind) {
        // The old row count is the index of the new row, because rows count from 0.
        const int row = Sections().RowCount();
        Sections().SetRowCount(row + 1);
        if (kind == 0) {
            // An elastic section needs no record. Its two inertias differ, which gives a bending
            // stiffness of 2.9e9 with InertiaZZ and 2.32e9 with InertiaYY.
            Sections().SetIntValue(SC::Nonlinear, row, 0);
            Sections().SetFloatValue(SC::Young, row, 29000000);
            Sections().SetFloatValue(SC::InertiaZZ, row, 100);
            Sections().SetFloatValue(SC::InertiaYY, row, 80);
            return;
        }
        Sections().SetIntValue(SC::Nonlinear, row, 1);
        // The kind sits in a table nested in the section's row. The column isection holds the kind
        // there, whereas fD.isection is the number of the section selected.
        Sections().GetDataValue(SC::Record, row)->SetIntValue(NLCol::isection, 0, kind);
    }

    // The workbook written and read back.
    TWorkbookReader SavedAndRead(const TWorkbook& book) {
        // The same file is written over on each call, so a reader should be made and used before
        // the next save.
        SaveWorkbook(book, fDir.File("Diagrams.xlsx"));
        return TWorkbookReader(fDir.File("Diagrams.xlsx"));
    }

    // Makes every value traceable: series 2 is titled "200 kips" and its point 3 is (0.003, 2003).
    // Points are appended, so a second call on the same chart would lengthen its curves.
    static void Fill(TDiagramChart& chart, int series, int points) {
        for (int s = 0; s < series; ++s) {
            TChartSeries& line = chart.SeriesAt(s);
            line.Title = std::to_string(100 * s) + " kips";
            for (int p = 0; p < points; ++p)
                line.Points.push_back({0.001 * p, 1000.0 * s + p});
        }
    }

    // Names in workbook order, so that a comparison also checks the order of the sheets.
    static std::vector<std::string> SheetNames(const TWorkbookReader& reader) {
        std::vector<std::string> names;
        for (const TReadSheet& sheet : reader.Sheets())
            names.push_back(sheet.Name);
        return names;
    }

    TTempDir fDir;
    TMCDiagrams fD;
};

TEST_F(MCDiagramWorkbook, TheCurrentChartIsOnePlotNamedByItsTitle) {
    AddSection(0);
    AddSection(nkRectangularConcrete);
    fD.plotgener = true;
    fD.isection = 2;
    // ExportExcel(0) goes by this choice; the curves are therefore put into the chart that belongs
    // to it.
    fD.ShownDiagram = mdStiffnessMoment;
    TDiagramChart& chart = fD.ChartStiffMoment;
    chart.Bottom.Title = "Bending Moment (in-kips)";
    chart.Left.Title = "Bending Stiffness (kip-in2)";
    Fill(chart, 3, 4);
    chart.SeriesAt(1).Points.resize(2); // a shorter curve
    TMCDiagramWorkbook exporter(fD);
    const TWorkbookReader reader = SavedAndRead(exporter.ExportExcel(0));

    EXPECT_EQ(SheetNames(reader), (std::vector<std::string>{"Legend", "Page_1", "Plot_1"}));
    const TReadSheet& legend = reader.Sheet("Legend");
    // The headings carry blanks on both sides, and the comparison includes them.
    const std::string blanks41(41, ' '), blanks10(10, ' ');
    const std::string headings[] = {"     N    ", blanks41 + "Plot Name" + blanks41,
                                    "  Sheet Name  ", "  Chart Name  ",
                                    blanks10 + "Status" + blanks10};
    for (int c = 2; c <= 6; ++c) {
        // The legend starts in column B, so column c shows heading c - 2.
        EXPECT_EQ(legend.Text(2, c), headings[c - 2]);
        EXPECT_TRUE(legend.Cell(2, c)->Bold);
        EXPECT_TRUE(legend.Cell(2, c)->VerticalCentre);
        EXPECT_TRUE(legend.ColumnWidths.count(c)) << c;
    }
    EXPECT_EQ(legend.Text(3, 2), "1");
    EXPECT_EQ(legend.Text(3, 3), "Bending Stiffness-Moment Diagram");
    EXPECT_EQ(legend.Text(3, 4), "Page_1");
    // The legend links to the data page, and cell G1 of the page links back.
    EXPECT_EQ(legend.Links.at("D3"), "Page_1!A1");
    EXPECT_EQ(legend.Text(3, 5), "Plot_1");
    EXPECT_EQ(legend.Text(3, 6), "Complete");

    const TReadSheet& page = reader.Sheet("Page_1");
    EXPECT_EQ(page.Text(1, 1), "Bending Stiffness-Moment Diagram");
    EXPECT_EQ(page.Text(2, 1), "X");
    EXPECT_EQ(page.Text(2, 2), "Bending Moment (in-kips)");
    EXPECT_EQ(page.Text(3, 1), "Y");
    EXPECT_EQ(page.Text(3, 2), "Bending Stiffness (kip-in2)");
    EXPECT_EQ(page.Links.at("G1"), "Legend!A1");
    // Each curve takes a pair of columns: curve 1 has A and B, curve 2 has C and D, curve 3 has E
    // and F. The title is in row 4, X and Y in row 5, and the points start in row 6.
    for (int s = 1; s <= 3; ++s) {
        const TChartSeries& line = chart.Series[std::size_t(s - 1)];
        EXPECT_EQ(page.Text(4, 2 * s - 1), line.Title);
        EXPECT_EQ(page.Text(5, 2 * s - 1), "X");
        EXPECT_EQ(page.Text(5, 2 * s), "Y");
        for (std::size_t p = 0; p < line.Points.size(); ++p) {
            EXPECT_DOUBLE_EQ(page.Cell(6 + int(p), 2 * s - 1)->Number, line.Points[p].X);
            EXPECT_DOUBLE_EQ(page.Cell(6 + int(p), 2 * s)->Number, line.Points[p].Y);
        }
        // The cell below the last point must be absent, not zero. For the curve cut to 2 points
        // this is row 8, although the other curves go on to row 9.
        EXPECT_EQ(page.Cell(6 + int(line.Points.size()), 2 * s), nullptr);
    }

    const TReadSheet& plot = reader.Sheet("Plot_1");
    ASSERT_TRUE(plot.IsChart);
    EXPECT_EQ(plot.Chart.Kind, "scatterChart");
    EXPECT_EQ(plot.Chart.Title, "Bending Stiffness-Moment Diagram");
    EXPECT_EQ(plot.Chart.XTitle, "Bending Moment (in-kips)");
    EXPECT_EQ(plot.Chart.YTitle, "Bending Stiffness (kip-in2)");
    EXPECT_TRUE(plot.Chart.XGridlines && plot.Chart.YGridlines);
    ASSERT_EQ(plot.Chart.Series.size(), 3u);
    for (int s = 1; s <= 3; ++s) {
        const TReadSeries& series = plot.Chart.Series[std::size_t(s - 1)];
        // Curve 2 gives C and D, so its X range is Page_1!$C$6:$C$9, two rows longer than its own
        // data.
        const std::string x = GetExcelCol(2 * s - 1), y = GetExcelCol(2 * s);
        EXPECT_EQ(series.Name, chart.Series[std::size_t(s - 1)].Title);
        // Every range runs to the longest curve's last row.
        EXPECT_EQ(series.XValues, "Page_1!$" + x + "$6:$" + x + "$9");
        EXPECT_EQ(series.Values, "Page_1!$" + y + "$6:$" + y + "$9");
        EXPECT_FALSE(series.Markers);
    }
    EXPECT_FALSE(fD.more255);
    EXPECT_EQ(fD.isection, 2);
}

TEST_F(MCDiagramWorkbook, AllChartsNameEverySectionAndAxis) {
    // Sections by kind (0 elastic), the model 2D or 3D: the plots written.
    struct TCase {
        std::vector<int> Kinds;
        bool ThreeD;
        int Plots;
    };
    // An elastic or nkUserEI section has 3 plots per axis, other kinds here have 4, and a 3D model
    // has two axes. The third line gives 3 + 3 + 4 = 10, the second 2 * 4 * 2 = 16.
    const TCase cases[] = {
        {{nkRectangularConcrete, nkRectangularConcrete}, false, 8},
        {{nkRectangularConcrete, nkRectangularConcrete}, true, 16},
        {{0, nkUserEI, nkRectangularConcrete}, false, 10},
        {{0}, true, 6},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Kinds.size() << " sections, 3D " << c.ThreeD);
        // The fixture lives through the whole loop, so the sections of the previous case must go
        // first.
        Sections().SetRowCount(0);
        for (int kind : c.Kinds)
            AddSection(kind);
        GroupData->K2D3D = c.ThreeD ? 3 : 2;
        fD.plotgener = true;
        // The last section is selected, and in 3D the second axis, so an export that ended on
        // another selection would be noticed below.
        fD.isection = int(c.Kinds.size());
        fD.kaxis = c.ThreeD ? 1 : 0;
        // Fills the charts for this selection; the number of series counted next is what the
        // window must still have after the export.
        fD.AssignSection(fD.kaxis, 0);
        const auto shown = fD.ChartMomentCurv.Series.size();
        TMCDiagramWorkbook exporter(fD);
        EXPECT_EQ(exporter.GetNPlots(), c.Plots);
        const TWorkbookReader reader = SavedAndRead(exporter.ExportExcel(1));
        // One legend, and a page and a plot for each diagram: 8 plots make 17 sheets.
        ASSERT_EQ(reader.Sheets().size(), std::size_t(1 + 2 * c.Plots));
        const TReadSheet& legend = reader.Sheet("Legend");
        int n = 0;
        for (std::size_t j = 1; j <= c.Kinds.size(); ++j)
            for (const char* axis : {", Z axis", ", Y axis"}) {
                // A 2D model has plots for the Z axis alone.
                if (!c.ThreeD && std::string(axis) == ", Y axis")
                    continue;
                const std::string suffix = ", Section " + std::to_string(j) + axis;
                std::vector<std::string> titles = {
                    "Moment-Curvature Diagram", "Bending Stiffness-Curvature Diagram",
                    "Bending Stiffness-Moment Diagram"};
                const int kind = c.Kinds[j - 1];
                // Elastic and nkUserEI sections get no interaction diagram, which leaves them
                // three titles instead of four.
                if (kind != 0 && kind != nkUserEI)
                    titles.push_back("Interaction Diagram");
                for (const std::string& title : titles) {
                    // Runs on across sections and axes, so it is the plot number in the sheet
                    // names as well. Plot n stands in legend row n + 2, below the headings in row
                    // 2.
                    ++n;
                    EXPECT_EQ(legend.Text(n + 2, 2), std::to_string(n));
                    EXPECT_EQ(legend.Text(n + 2, 3), title + suffix);
                    EXPECT_EQ(legend.Text(n + 2, 6), "Complete");
                    EXPECT_EQ(reader.Sheet("Page_" + std::to_string(n)).Text(1, 1), title + suffix);
                    EXPECT_EQ(reader.Sheet("Plot_" + std::to_string(n)).Chart.Title, title + suffix);
                }
            }
        EXPECT_EQ(n, c.Plots);
        // The window shows what it showed before.
        EXPECT_EQ(fD.isection, int(c.Kinds.size()));
        EXPECT_EQ(fD.kaxis, c.ThreeD ? 1 : 0);
        EXPECT_EQ(fD.ChartMomentCurv.Series.size(), shown);
    }
}

TEST_F(MCDiagramWorkbook, AChartKeepsTheFirst255SeriesAndTheDataSheetAll) {
    fD.plotgener = true;
    fD.ShownDiagram = mdMomentCurvature;
    // 300 curves of one point each, more than the 255 series an Excel chart can hold.
    Fill(fD.ChartMomentCurv, 300, 1);
    TMCDiagramWorkbook exporter(fD);
    const TWorkbookReader reader = SavedAndRead(exporter.ExportExcel(0));
    EXPECT_TRUE(fD.more255);
    const TReadSheet& page = reader.Sheet("Page_1");
    // Curve 300 has columns 599 and 600 of the page; with the index 299 its title is "29900 kips"
    // and its Y is 299000. The limit applies to the chart and not to the numbers.
    EXPECT_EQ(page.Text(4, 599), "29900 kips");
    EXPECT_DOUBLE_EQ(page.Cell(6, 600)->Number, 299000);
    const TReadChart& chart = reader.Sheet("Plot_1").Chart;
    ASSERT_EQ(chart.Series.size(), 255u);
    // The last series kept has index 254, and its Y column is 2 * 255 = 510, which Excel calls SP.
    EXPECT_EQ(chart.Series[254].Name, "25400 kips");
    // One point per curve: two rows in the range, and the markers stay.
    EXPECT_EQ(chart.Series[254].Values, "Page_1!$SP$6:$SP$7");
    EXPECT_TRUE(chart.Series[0].Markers);
    // The flag set by the export is passed on to the message, which adds the remark about missing
    // series only when it is true.
    EXPECT_EQ(MCExportCompletedMessage("/m/Pier.xlsx", fD.more255),
              "Export to Excel Completed\r/m/Pier.xlsx\rSome plots show only 255 series because "
              "Excel limitation \rPlease check \r");
    EXPECT_EQ(MCExportCompletedMessage("/m/Pier.xlsx", false),
              "Export to Excel Completed\r/m/Pier.xlsx\r");
}

TEST_F(MCDiagramWorkbook, EmptyCurvesAreSkippedAndAnEmptyChartStillOpens) {
    fD.plotgener = true;
    fD.ShownDiagram = mdStiffnessCurvature;
    Fill(fD.ChartStiffCurv, 3, 2);
    // With the first curve empty, the two others move up: "100 kips" starts in column A and "200
    // kips" in column C, with no gap on the page.
    fD.ChartStiffCurv.SeriesAt(0).Points.clear();
    TMCDiagramWorkbook exporter(fD);
    TWorkbook book = exporter.ExportExcel(0);
    // Adds a second plot directly, with its number, a suffix for the title and a chart without
    // points.
    exporter.GenerateChart(book, 2, ", empty", fD.ChartAxialMoment);
    const TWorkbookReader reader = SavedAndRead(book);
    const TReadSheet& page = reader.Sheet("Page_1");
    EXPECT_EQ(page.Text(4, 1), "100 kips");
    EXPECT_EQ(page.Text(4, 3), "200 kips");
    ASSERT_EQ(reader.Sheet("Plot_1").Chart.Series.size(), 2u);
    const TReadSheet& empty = reader.Sheet("Plot_2");
    EXPECT_EQ(empty.Chart.Title, "Interaction Diagram, empty");
    ASSERT_EQ(empty.Chart.Series.size(), 1u);
    // The chart still gets one series with a range of two rows, although the page has no numbers
    // in them.
    EXPECT_EQ(empty.Chart.Series[0].Values, "Page_2!$B$6:$B$7");
    EXPECT_EQ(reader.Sheet("Page_2").Cell(6, 1), nullptr);
}

TEST_F(MCDiagramWorkbook, SectionModeWritesTheAxesWithReports) {
    // A 3D model whose editor computed the Z axis only: no Y plots carry the
    // Z curves.
    TRecordingMessageSink messages;
    AddSection(nkRectangularConcrete);
    GroupData->K2D3D = 3;
    fD.plotgener = false;
    fD.filename = fDir.File("Pier.scn");
    // The same results are copied under two extensions beside the name in fD.filename, ready for
    // CheckOutputFile to find them.
    std::filesystem::copy_file(FixturePath("section/fixtures/AllThrusts.sczp"),
                               fDir.File("Pier.sczp"));
    std::filesystem::copy_file(FixturePath("section/fixtures/AllThrusts.sczp"),
                               fDir.File("Pier.scz"));
    fD.mzkode = 1;
    // Must come before the export, because it reads the results and fills the charts. The checks
    // after it make sure that Z was found and Y was not.
    fD.CheckOutputFile();
    ASSERT_EQ(fD.mzkodes, 1);
    ASSERT_EQ(fD.mykodes, 0);
    // Has to be above 0, or the later comparisons with it would prove nothing.
    const auto curves = fD.ChartMomentCurv.FilledSeries();
    ASSERT_GT(curves, 0);
    TMCDiagramWorkbook exporter(fD);
    // Counts 4 plots for each of the two axes, although Y has no results.
    EXPECT_EQ(exporter.GetNPlots(), 8);
    const TWorkbookReader reader = SavedAndRead(exporter.ExportExcel(1));
    // The legend with 4 pages and 4 plots: 9 sheets, where 8 written plots would have given 17.
    ASSERT_EQ(reader.Sheets().size(), 9u);
    const TReadSheet& legend = reader.Sheet("Legend");
    EXPECT_EQ(legend.Text(3, 3), "Moment-Curvature Diagram, Z axis");
    EXPECT_EQ(legend.Text(6, 3), "Interaction Diagram, Z axis");
    // The numbers announced stand without plots.
    EXPECT_EQ(legend.Text(10, 2), "8");
    // Row 7 belongs to plot 5, the first for the Y axis. Its title is empty, so no Y diagram is
    // announced with the curves of Z.
    EXPECT_EQ(legend.Text(7, 3), "");
    EXPECT_EQ(int(reader.Sheet("Plot_1").Chart.Series.size()), curves);
    // After trying both axes, the export must leave the Z axis selected with its curves in place,
    // and without any message to the user.
    EXPECT_EQ(fD.kaxis, 0);
    EXPECT_EQ(fD.ChartMomentCurv.FilledSeries(), curves);
    EXPECT_TRUE(messages.Texts().empty());
}

} // namespace
