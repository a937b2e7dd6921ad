/*
 * Pins down how the state of the results decides which items of the graphs menu show and which can
 * be clicked. Each test fills a TGraphsMenuInput, hands it to GraphsMenuStates and looks up single
 * items by name in the returned states. Visibility and the enabled state are separate answers, and
 * a rule may leave one of them unset. The tests share no state, so they can run in any order.
 */
#include "app/GraphsMenuRules.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Baseline input: 3-D mode, the newer format and output present. The tests change single fields
// from here, so a changed answer can be traced to that field.
TGraphsMenuInput Results3D() {
    TGraphsMenuInput in;
    in.K2D3D = 3;
    in.VersionGT7 = true;
    in.ShowOutput = true;
    return in;
}

// value() throws when the rules left the state unset, so an undecided item fails the test instead
// of reading as hidden.
bool Visible(const TMenuStates& s, const char* item) {
    return s.At(item).Visible.value();
}
bool Enabled(const TMenuStates& s, const char* item) {
    return s.At(item).Enabled.value();
}

TEST(GraphsMenuRules, AnItemIsEnabledByItsGraphsDataAndTheOutput) {
    TGraphsMenuInput in = Results3D();
    EXPECT_FALSE(Enabled(GraphsMenuStates(in), "CompDefDepY1")) << "no data";
    in.GraphsWithData = {"DepDefPlotY"};
    EXPECT_TRUE(Enabled(GraphsMenuStates(in), "CompDefDepY1"));
    EXPECT_FALSE(Enabled(GraphsMenuStates(in), "CompDefDepZ1")) << "other graph";
    in.ShowOutput = false;
    EXPECT_FALSE(Enabled(GraphsMenuStates(in), "CompDefDepY1")) << "no output";
    // The generated curves go by ShowGener, not by the output.
    in.GraphsWithData = {"PYPlot"};
    // ShowOutput is still false from the step above and stays so, which proves that ShowGener
    // alone opens this item once its graph has data.
    EXPECT_FALSE(Enabled(GraphsMenuStates(in), "CompPYCurves1"));
    in.ShowGener = true;
    EXPECT_TRUE(Enabled(GraphsMenuStates(in), "CompPYCurves1"));
}

TEST(GraphsMenuRules, TheAnalysisModeShowsOneBlockOfPileGraphs) {
    const char* block3D[] = {"N22",         "N23",         "CompDefDepY1", "CompSoilZ1",
                             "CompEIDepZ1", "CompDzMyVz",  "CompDefDepX1", "CompAxialDepX1",
                             "CompDefDep1", "CompResDMV",  "CompTR1"};
    const char* block2D[] = {"N43",     "CompDefDep2",  "CompSoil2",     "CompEIDep2",
                             "CompDMV", "CompDefDepX2", "CompAxialDepX2", "CompPCLD1"};
    // Both lists are checked in both modes, so an item that shows in the wrong mode fails as well
    // as one that is missing.
    for (const int mode : {2, 3}) {
        TGraphsMenuInput in = Results3D();
        in.K2D3D = mode;
        const TMenuStates s = GraphsMenuStates(in);
        for (const char* item : block3D)
            EXPECT_EQ(Visible(s, item), mode == 3) << item << " in " << mode;
        for (const char* item : block2D)
            EXPECT_EQ(Visible(s, item), mode == 2) << item << " in " << mode;
        // The axial items of the 2-D block keep their enabled state.
        EXPECT_FALSE(s.At("CompAxialDepX2").Enabled.has_value());
    }
}

TEST(GraphsMenuRules, StiffnessItemsNeedStiffnessResultsAndAFormatAfter7) {
    // The rows switch off one condition at a time: first both hold, then the format flag drops,
    // then ShowStiff. Each step is tried in mode 2 and mode 3.
    struct TCase {
        int K2D3D;
        bool VersionGT7;
        bool ShowStiff;
        bool RotationZ;   // PileCapK33vsRotationZ
        bool DeflectionZ; // PileCapK33vsDeflectionZ
        // Shown in both modes, whereas each of the two K33 items belongs to one mode.
        bool K11;
    };
    const TCase cases[] = {
        {2, true, true, true, false, true},    {3, true, true, false, true, true},
        {2, false, true, false, false, false}, {3, false, true, false, false, false},
        {2, true, false, false, false, false}, {3, true, false, false, false, false},
    };
    for (const TCase& c : cases) {
        TGraphsMenuInput in = Results3D();
        in.K2D3D = c.K2D3D;
        in.VersionGT7 = c.VersionGT7;
        in.ShowStiff = c.ShowStiff;
        const TMenuStates s = GraphsMenuStates(in);
        EXPECT_EQ(Visible(s, "PileCapK33vsRotationZ"), c.RotationZ) << c.K2D3D << c.VersionGT7;
        EXPECT_EQ(Visible(s, "PileCapK33vsDeflectionZ"), c.DeflectionZ)
            << c.K2D3D << c.VersionGT7;
        EXPECT_EQ(Visible(s, "PileCapK11vsDeflectionX"), c.K11) << c.K2D3D << c.VersionGT7;
    }
}

TEST(GraphsMenuRules, CapCurvesCurveSetsAndTheRestFollowTheirFlags) {
    TGraphsMenuInput in = Results3D();
    TMenuStates s = GraphsMenuStates(in);
    EXPECT_FALSE(Visible(s, "PileCapTorqueRotation"));
    EXPECT_FALSE(Visible(s, "N29"));
    EXPECT_FALSE(Visible(s, "N27"));
    EXPECT_FALSE(Visible(s, "CompPYCurves2"));
    EXPECT_FALSE(Visible(s, "PileAxialLoadvsTopMomentY"));
    // Disabled although Results3D sets ShowOutput; ShowBend is the flag that opens it, as the end
    // of this test shows.
    EXPECT_FALSE(Enabled(s, "CompMC1"));
    in.ShowPush = true;
    in.KLP = 1;
    in.KTM = 1;
    in.ShowInter = true;
    in.GraphsWithData = {"PCMRX", "PYPlot1"};
    s = GraphsMenuStates(in);
    EXPECT_TRUE(Visible(s, "PileCapTorqueRotation"));
    EXPECT_TRUE(Enabled(s, "PileCapTorqueRotation"));
    EXPECT_TRUE(Visible(s, "N29"));
    EXPECT_TRUE(Visible(s, "CompPYCurves2"));
    EXPECT_TRUE(Enabled(s, "CompPYCurves2"));
    EXPECT_TRUE(Visible(s, "CompTR2"));
    EXPECT_TRUE(Visible(s, "PileAxialLoadvsTopMomentY"));
    // ShowInter is on, yet this item stays hidden: in 3-D mode its Y variant is the one that
    // shows.
    EXPECT_FALSE(Visible(s, "PileAxialLoadvsTopMoment"));
    // Moment curvature needs only the bending report, not a solved case.
    TGraphsMenuInput bend;
    bend.ShowBend = true;
    EXPECT_TRUE(Enabled(GraphsMenuStates(bend), "CompMC1"));
    // The bending report alone does not open the export, but ShowGener does below, still without
    // ShowOutput.
    EXPECT_FALSE(Enabled(GraphsMenuStates(bend), "ExportGraphstoExcel1"));
    bend.ShowGener = true;
    EXPECT_TRUE(Enabled(GraphsMenuStates(bend), "ExportGraphstoExcel1"));
}

} // namespace
