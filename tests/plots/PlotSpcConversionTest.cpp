/*
 * Checks the conversion of a special-plot graph from model units into the chart that is shown.
 * Each test fills the source graph, describes the choices in the view and converts; the chart
 * holder receives the curves, names and captions, and the returned labels give the extremes. Some
 * tests change the view and convert again on the same objects, so the source has to keep its model
 * units and the holder has to take on the new state completely.
 */
#include "plots/GraphPlot.h"
#include "plots/PlotSpcConversion.h"

#include "support/UserNumberFormat.h"

#include <gtest/gtest.h>

namespace {

// A special-plot graph of curves of points, in the model's units.
class SpecialPlotConversion : public ::testing::Test {
protected:
    // Copies the lists into the source graph, one curve per list; an empty list makes a curve
    // without points, as a case without results does.
    void Fill(const std::vector<std::vector<TFloatPoint>>& curves) {
        fGraph.SetLineCount(static_cast<int>(curves.size()));
        for (std::size_t q = 0; q < curves.size(); ++q) {
            TLine& line = fGraph.Lines(static_cast<int>(q));
            line.SetCount(static_cast<int>(curves[q].size()));
            for (std::size_t j = 0; j < curves[q].size(); ++j)
                line.Data(static_cast<int>(j)) = curves[q][j];
        }
    }
    TChartLabels Convert() { return ConvertSpecialPlot(fView, fGraph, fHolder); }

    // The expected labels contain decimals such as -0.75, so the tests depend on a point as the
    // decimal separator.
    TUserNumberFormat fFormat{'.'};
    TGraphPlot fGraph{"SpecialPlot", 0, ""};
    TChartPlot fHolder;
    TSpecialPlotView fView;
};

TEST_F(SpecialPlotConversion, CasesAtAPileLeaveTheCaseWithoutResultsInactive) {
    fView.Type = TSpecialPlotType::Cases;
    fView.Variable = 1; // Deflection y dir
    fView.NLCASES = 4;
    fView.Curves = {true, true, true, true};
    // Status 9 is the case without results, while 1 and 2 both leave their curves active.
    fView.Statuses = {1, 9, 1, 2};
    fView.Units = {0, 0, 0};
    // Case 2 was read without results: an empty curve.
    Fill({{{0.5, 0}, {0.25, 120}}, {}, {{-0.75, 0}, {0.1, 120}}, {{2.0, 60}}});
    const TChartLabels labels = Convert();
    ASSERT_EQ(fHolder.LineCount(), 4);
    for (int q = 0; q < 4; ++q)
        EXPECT_EQ(fHolder.Lines(q).LineName(), "Case # " + std::to_string(q + 1));
    EXPECT_FALSE(fHolder.Lines(1).Active());
    EXPECT_EQ(fHolder.Lines(1).Count(), 0);
    EXPECT_TRUE(fHolder.Lines(3).Active());
    // The smallest value lies on the third curve, and the label counts cases from 1.
    EXPECT_EQ(labels.Label10, " Xmin: -0.75 at Distance:0, at Load Case:3");
    EXPECT_EQ(labels.Label13, " Xmax: 2 at Distance:60, at Load Case:4");
    EXPECT_EQ(labels.Caption, "Deflection y dir vs Distance");
    EXPECT_EQ(fHolder.Caption(), labels.Caption);
    EXPECT_EQ(fHolder.UserCaption, "Pile #1");

    // A case with results but unselected is no more shown; combinations
    // are named and placed as such.
    fView.Curves = {true, true, false, true};
    fView.Combinations = true;
    fView.NLCOMBS = 4;
    const TChartLabels combs = Convert();
    EXPECT_FALSE(fHolder.Lines(2).Active());
    EXPECT_EQ(fHolder.Lines(0).LineName(), "Comb # 1");
    EXPECT_EQ(combs.Label10, " Xmin: 0.25 at Distance:120, at Load Comb.:1");
}

TEST_F(SpecialPlotConversion, TheEnvelopesIgnoreTheStatuses) {
    fView.Type = TSpecialPlotType::Cases;
    fView.Envelopes = true;
    fView.Curves = {true, true};
    // For cases these statuses would switch the curves off; envelopes belong to no single case and
    // stay active.
    fView.Statuses = {9, 9, 9};
    fView.Units = {0, 0, 0};
    Fill({{{-1, 12}}, {{3, 24}}});
    const TChartLabels labels = Convert();
    EXPECT_EQ(fHolder.Lines(0).LineName(), "Min. Env.");
    EXPECT_EQ(fHolder.Lines(1).LineName(), "Max. Env.");
    EXPECT_TRUE(fHolder.Lines(0).Active());
    EXPECT_TRUE(fHolder.Lines(1).Active());
    // The place of the extreme is named by the envelope and not by a number.
    EXPECT_EQ(labels.Label10, " Xmin: -1 at Distance:12, at Minimum Env.");
    EXPECT_EQ(labels.Label13, " Xmax: 3 at Distance:24, at Maximum Env.");
}

TEST_F(SpecialPlotConversion, PilesOfACombinationOrAnEnvelope) {
    fView.Type = TSpecialPlotType::Piles;
    fView.Combinations = true;
    // Positions count from 0, so 1 is combination 2 in the caption.
    fView.Selected = 1;
    fView.Variable = 13; // Total Shear
    fView.Curves = {true, false, true};
    // The entries are the units of force, of distance along the pile and of plotted lengths. Here
    // that means kips and feet: 500 lb becomes 0.5 and 24 in becomes 2.
    fView.Units = {1, 1, 0};
    Fill({{{1000, 0}, {500, 24}}, {{9000, 0}}, {{-2000, 12}}});
    const TChartLabels labels = Convert();
    EXPECT_EQ(fHolder.UserCaption, "Load Comb #2");
    EXPECT_EQ(fHolder.Lines(2).LineName(), "Pile # 3");
    EXPECT_FALSE(fHolder.Lines(1).Active());
    EXPECT_EQ(fHolder.XCaption(), "Total Shear (Kip)");
    EXPECT_DOUBLE_EQ(fHolder.Lines(0).Data(1).x, 0.5);
    EXPECT_DOUBLE_EQ(fHolder.Lines(0).Data(1).y, 2.0);
    // -2000 lb at 12 in, on the third pile. The pile number is its place in the whole list,
    // although pile 2 is not shown.
    EXPECT_EQ(labels.Label10, " Xmin: -2 at Distance:1, at Pile:3");
    // Outside the cap plot the extremes of Y are not reported.
    EXPECT_EQ(labels.Label15, "");
    fView.Envelopes = true;
    // With envelopes on, the same position chooses the envelope, 0 being the minimum.
    fView.Selected = 0;
    Convert();
    EXPECT_EQ(fHolder.UserCaption, "Minimum Envelope, Load Combinations");
    fView.ShowNumber = false;
    Convert();
    EXPECT_EQ(fHolder.UserCaption, "");
}

TEST_F(SpecialPlotConversion, RatiosKeepTheirValuesWhileDepthsConvert) {
    fView.Curves = {true};
    fView.Units = {1, 1, 1};
    Fill({{{0.8, 120}}});
    // Every unit is switched away from the default here, yet a ratio has no unit: 0.8 stays, while
    // the depth becomes 120 / 12 = 10.
    for (int code : {23, 24}) {
        fView.Variable = code;
        Convert();
        EXPECT_EQ(fHolder.XCaption(), code == 23 ? "Demand/Capacity ratio Bending"
                                                 : "Demand/Capacity ratio Shear");
        EXPECT_DOUBLE_EQ(fHolder.Lines(0).Data(0).x, 0.8);
        EXPECT_DOUBLE_EQ(fHolder.Lines(0).Data(0).y, 10.0);
    }
}

TEST_F(SpecialPlotConversion, CaptionsOfAPlaneModel) {
    struct TCase {
        int Code;
        const char* XCaption;
        const char* Caption;
        double Factor;
    };
    // Pounds and feet for forces and plotted lengths.
    const TCase cases[] = {
        {2, "Displacement X (ft)", "Displacement X vs Distance", 1.0 / 12},
        {3, "Deflection Y (ft)", "Deflection Y vs Distance", 1.0 / 12},
        {4, "Total Moment (lb-ft)", "Moment vs Distance", 1.0 / 12},
        {7, "Axial Force (lb)", "Axial Force vs Distance", 1.0},
        {8, "Total Stress (lb/ft^2)", "Stress vs Distance", 144.0},
        {10, "Distributed Load (lb/ft)", "Distributed Load vs Distance", 12.0},
    };
    fView.ThreeD = false;
    fView.Curves = {true};
    // Only the last unit is feet, so the distance stays at 24 inches while plotted lengths
    // convert.
    fView.Units = {0, 0, 1};
    Fill({{{6.0, 24}}});
    for (const TCase& c : cases) {
        fView.Variable = c.Code;
        const TChartLabels labels = Convert();
        EXPECT_EQ(fHolder.XCaption(), c.XCaption);
        EXPECT_EQ(labels.Caption, c.Caption);
        // Each pass starts from 6.0 again; a conversion that changed the source graph would
        // multiply the factors up from row to row.
        EXPECT_DOUBLE_EQ(fHolder.Lines(0).Data(0).x, 6.0 * c.Factor) << c.Code;
        EXPECT_DOUBLE_EQ(fHolder.Lines(0).Data(0).y, 24.0);
    }
}

TEST_F(SpecialPlotConversion, TheCapCurveOfForceAgainstMovement) {
    fView.Type = TSpecialPlotType::Cap;
    fView.ThreeD = false;
    fView.Vertical = 2;   // Moment Z
    fView.Horizontal = 2; // Rotation Z
    fView.Units = {1, 1, 1};
    // Two cases; the curve list is not the cap's.
    fView.Curves = {false, false};
    Fill({{{0.002, 24000}, {-0.001, 120000}}});
    TChartLabels labels = Convert();
    EXPECT_EQ(fHolder.YCaption(), "Moment Z (Kip-ft)");
    EXPECT_EQ(fHolder.XCaption(), "Rotation Z ( radian )");
    EXPECT_EQ(labels.Caption, "Pile Cap Movement vs Acting Force");
    EXPECT_EQ(fHolder.UserCaption, "Pile Cap");
    EXPECT_TRUE(fHolder.Lines(0).Active());
    EXPECT_EQ(fHolder.Lines(0).LineName(), "All Cases");
    EXPECT_DOUBLE_EQ(fHolder.Lines(0).Data(0).x, 0.002);
    // 24000 lb-in / 12000 = 2 kip-ft, and the second point gives 10. The rotation stays in radians
    // although feet are chosen.
    EXPECT_DOUBLE_EQ(fHolder.Lines(0).Data(0).y, 2.0);
    // The cap's labels name no distance or case, but report the extremes of Y as well.
    EXPECT_EQ(labels.Label10, " Xmin: -0.001");
    EXPECT_EQ(labels.Label13, " Xmax: 0.002");
    EXPECT_EQ(labels.Label15, " Ymin: 2");
    EXPECT_EQ(labels.Label16, " Ymax: 10");

    // Position 0 is a displacement, so this time x does convert, from the original 0.002 and not
    // from an earlier result.
    fView.Horizontal = 0;
    fView.Combinations = true;
    fView.Envelopes = true;
    Convert();
    EXPECT_EQ(fHolder.XCaption(), "Displacement X (ft)");
    EXPECT_DOUBLE_EQ(fHolder.Lines(0).Data(0).x, 0.002 / 12);
    EXPECT_EQ(fHolder.Lines(0).LineName(), "All Env. Comb.");

    // The same positions mean other components in 3-D: 3 is Rotation X here, while a plane model
    // has Rotation Z at 2.
    fView.ThreeD = true;
    fView.Vertical = 4;
    fView.Horizontal = 3;
    Convert();
    EXPECT_EQ(fHolder.YCaption(), "Moment Y (Kip-ft)");
    EXPECT_EQ(fHolder.XCaption(), "Rotation X ( radian )");
}

TEST_F(SpecialPlotConversion, SIValuesAndAGraphOfAnEarlierRequest) {
    fView.SI = true;
    fView.Curves = {true, true, true, true};
    fView.Variable = 17; // Axial Force
    // For an SI model, 0 keeps metres and kilonewtons, and 5 selects pounds for the force: 1 kN is
    // about 224.809 lb.
    fView.Units = {5, 0, 5};
    // The graph holds fewer curves than the list has entries.
    Fill({{{1.0, 2.0}}});
    const TChartLabels labels = Convert();
    // The graph decides the number of curves; the three extra entries in the list must neither add
    // curves nor be looked up in the graph.
    ASSERT_EQ(fHolder.LineCount(), 1);
    EXPECT_NEAR(fHolder.Lines(0).Data(0).x, 224.80894309971, 1e-9);
    EXPECT_NEAR(fHolder.Lines(0).Data(0).y, 2.0, 1e-12);
    EXPECT_EQ(fHolder.XCaption(), "Axial Force (lb)");
    EXPECT_EQ(fHolder.YCaption(), "Distance from Pile Top (m)");
    // The label is shortened to 224.81, while the point keeps its precision.
    EXPECT_EQ(labels.Label13, " Xmax: 224.81 at Distance:2, at Pile:1");
    // Nothing to show: every value 0.
    fView.Curves = {false};
    // With no active curve there is no extreme, so value, distance and pile number all read 0.
    EXPECT_EQ(Convert().Label10, " Xmin: 0 at Distance:0, at Pile:0");
}

} // namespace
