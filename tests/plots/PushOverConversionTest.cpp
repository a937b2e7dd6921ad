/*
 * Checks the step that turns a filled push-over graph into a chart with captions.
 * ConvertPushOverPlot reads the curves in fGraph, scales them to the units chosen in fView, writes
 * them with their names into fHolder, and returns the texts for the extremes. A test sets fRequest
 * and fView, calls Fill and then Convert; fHolder lives through the whole test, so what an earlier
 * conversion left there must be replaced. Plots over distance have a curve per pile or increment,
 * location plots a single curve over the increments.
 */
#include "plots/GraphPlot.h"
#include "plots/PushOverConversion.h"

#include "support/UserNumberFormat.h"

#include <gtest/gtest.h>

namespace {

// A special-plot graph of curves of points, in the model's units.
class PushOverConversion : public ::testing::Test {
protected:
    // Sets the number of curves and of points before writing to them; a second call replaces the
    // curves of the first.
    void Fill(const std::vector<std::vector<TFloatPoint>>& curves) {
        fGraph.SetLineCount(static_cast<int>(curves.size()));
        for (std::size_t q = 0; q < curves.size(); ++q) {
            TLine& line = fGraph.Lines(static_cast<int>(q));
            line.SetCount(static_cast<int>(curves[q].size()));
            for (std::size_t j = 0; j < curves[q].size(); ++j)
                line.Data(static_cast<int>(j)) = curves[q][j];
        }
    }
    TChartLabels Convert() { return ConvertPushOverPlot(fRequest, fView, fGraph, fHolder); }

    // Fixes the decimal point for the life of the fixture, so the expected texts do not hang on
    // the user's settings.
    TUserNumberFormat fFormat{'.'};
    TGraphPlot fGraph{"SpecialPlot", 0, ""};
    TChartPlot fHolder;
    TPushOverPlotRequest fRequest;
    TPushOverView fView;
};

TEST_F(PushOverConversion, EnglishMomentInKipFeetAndDepthInFeet) {
    fRequest.codetype = kVariousIncrements;
    fRequest.npile = 2;
    fRequest.nvar = 8; // Moment z dir
    fView.Points = 1;
    // Increments lists the points with results, and SelectedIncrements holds their ticks by the
    // same position.
    fView.Increments = {1};
    fView.SelectedIncrements = {true};
    fView.Units = {1, 1, 1};
    Fill({{{24000, 240}, {1200, 0}}});
    const TChartLabels labels = Convert();
    EXPECT_EQ(fHolder.XCaption(), "Moment z dir (Kip-ft)");
    EXPECT_EQ(fHolder.YCaption(), "Distance from Pile Top (ft)");
    // 24000 lb-in / 12 / 1000 is 2 kip-ft, and 240 in / 12 is 20 ft.
    EXPECT_DOUBLE_EQ(fHolder.Lines(0).Data(0).x, 2.0);
    EXPECT_DOUBLE_EQ(fHolder.Lines(0).Data(0).y, 20.0);
    EXPECT_DOUBLE_EQ(fHolder.Lines(0).Data(1).x, 0.1);
    EXPECT_EQ(labels.Caption, " Pile Internal Force vs Distance");
    EXPECT_EQ(fHolder.Caption(), labels.Caption);
    EXPECT_EQ(fHolder.UserCaption, "Pile #2");
    // A plot over distance has no range of Y to report.
    EXPECT_EQ(labels.Label15, "");
}

TEST_F(PushOverConversion, SIValuesShownInPoundsAndRotationsNever) {
    fView.SI = true;
    fView.Piles = {true};
    fRequest.nvar = 11; // Shear y dir
    fView.Units = {5, 0, 5};
    Fill({{{1.0, 2.0}}});
    Convert();
    // One kN is about 224.809 lb; the distance keeps its unit, so its 2.0 comes back.
    EXPECT_NEAR(fHolder.Lines(0).Data(0).x, 224.80894309971, 1e-9);
    EXPECT_NEAR(fHolder.Lines(0).Data(0).y, 2.0, 1e-12);
    EXPECT_EQ(fHolder.XCaption(), "Shear y dir (lb)");

    // A rotation at the cap against the increment factor: nothing converted.
    fRequest.codetype = kAtLocations;
    fRequest.codeloc = kAtPileCap;
    fRequest.nvarh = 0;
    // Vertical code 5 is the sixth cap displacement, while nvarh 0 puts the increment factor,
    // which has no unit, on the x axis.
    fRequest.nvarv = 5;
    fView.Units = {0, 6, 3};
    Fill({{{0.5, 0.0125}, {1.0, 0.025}}});
    Convert();
    EXPECT_EQ(fHolder.XCaption(), "Increment Factor");
    EXPECT_EQ(fHolder.YCaption(), "Rotation Cap Z ( radian )");
    EXPECT_DOUBLE_EQ(fHolder.Lines(0).Data(1).x, 1.0);
    EXPECT_DOUBLE_EQ(fHolder.Lines(0).Data(1).y, 0.025);
    EXPECT_EQ(fHolder.Lines(0).LineName(), "All Incr.");
}

TEST_F(PushOverConversion, CaptionsOfTheLocationPlots) {
    struct TCase {
        int Location;
        bool Global;
        int Code;
        int Horizontal;
        const char* Caption;
        const char* YCaption;
        const char* XCaption;
    };
    // Horizontal codes are one above the vertical ones, because 0 is the increment factor:
    // Rotation Cap Z is 6 across but 5 upward. At the cap the six forces follow the six
    // displacements, so vertical 8 is Force Cap Z.
    for (const TCase c : {
             TCase{kAtPileHeads, true, 7, 0, "Increment Factor vs Pile Head Force", "Force Y (lb)",
                   "Increment Factor"},
             TCase{kAtPileHeads, false, 3, 0, "Increment Factor vs Pile Head Movement",
                   "Rotation x ( radian )", "Increment Factor"},
             TCase{kAtPileHeads, true, 12, 1, "Cap Movement vs Pile Head Stress",
                   "Stress (lb/in^2)", "Displacement Cap X (in)"},
             TCase{kAtPileCap, true, 8, 2, "Cap Movement vs Cap Force", "Force Cap Z (lb)",
                   "Displacement Cap Y (in)"},
             TCase{kAtPileCap, true, 4, 6, "Cap Movement vs Cap Movement",
                   "Rotation Cap Y ( radian )", "Rotation Cap Z ( radian )"},
             TCase{kAlongPiles, true, 14, 0, "Increment Factor vs Pile Internal Force",
                   "Soil Reaction y dir (lb/in)", "Increment Factor"},
             TCase{kAlongPiles, true, 19, 0, "Increment Factor vs Pile Rigidity",
                   "Flexural Rigidity z (lb-in^2)", "Increment Factor"},
         }) {
        fRequest.codetype = kAtLocations;
        fRequest.codeloc = c.Location;
        fRequest.global = c.Global;
        fRequest.nvarv = c.Code;
        fRequest.nvarh = c.Horizontal;
        Fill({{{1, 1}}});
        const TChartLabels labels = Convert();
        EXPECT_EQ(labels.Caption, c.Caption) << c.Code;
        EXPECT_EQ(fHolder.YCaption(), c.YCaption) << c.Code;
        EXPECT_EQ(fHolder.XCaption(), c.XCaption) << c.Code;
    }
}

TEST_F(PushOverConversion, KindsScaleByTheirUnits) {
    // In feet and kips: a stress of 1 lb/in^2 is 0.144 kip/ft^2, a line load
    // of 1 lb/in 0.012 kip/ft, a rigidity of 1 lb-in^2 1/144000 kip-ft^2.
    fView.Piles = {true};
    fView.Units = {0, 1, 1};
    struct TCase {
        int Code;
        double Shown;
        const char* Caption;
    };
    // A deflection takes the length factor alone, 1 / 12, and an axial force the force factor
    // alone, 1 / 1000.
    for (const TCase c : {TCase{18, 0.144, "Total Stress (Kip/ft^2)"},
                          TCase{14, 0.012, "Soil Reaction y dir (Kip/ft)"},
                          TCase{19, 1.0 / 144000, "Flexural Rigidity z (Kip-ft^2)"},
                          TCase{2, 1.0 / 12, "Deflection z dir (ft)"},
                          TCase{17, 0.001, "Axial Force (Kip)"}}) {
        fRequest.nvar = c.Code;
        Fill({{{1.0, 0.0}}});
        Convert();
        // The tolerance follows the expected value, since 1 / 144000 is about 0.000007 and a fixed
        // one would test it far less strictly.
        EXPECT_NEAR(fHolder.Lines(0).Data(0).x, c.Shown, 1e-12 * c.Shown) << c.Code;
        EXPECT_EQ(fHolder.XCaption(), c.Caption);
    }
}

TEST_F(PushOverConversion, LocationExtremesGiveTheRangeOfX_AndOfY) {
    fRequest.codetype = kAtLocations;
    // X and Y are searched apart: the third point gives both the lowest x and the highest y, and
    // the labels do not say where an extreme lies.
    Fill({{{0.5, 10}, {1, 30}, {0.2, 50}}});
    const TChartLabels labels = Convert();
    EXPECT_EQ(labels.Label10, " Xmin: 0.2");
    EXPECT_EQ(labels.Label13, " Xmax: 1");
    EXPECT_EQ(labels.Label15, " Ymin: 10");
    EXPECT_EQ(labels.Label16, " Ymax: 50");
}

TEST_F(PushOverConversion, TiesKeepTheEarlierCurveAndEmptyPlotsReadZero) {
    fRequest.codetype = kVariousIncrements;
    fView.Points = 3;
    fView.Increments = {1, 2, 3};
    fView.SelectedIncrements = {true, true, true};
    fView.Units = {0, 0, 0};
    // -5 occurs in curves 1 and 2, and 7 in curves 2 and 3. The first found wins, so the labels
    // name distance 12 in increment 1 and distance 48 in increment 2.
    Fill({{{-5, 12}, {3, 24}}, {{-5, 36}, {7, 48}}, {{7, 60}}});
    TChartLabels labels = Convert();
    EXPECT_EQ(labels.Label10, " Xmin: -5 at Distance:12, at Incr.:1");
    EXPECT_EQ(labels.Label13, " Xmax: 7 at Distance:48, at Incr.:2");

    // With nothing ticked no curve is searched, though the graph still holds points.
    fView.SelectedIncrements = {false, false, false};
    labels = Convert();
    EXPECT_EQ(labels.Label10, " Xmin: 0 at Distance:0, at Incr.:0");
    fRequest.codetype = kVariousPiles;
    fView.Piles = {false, false, false};
    labels = Convert();
    EXPECT_EQ(labels.Label13, " Xmax: 0 at Distance:0, at Pile:0");
}

TEST_F(PushOverConversion, EveryIncrementCurveIsNamedByItsOwnPoint) {
    // Points 1, 2 and 4 of four carry results; point 3 gives an empty curve.
    fRequest.codetype = kVariousIncrements;
    fView.Points = 4;
    // The list skips point 3, so its third entry belongs to the fourth curve; taking list
    // positions for curve numbers would switch on the empty one.
    fView.Increments = {1, 2, 4};
    fView.SelectedIncrements = {true, true, true};
    Fill({{{1, 0}}, {{2, 0}}, {}, {{4, 0}}});
    // Two curves too many and old names, both of which Convert must clear away.
    fHolder.SetLineCount(6);
    for (int q = 0; q < 6; ++q)
        fHolder.Lines(q).SetLineName("stale");
    Convert();
    ASSERT_EQ(fHolder.LineCount(), 4);
    for (int q = 0; q < 4; ++q)
        EXPECT_EQ(fHolder.Lines(q).LineName(), "Incr. # " + std::to_string(q + 1));
    EXPECT_FALSE(fHolder.Lines(2).Active());
    EXPECT_EQ(fHolder.Lines(2).Count(), 0);
    EXPECT_TRUE(fHolder.Lines(3).Active());
}

TEST_F(PushOverConversion, AnEarlierGraphIsReadNoFurtherThanItsCurves) {
    // The graph still holds the one curve of a location plot while the
    // request asks for four increments along a pile, or five piles.
    Fill({{{0.5, 10}, {1, 20}}});
    fRequest.codetype = kVariousIncrements;
    fView.Points = 4;
    fView.Increments = {1, 2, 3, 4};
    fView.SelectedIncrements = {true, true, true, true};
    Convert();
    ASSERT_EQ(fHolder.LineCount(), 1);
    EXPECT_TRUE(fHolder.Lines(0).Active());
    fRequest.codetype = kVariousPiles;
    // The flags run past the single curve; the number of curves in the graph sets the limit.
    fView.Piles = std::vector<bool>(5, true);
    Convert();
    ASSERT_EQ(fHolder.LineCount(), 1);
    EXPECT_EQ(fHolder.Lines(0).LineName(), "Pile # 1");
    Fill({});
    const TChartLabels labels = Convert();
    EXPECT_EQ(fHolder.LineCount(), 0);
    EXPECT_EQ(labels.Label10, " Xmin: 0 at Distance:0, at Pile:0");
}

TEST_F(PushOverConversion, PilesPlotMakesTheSelectedPilesActive) {
    fView.Piles = {true, false, true};
    fRequest.nincr = 3;
    // Pile 2 holds the largest value, 9, but is not selected, so the maximum is 2 from pile 3.
    Fill({{{1, 0}}, {{9, 0}}, {{2, 0}}});
    const TChartLabels labels = Convert();
    EXPECT_TRUE(fHolder.Lines(0).Active());
    EXPECT_FALSE(fHolder.Lines(1).Active());
    EXPECT_EQ(fHolder.Lines(2).LineName(), "Pile # 3");
    EXPECT_EQ(labels.Label13, " Xmax: 2 at Distance:0, at Pile:3");
    EXPECT_EQ(fHolder.UserCaption, "Incr. # 3");
    fView.ShowNumber = false;
    Convert();
    EXPECT_EQ(fHolder.UserCaption, "");
}

} // namespace
