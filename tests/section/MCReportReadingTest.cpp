/*
 * Checks how the section diagrams merge the text reports of a moment-curvature run and read them
 * back into charts. Reports come from a fixture, from literal lines or from Compute, and the tests
 * then drive D. GenerateFiles builds an axis's merged file from its one-sided reports, so it has
 * to run before that file is read; CheckOutputFile and ReadOutputFile then fill the charts.
 * ReadOutputFile takes the axis (0 Z, 1 Y) and the range (0 merged, 1 positive, 2 negative).
 * Outcomes show in D's charts and counters and in Messages.
 */
#include "MomentCurvatureSupport.h"

#include "model/GrpData.h"
#include "platform/TextFile.h"
#include "section/MCDiagrams.h"
#include "section/NonlinearSectionColumns.h"

#include <cmath>
#include <filesystem>
#include <functional>

namespace {

using TLines = std::vector<std::string>;

// Reports beside the base name "Pier" in the test's folder, read by the
// diagrams of the section mode.
class MCReportReading : public TMomentCurvatureTest {
protected:
    void SetUp() override {
        TMomentCurvatureTest::SetUp();
        // The base name must agree with the one ReportPath builds on. The extension is swapped,
        // not appended: with Pier.scn, MCTextFileName gives ReportPath(".scz").
        D.filename = Folder.File("Pier.scn");
        D.kodeunits = 1;
    }

    void Write(const std::string& extension, const TLines& lines) {
        TTextFileWriter file(ReportPath(extension));
        for (const std::string& line : lines)
            file.WriteLine(line);
        // Committed before the helper returns, so that the reader a test calls next finds the
        // whole report.
        file.Commit();
    }
    static TLines Fixture(const std::string& name) {
        return SplitLines(ReadTextFile(FixturePath("section/fixtures/" + name)));
    }
    void Place(const std::string& fixture, const std::string& extension) {
        Write(extension, Fixture(fixture));
    }
    static std::vector<std::string> Titles(const TDiagramChart& chart) {
        std::vector<std::string> titles;
        for (const TChartSeries& s : chart.Series)
            titles.push_back(s.Title);
        return titles;
    }
    // The reference points into the chart, so copy the points before another read refills it. A
    // missing series makes at() throw, which fails the test instead of reading out of bounds.
    static const std::vector<TChartPoint>& Points(const TDiagramChart& chart, int k) {
        return chart.Series.at(std::size_t(k)).Points;
    }

    TMCDiagrams D;
};

TEST_F(MCReportReading, MergingPutsTheNegativeReportBeforeThePositive) {
    Write(".sczn", {"negative 1", "negative 2"});
    // The blank line in the middle must survive the merge as a line of its own.
    Write(".sczp", {"positive 1", "", "positive 3"});
    Write(".scyp", {"about Y"});
    D.mzkode = 1;
    D.mykode = 1;

    GroupData->KSYMEI = 1;
    Write(".scyn", {"about Y, negative"});
    D.GenerateFiles();
    // Two negative lines, five blank lines as the separator, then three positive lines: ten in
    // all.
    EXPECT_EQ(Report(".scz"), (TLines{"negative 1", "negative 2", "", "", "", "", "", "positive 1",
                                      "", "positive 3"}));
    EXPECT_EQ(D.mykodes, 1);
    EXPECT_EQ(Report(".scy").front(), "about Y, negative");
    EXPECT_EQ(D.ExistsOutputFile(0), 1);

    // With KSYMEI at 0 the negative report is left out although it was written above, and the
    // merged file becomes a byte-for-byte copy of the positive one.
    GroupData->KSYMEI = 0;
    D.GenerateFiles();
    EXPECT_EQ(Report(".scz"), (TLines{"positive 1", "", "positive 3"}));
    EXPECT_EQ(ReadFileBytes(ReportPath(".scz")), ReadFileBytes(ReportPath(".sczp")));
    EXPECT_TRUE(Messages.Texts().empty());

    // Without the Y axis asked for, nothing about Y is merged or offered.
    D.mykode = 0;
    // mykodes has to fall back from 1 to 0, although .scyp and .scyn were written above.
    D.GenerateFiles();
    EXPECT_EQ(D.mykodes, 0);
}

TEST_F(MCReportReading, AMergeThatFailsLeavesNoMergedFileOfAnEarlierComputation) {
    Write(".sczp", {"positive"});
    Write(".scz", {"an earlier merge"});
    D.mzkode = 1;
    GroupData->KSYMEI = 1; // but no negative report
    D.GenerateFiles();
    ASSERT_EQ(Messages.Texts().size(), 1u);
    EXPECT_NE(Messages.Texts()[0].find("Pier.sczn"), std::string::npos);
    // A stale file left behind here would be offered by ExistsOutputFile as the result of the
    // current computation.
    EXPECT_FALSE(std::filesystem::exists(ReportPath(".scz")));
    EXPECT_EQ(D.ExistsOutputFile(0), 0);

    // A merged file whose positive report is gone is not offered either.
    Write(".scz", {"an earlier merge"});
    std::filesystem::remove(ReportPath(".sczp"));
    EXPECT_EQ(D.ExistsOutputFile(0), 0);
    EXPECT_EQ(D.ExistsOutputPFile(0), 0);
}

TEST_F(MCReportReading, AFailedThrustTakesNoSeries) {
    // Thrust 2 of 3 failed; the elasto-plastic head of thrust 3 carries the
    // mark of a failed fit after its count.
    Place("ThrustTwoFailed.sczp", ".sczp");
    EXPECT_EQ(D.ReadOutputFile(0, 1), 1);
    EXPECT_TRUE(Messages.Texts().empty());
    // nthrustoutput counts the thrusts that gave a curve, nthrustoutputs the series: two curves
    // and one elasto-plastic one make 3.
    EXPECT_EQ(D.nthrustoutput, 2);
    EXPECT_EQ(D.nthrustoutputs, 3);
    EXPECT_EQ(D.thrustsoutput, (std::vector<double>{-1000, 200000}));
    // The elasto-plastic series comes after the computed curves and repeats its thrust in the
    // title, so series and thrust indices agree just for the first nthrustoutput entries.
    const std::vector<std::string> titles{"-1000 lbs", "200000 lbs", "200000 lbs,  Elasto-Plastic"};
    EXPECT_EQ(Titles(D.ChartMomentCurv), titles);
    EXPECT_EQ(Titles(D.ChartStiffMoment), titles);
    EXPECT_EQ(Points(D.ChartMomentCurv, 0).size(), 3u);
    // No stiffness at the origin.
    ASSERT_EQ(Points(D.ChartStiffCurv, 0).size(), 2u);
    // Point 0 of a stiffness chart is the second point of its curve, so three moment points leave
    // two here.
    EXPECT_DOUBLE_EQ(Points(D.ChartStiffCurv, 0)[0].Y, 200000000);
    EXPECT_DOUBLE_EQ(Points(D.ChartStiffMoment, 1)[1].X, 36000);
    // Elasto-plastic points go into all three charts, the origin included.
    EXPECT_EQ(Points(D.ChartStiffCurv, 2).size(), 4u);
    // The P-M chart gets one point per thrust, with the moment on X and the thrust on Y; the
    // failed thrust leaves two.
    const auto& pm = Points(D.ChartAxialMoment, 0);
    ASSERT_EQ(pm.size(), 2u);
    EXPECT_DOUBLE_EQ(pm[0].X, 30000);
    EXPECT_DOUBLE_EQ(pm[0].Y, -1000);
    EXPECT_DOUBLE_EQ(pm[1].Y, 200000);
    EXPECT_EQ(D.ChartAxialMoment.Series[0].Title, "P-M");
    // The axis titles of a report have no blank before the unit.
    EXPECT_EQ(D.ChartMomentCurv.Left.Title, "Bending Moment(in-lb)");
    EXPECT_EQ(D.ChartMomentCurv.Bottom.Title, "Bending Curvature(rad/in)");
    EXPECT_EQ(D.ChartStiffCurv.Left.Title, "Bending Stiffness(lb-in2)");
    EXPECT_EQ(D.ChartAxialMoment.Left.Title, "Axial Force(lb)");
    EXPECT_EQ(D.ChartStiffCurv.Left.Format, "#.00 E+0");
    EXPECT_EQ(D.ChartMomentCurv.Left.Format, "#,###,##0.###");
}

TEST_F(MCReportReading, ACurveThatEndedEarlyAndANoteInPlaceOfTheFit) {
    // The engine's report: two curves that ended without equilibrium, each
    // with its error under the head and a note where the fit would be, and a
    // thrust beyond the squash load.
    GroupData->UseKipsLoading = 1;
    // The same fixture is the golden report in MomentCurvatureReportTest.cpp, so a change to the
    // engine's layout has to be followed by the reader tested here.
    Place("TensionInKips.sczp", ".sczp");
    ASSERT_EQ(D.ReadOutputFile(0, 1), 1);
    EXPECT_TRUE(Messages.Texts().empty());
    // The thrust beyond the squash load has no curve and so gets neither a series nor a P-M point.
    EXPECT_EQ(Titles(D.ChartMomentCurv), (std::vector<std::string>{"-28 kips", "-20 kips"}));
    EXPECT_EQ(Points(D.ChartMomentCurv, 0).size(), 10u);
    EXPECT_EQ(Points(D.ChartMomentCurv, 1).size(), 14u);
    EXPECT_DOUBLE_EQ(Points(D.ChartMomentCurv, 1)[13].Y, 2.428962);
    EXPECT_EQ(Points(D.ChartAxialMoment, 0).size(), 2u);
    EXPECT_EQ(D.ChartMomentCurv.Left.Title, "Bending Moment(in-kips)");
    EXPECT_EQ(D.ChartStiffCurv.Left.Title, "Bending Stiffness(kips-in2)");
}

TEST_F(MCReportReading, AHeadWithoutACountHas121Points) {
    Place("NoPointCount.sczp", ".sczp");
    ASSERT_EQ(D.ReadOutputFile(0, 1), 1);
    // Without a count in the head the reader takes 121 points, so a report of that form has to
    // hold that many lines for the curve.
    EXPECT_EQ(Points(D.ChartMomentCurv, 0).size(), 121u);
    EXPECT_EQ(Points(D.ChartAxialMoment, 0).size(), 1u);
}

TEST_F(MCReportReading, ThrustsKeepTheirSeriesThroughBothBlocks) {
    // The negative report lost thrust 2, the positive one has all three.
    GroupData->KSYMEI = 1;
    D.mzkode = 1;
    Place("ThrustTwoFailed.sczp", ".sczn");
    Place("AllThrusts.sczp", ".sczp");
    D.GenerateFiles();
    ASSERT_EQ(D.ReadOutputFile(0, 0), 1);
    // The two blocks are matched by thrust and not by position: 200000 lbs is the second curve of
    // the negative block and the third of the positive one, yet both land in one series.
    EXPECT_EQ(Titles(D.ChartMomentCurv),
              (std::vector<std::string>{"-1000 lbs", "50000 lbs", "200000 lbs",
                                        "200000 lbs,  Elasto-Plastic"}));
    EXPECT_EQ(D.nthrustoutput, 3);
    EXPECT_EQ(D.nthrustoutputs, 4);
    // The negative points first, then the positive ones.
    EXPECT_EQ(Points(D.ChartMomentCurv, 0).size(), 6u);
    // Index 2 is the last of the three negative points and index 4 the second of the three
    // positive ones, so both halves are checked.
    EXPECT_DOUBLE_EQ(Points(D.ChartMomentCurv, 0)[2].Y, 30000);
    EXPECT_DOUBLE_EQ(Points(D.ChartMomentCurv, 0)[4].Y, 20000);
    EXPECT_EQ(Points(D.ChartMomentCurv, 1).size(), 3u);
    // P-M points are kept per block and not joined by thrust: two from the negative report and
    // three from the positive one.
    EXPECT_EQ(Points(D.ChartAxialMoment, 0).size(), 5u);

    // One range reads its report alone.
    ASSERT_EQ(D.ReadOutputFile(0, 2), 1);
    // Two computed curves and one elasto-plastic series.
    EXPECT_EQ(D.nthrustoutputs, 3);
    ASSERT_EQ(D.ReadOutputFile(0, 1), 1);
    // Again 3, but from three thrusts without an elasto-plastic series; the title below tells the
    // two reads apart.
    EXPECT_EQ(D.nthrustoutputs, 3);
    EXPECT_EQ(Titles(D.ChartMomentCurv)[1], "50000 lbs");
}

TEST_F(MCReportReading, AReportThatCannotBeReadGivesAMessageAndEmptyCharts) {
    const TLines good = Fixture("ThrustTwoFailed.sczp");
    struct TCase {
        const char* Name;
        std::function<TLines()> Lines;
        bool Message;
        int Result;
    };
    const TCase cases[] = {
        {"cut short in a curve", [&] { return TLines(good.begin(), good.begin() + 26); }, true, 0},
        {"cut short in the thrusts", [&] { return TLines(good.begin(), good.begin() + 12); }, true,
         0},
        {"a count that is no integer",
         [&] {
             TLines l = good;
             l[8] = "     Number of Axial Thrust Force Values = three";
             return l;
         },
         true, 0},
        {"a huge count",
         [&] {
             TLines l = good;
             // This number still fits a 32-bit int, so a successful parse is not enough to accept
             // the count.
             l[8] = "     Number of Axial Thrust Force Values = 2000000000";
             return l;
         },
         true, 0},
        {"a point count that is no integer",
         [&] {
             TLines l = good;
             // The point count stands after the comma of the head, where a word now takes its
             // place.
             l[17] = "          Axial Thrust Force =   -1000.000  lbs ,many";
             return l;
         },
         true, 0},
        {"a curve point of words",
         [&] {
             TLines l = good;
             l[24] = "     curvature moment stiffness";
             return l;
         },
         true, 0},
        {"an empty thrust-count line",
         [&] {
             // A blank count line and an empty file are treated as a report with nothing in it:
             // the result is 0, but no message is given.
             TLines l = good;
             l[8] = "";
             return l;
         },
         false, 0},
        {"an empty file", [] { return TLines{}; }, false, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Messages.Clear();
        // A good report is read first, so the charts are full and the empty ones below prove that
        // the failed read cleared them.
        Place("AllThrusts.sczp", ".sczp");
        ASSERT_EQ(D.ReadOutputFile(0, 1), 1);
        Write(".sczp", c.Lines());
        EXPECT_EQ(D.ReadOutputFile(0, 1), c.Result);
        EXPECT_EQ(Messages.Texts().size(), c.Message ? 1u : 0u);
        if (c.Message) {
            EXPECT_NE(Messages.Texts()[0].find("Pier.sczp"), std::string::npos);
        }
        EXPECT_EQ(D.ChartMomentCurv.FilledSeries(), 0);
        // Clearing takes the points and keeps the P-M series itself, which at(0) relies on.
        EXPECT_TRUE(D.ChartAxialMoment.Series.at(0).Points.empty());
    }
    // A missing report changes nothing.
    Place("AllThrusts.sczp", ".sczp");
    ASSERT_EQ(D.ReadOutputFile(0, 1), 1);
    // Axis 1 has no report here. The three Z curves stay, unlike after a report that opens but
    // cannot be parsed.
    EXPECT_EQ(D.ReadOutputFile(1, 1), 0);
    EXPECT_EQ(D.ChartMomentCurv.FilledSeries(), 3);
}

TEST_F(MCReportReading, TheComputedReportsShowTheCurvesOfTheTables) {
    // The same section read from its reports and from its result tables.
    Rectangle(12, 20);
    SetThrusts({0, 50000});
    Axes(true, true);
    SetI(NLCol::EquivElastoplastic, 1);
    ASSERT_EQ(Compute(), 1);
    D.mzkode = D.mykode = 1;
    D.GenerateFiles();
    // Sets mzkodes and mykodes by what was merged and loads the charts in the same call.
    D.CheckOutputFile();
    EXPECT_EQ(D.mzkodes, 1);
    EXPECT_EQ(D.mykodes, 1);
    // The charts hold the Z axis.
    const TMCDiagrams fromReports = D;

    TMCDiagrams fromTables;
    // Set before AssignSection, which fills these charts from the result tables instead of the
    // reports.
    fromTables.plotgener = true;
    fromTables.isection = 1;
    fromTables.AssignSection(0, 0);
    ASSERT_EQ(fromReports.nthrustoutputs, fromTables.nthrustoutputs);
    // Two thrusts, each with a computed curve and an elasto-plastic one.
    EXPECT_EQ(fromReports.nthrustoutputs, 4);
    // Pointers to members let one loop body compare the same chart of both objects.
    for (const auto chart : {&TMCDiagrams::ChartMomentCurv, &TMCDiagrams::ChartStiffCurv,
                             &TMCDiagrams::ChartStiffMoment, &TMCDiagrams::ChartAxialMoment}) {
        const TDiagramChart& a = fromReports.*chart;
        const TDiagramChart& b = fromTables.*chart;
        SCOPED_TRACE(a.Title);
        ASSERT_EQ(a.Series.size(), b.Series.size());
        for (std::size_t k = 0; k < a.Series.size(); ++k) {
            EXPECT_EQ(a.Series[k].Title, b.Series[k].Title);
            // The report gives an elasto-plastic curve its stiffness at the
            // origin too, where the tables have none.
            const bool originOnlyInReport =
                a.Series[k].Points.size() == b.Series[k].Points.size() + 1 &&
                a.Series[k].Points.front().X == 0 && chart != &TMCDiagrams::ChartMomentCurv;
            // With the extra origin, point i of the tables pairs with point i + 1 of the report.
            const std::size_t skip = originOnlyInReport ? 1 : 0;
            ASSERT_EQ(a.Series[k].Points.size(), b.Series[k].Points.size() + skip) << k;
            for (std::size_t i = 0; i < b.Series[k].Points.size(); ++i) {
                const TChartPoint &p = a.Series[k].Points[i + skip], &q = b.Series[k].Points[i];
                // The report holds rounded text, so the tolerance is relative, with a small
                // absolute part for values near zero. A moment of 1234567.8 printed with three
                // decimals is off by at most 0.0005, well within the 1.2 allowed.
                EXPECT_NEAR(p.X, q.X, 1e-6 * std::fabs(q.X) + 1e-6);
                EXPECT_NEAR(p.Y, q.Y, 1e-6 * std::fabs(q.Y) + 1e-6);
            }
        }
    }
    EXPECT_EQ(fromReports.ChartStiffCurv.Left.Format, fromTables.ChartStiffCurv.Left.Format);
}

TEST_F(MCReportReading, NonSymmetricReportsByRange) {
    GroupData->KSYMEI = 1;
    Rectangle(12, 20);
    SetThrusts({10000});
    Axes(true, false);
    ASSERT_EQ(Compute(), 1);
    const std::size_t negative = Report(".sczn").size(), positive = Report(".sczp").size();
    D.mzkode = 1;
    D.GenerateFiles();
    // The 5 stands for the blank lines that the merge puts between the two blocks.
    EXPECT_EQ(Report(".scz").size(), negative + 5 + positive);
    D.CheckOutputFile();
    EXPECT_EQ(D.mzkodes, 1);
    EXPECT_EQ(D.mykodes, 0);
    // Taken while the chart still holds the merged report; the one-sided reads below replace its
    // points.
    const std::size_t all = Points(D.ChartMomentCurv, 0).size();
    ASSERT_EQ(D.ReadOutputFile(0, 1), 1);
    const std::size_t up = Points(D.ChartMomentCurv, 0).size();
    ASSERT_EQ(D.ReadOutputFile(0, 2), 1);
    // Copied by value, since the mirrored read below refills the chart and is compared with these
    // points.
    const std::vector<TChartPoint> down = Points(D.ChartMomentCurv, 0);
    EXPECT_EQ(all, up + down.size());
    EXPECT_LT(down.front().X, 0);
    EXPECT_LT(down.front().Y, 0);
    // Mirrored into the positive quadrant; the stiffness keeps its sign.
    D.ShowAsPositive = true;
    // ShowAsPositive acts while a report is read, so the change needs a new read. Curvature and
    // moment both change sign, which leaves their quotient, the stiffness, as it was.
    ASSERT_EQ(D.ReadOutputFile(0, 2), 1);
    EXPECT_DOUBLE_EQ(Points(D.ChartMomentCurv, 0).front().X, -down.front().X);
    EXPECT_DOUBLE_EQ(Points(D.ChartMomentCurv, 0).front().Y, -down.front().Y);
    EXPECT_GT(Points(D.ChartStiffCurv, 0).front().Y, 0);
}

TEST_F(MCReportReading, ASectionComputedAboutYOnly) {
    Rectangle(12, 20);
    SetThrusts({0});
    Axes(false, true);
    ASSERT_EQ(Compute(), 1);
    D.mzkode = 0;
    D.mykode = 1;
    D.GenerateFiles();
    EXPECT_FALSE(std::filesystem::exists(ReportPath(".scz")));
    D.CheckOutputFile();
    EXPECT_EQ(D.mzkodes, 0);
    EXPECT_EQ(D.mykodes, 1);
    // With no Z results to show, the charts take the Y curve.
    EXPECT_GT(Points(D.ChartMomentCurv, 0).size(), 2u);
}

TEST_F(MCReportReading, TheReportOpenedAsText) {
    struct TCase {
        int Axis, Range;
        const char* Extension;
    };
    // The letter after .sc names the axis. One side adds p or n, and range 0, the merged file,
    // adds nothing.
    const TCase cases[] = {{0, 0, ".scz"}, {0, 1, ".sczp"}, {0, 2, ".sczn"},
                           {1, 0, ".scy"}, {1, 1, ".scyp"}, {1, 2, ".scyn"}};
    for (const TCase& c : cases) {
        D.kaxis = c.Axis;
        D.krange = c.Range;
        EXPECT_EQ(D.MCTextFileName(), ReportPath(c.Extension));
    }
    // A name without an extension gets one.
    D.filename = Folder.File("Pier");
    D.kaxis = D.krange = 0;
    EXPECT_EQ(D.MCTextFileName(), ReportPath(".scz"));
}

} // namespace
