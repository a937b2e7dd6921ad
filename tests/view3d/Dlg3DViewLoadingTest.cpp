// The loads of the current case or combination in the 3D view: at the pile
// cap and along the piles.

#include "ViewFixture.h"

#include "loading/CaseLoadTables.h"
#include "model/ModelTables.h"
#include "support/TestSceneResults.h"
#include "support/TopViewModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

// One concentrated load: Fx, Fy, Mz, Fz, My, Mx, then Coord X, Y, Z.
using TConcLoad = std::array<double, 9>;

// Loads[r][c] goes to row r, column c, so the order of TConcLoad has to stay the column order of
// the case's table. Case counts from 1, as it does in SetSpecifiedRecord.
void SetConcLoads(int Case, const std::vector<TConcLoad>& loads) {
    TGridTable& t = CaseTable(Case, CaseCol::ConcLoadNumber, CaseCol::ConcLoads,
                              static_cast<int>(loads.size()));
    for (int row = 0; row < static_cast<int>(loads.size()); ++row)
        for (int column = 0; column < 9; ++column)
            t.SetFloatValue(column, row, loads[row][column]);
}

// A record of six switches, six (displacement, force) pairs and the point.
void SetSpecifiedRecord(int Case, const std::array<int, 6>& kinds,
                        const std::array<std::array<double, 2>, 6>& values) {
    TGridTable& cases = *MainTables().LoadCases;
    // The table only grows here: with three rows and Case 1 it keeps three, so the records of
    // later cases survive. The row has to exist before the next lines write to Case - 1.
    cases.SetRowCount(std::max(cases.RowCount(), Case));
    cases.SetIntValue(CaseCol::SpecifiedDisp, Case - 1, 1);
    TGridTable& record = *cases.GetDataValue(CaseCol::DispLoads, Case - 1);
    record.SetRowCount(1);
    for (int c = 0; c < 6; ++c) {
        record.SetIntValue(DispLoadCol::Kinds + c, 0, kinds[c]);
        // The pairs lie interleaved, displacement first: for c = 1 (Y) the displacement goes to
        // Values + 2 and the force to Values + 3. The switches lie in six columns side by side.
        record.SetFloatValue(DispLoadCol::Values + 2 * c, 0, values[c][0]);
        record.SetFloatValue(DispLoadCol::Values + 2 * c + 1, 0, values[c][1]);
    }
}

class Loading : public TViewFixture {
protected:
    void SetUp() override {
        TViewFixture::SetUp();
        GL.MakeContext();
        GroupData->K2D3D = 3;
        GroupData->NLCASES = 3;
        GroupData->NLCOMBS = 1;
        MainTables().LoadCases->SetRowCount(3);
        MainTables().LoadComb->SetRowCount(0);
        View().CapBoxLength = View().CapBoxWidth = 120.0;
        View().ShowLoading = true;
        // The first number chooses the kind, 1 for a case and 2 for a combination; the second is
        // the case and the third the combination. The tests start from case 1, and those that need
        // a combination set {2, 0, n}.
        R.Loads = {1, 1, 0};
        GL.ClearGeometry();
    }
    // The tables are reached through MainTables() and not owned by the fixture, so rows left here
    // would show up in later tests.
    void TearDown() override {
        MainTables().LoadCases->SetRowCount(0);
        MainTables().LoadComb->SetRowCount(0);
        MainTables().DistLoadCasesDataSet->SetRowCount(0);
        TViewFixture::TearDown();
    }
    // The colours the drawn shapes were begun in.
    int ShapesIn(const TGeometryGlWindow::TColour& colour) const {
        return static_cast<int>(std::count_if(GL.Shapes.begin(), GL.Shapes.end(),
                                              [&](const auto& s) { return s.Colour == colour; }));
    }
    TTestSceneResults R;
};

TEST_F(Loading, NothingWithoutTheSwitch) {
    // Both sources of load are filled and the concentrated loads are switched on, which leaves
    // ShowLoading as the one reason for an empty drawing.
    SetConcLoads(1, {{10, 0, 0, 0, 0, 0, 0, 0, 0}});
    GroupData->FV1 = 5.0;
    View().ShowConcLoading = true;
    View().ShowLoading = false;
    View().DrawLoading();
    EXPECT_TRUE(GL.Shapes.empty());
}

TEST_F(Loading, EquivalentLoadAtTheOriginOnly) {
    View().shadeloading = false;
    // The 10 at (5, 5, 5) is larger than any force set below. Had this row been drawn, FMax would
    // be 10 and not 8, and the translations would leave the X axis.
    SetConcLoads(1, {{10, 0, 0, 0, 0, 0, 5, 5, 5}});
    SetSpecifiedRecord(1, {0, 0, 0, 0, 0, 0}, {});
    GroupData->FV1 = 4.0;
    GroupData->FV4 = -8.0;
    GroupData->FV5 = 3.0;
    View().ShowConcLoading = true;
    View().DrawLoading();
    // The extremes are magnitudes: of 4 and -8 the larger is 8, and the single moment gives 3.
    EXPECT_EQ(View().FMax, 8.0);
    EXPECT_EQ(View().MMax, 3.0);
    // Every symbol at the origin: no translation but to it.
    for (const auto& t : GL.Translations)
        if (t[0] != 0.0 || t[1] != 0.0 || t[2] != 0.0) {
            // Only the arrows' own shifts along their axis.
            EXPECT_EQ(t[1], 0.0);
            EXPECT_EQ(t[2], 0.0);
        }
    // Fx, Fz and My: two wire arrows of five lines, one moment arc.
    EXPECT_EQ(std::count_if(GL.Shapes.begin(), GL.Shapes.end(),
                            [](const auto& s) { return s.Mode == GLC::LINE_STRIP; }),
              1);
}

TEST_F(Loading, ResultantsOfTwoLoadPoints) {
    // The first point has the forces 1, 2, 4 and the moments 3, 5, 6; the second has the force -1
    // and the moment 2. The expected extremes are the resultants of the first point alone, since
    // each point keeps its own. Added up, Fx would cancel and FMax would be the root of 20, not of
    // 21.
    SetConcLoads(1, {{1, 2, 3, 4, 5, 6, 0, 1, 0}, {-1, 0, 0, 0, 0, 2, 0, 0, 1}});
    View().ShowResultantLoading = true;
    View().shadeloading = false;
    View().DrawLoading();
    const TGeometryGlWindow::TColour magenta{1, 0, 1, 1};
    // Each arrow is five lines, each moment an arc and five lines.
    EXPECT_EQ(ShapesIn(magenta), 2 * 5 + 2 * 6);
    EXPECT_NEAR(View().FMax, std::sqrt(1.0 + 4.0 + 16.0), 1e-12);
    EXPECT_NEAR(View().MMax, std::sqrt(9.0 + 25.0 + 36.0), 1e-12);
}

TEST_F(Loading, CombinationFactorsTheLoads) {
    SetConcLoads(1, {{10, 0, 0, 0, 0, 0, 0, 0, 0}});
    SetCombination(1, {{1, 2.0}});
    R.Loads = {2, 0, 1};
    View().ShowConcLoadingValues = true;
    View().DrawLoading();
    ASSERT_EQ(GL.Texts.size(), 1u);
    // The load of 10 times the factor 2.0. FMax below is factored too, and the five zero
    // components get no text.
    EXPECT_EQ(GL.Texts[0], "20.000");
    EXPECT_EQ(View().FMax, 20.0);
}

TEST_F(Loading, CombinationOfAMissingCaseDrawsNothing) {
    SetConcLoads(1, {{10, 0, 0, 0, 0, 0, 0, 0, 0}});
    // Case 9 lies beyond the three cases and case 0 before the first, so neither pair contributes
    // a load.
    SetCombination(1, {{9, 1.0}, {0, 1.0}});
    R.Loads = {2, 0, 1};
    View().DrawLoading();
    EXPECT_TRUE(GL.Shapes.empty());
    R.Loads = {2, 0, 2}; // no such combination
    View().DrawLoading();
    R.Loads = {1, 4, 0}; // no such case
    View().DrawLoading();
    // Nothing clears the shapes between the draws, so this one check covers both the missing
    // combination and the missing case.
    EXPECT_TRUE(GL.Shapes.empty());
}

TEST_F(Loading, CountZeroHidesTheTableRows) {
    SetConcLoads(1, {{10, 0, 0, 0, 0, 0, 0, 0, 0}});
    // The row with the load of 10 stays in the table; the count alone decides that it is not
    // drawn.
    MainTables().LoadCases->SetIntValue(CaseCol::ConcLoadNumber, 0, 0);
    View().DrawLoading();
    EXPECT_TRUE(GL.Shapes.empty());
}

TEST_F(Loading, SpecifiedRecordBySwitches) {
    View().shadeloading = false;
    // X: a force of 0; everything else a displacement or rotation of 0
    // except Y, a force of 3.
    SetSpecifiedRecord(1, {1, 1, 0, 0, 0, 0}, {{{0.0, 0.0}, {0.0, 3.0}}});
    View().DrawLoading();
    const TGeometryGlWindow::TColour blue{0, 0, 1, 1}, darkBlue{0, 0, 0.8, 1};
    EXPECT_EQ(ShapesIn(blue), 0) << "X: a zero force";
    EXPECT_EQ(ShapesIn({0, 1, 0, 1}), 5) << "Y: the force arrow";
    // Z displacement (dark red: 3 lines) and RZ rotation (dark red: arc, line).
    EXPECT_EQ(ShapesIn({0.8, 0, 0, 1}), 3 + 2);
    EXPECT_EQ(ShapesIn(darkBlue), 2) << "RX rotation";
    EXPECT_EQ(View().FMax, 3.0);
}

// One pile of total length 10 with local y loads of q at depths 0, 5, 10.
class DistLoading : public TViewFixture {
protected:
    void SetUp() override {
        TViewFixture::SetUp();
        GL.MakeContext();
        SetSectionDiameters({24.0});
        SetPileTypeSections({1});
        MainTables().PileType->SetFloatValue(2, 0, 10.0);
        SetPiles3D({{0.0, 0.0}});
        MainTables().Pile3Dxyzt->SetFloatValue(4, 0, 90.0);
        View().ShowDistLoading = true;
        View().ShowDistLoadingValues = true;
    }
    void TearDown() override {
        MainTables().DistLoadCasesDataSet->SetRowCount(0);
        TViewFixture::TearDown();
    }
    void SetLoads(double q) {
        TGridTable& set = *MainTables().DistLoadCasesDataSet;
        set.SetRowCount(1);
        // Column 1 flags the pile as loaded; without it no diagram is drawn. The nested table in
        // column 0 holds a depth and a load in each row.
        set.SetIntValue(1, 0, 1);
        set.SetIntValue(2, 0, 0);
        TGridTable& st = *set.GetDataValue(0, 0);
        st.SetRowCount(3);
        for (int j = 0; j < 3; ++j) {
            st.SetFloatValue(0, j, 5.0 * j);
            st.SetFloatValue(1, j, q);
        }
    }
    std::vector<TGeometryGlWindow::TShape> Strips() const {
        std::vector<TGeometryGlWindow::TShape> out;
        for (const auto& s : GL.Shapes)
            if (s.Mode == GLC::LINE_STRIP)
                out.push_back(s);
        return out;
    }
};

TEST_F(DistLoading, DiagramStepsAndExtremes) {
    SetLoads(2.0);
    // Drawing writes the extremes into the same table, so the change marks left by the setup have
    // to go first for Changed() below to speak of the drawing alone.
    ClearTablesChanged();
    View().DrawDistLoad();
    const auto strips = Strips();
    // The count is one more than ten steps over the length of 10. The pile of zero length likewise
    // gives one more than its two pairs of depths.
    ASSERT_EQ(strips.size(), 11u);
    for (const auto& s : strips)
        EXPECT_EQ(s.Points.size(), 3u);
    const TGridTable& set = *MainTables().DistLoadCasesDataSet;
    EXPECT_EQ(set.GetFloatValue(3, 0), 2.0);
    EXPECT_EQ(set.GetFloatValue(7, 0), 0.0);
    EXPECT_FALSE(set.Changed()) << "the extremes are no change of the model";
    ASSERT_EQ(GL.Texts.size(), 1u);
    EXPECT_EQ(GL.Texts[0], "2.000");
}

TEST_F(DistLoading, NegativeLoadsLieOnThePositiveSideInBothScalings) {
    SetLoads(-2.0);
    const double b = View().GetMaxDiam();
    // With a diameter of 0 the expected offset 2 * b would be 0 as well, and the comparison would
    // prove nothing.
    ASSERT_GT(b, 0.0);
    for (int scale : {0, 1}) {
        View().ShowDistLoadingScale = scale;
        // Shapes pile up from draw to draw, so without this the second pass would also check the
        // strips of the first scaling.
        GL.ClearGeometry();
        View().DrawDistLoad();
        const auto strips = Strips();
        ASSERT_FALSE(strips.empty());
        for (const auto& s : strips)
            EXPECT_NEAR(s.Points[0][1], 2.0 * b, 1e-9) << scale;
    }
}

TEST_F(DistLoading, ZeroLengthPileStepsOncePerPair) {
    SetLoads(2.0);
    // Only the pile is shortened; the loads keep their depths 0, 5 and 10. The stepping must still
    // come to an end when the length gives it no step.
    MainTables().PileType->SetFloatValue(2, 0, 0.0);
    View().DrawDistLoad();
    EXPECT_EQ(Strips().size(), 3u);
}

TEST_F(DistLoading, UnflaggedPileHasNoDiagramAndZeroExtremes) {
    SetLoads(2.0);
    TGridTable& set = *MainTables().DistLoadCasesDataSet;
    set.SetIntValue(1, 0, 0);
    // The 7s stand for extremes of an earlier drawing. Zeros afterwards show that an unflagged
    // pile has its columns 3 to 10 reset and not merely skipped.
    for (int c = 3; c <= 10; ++c)
        set.SetFloatValue(c, 0, 7.0);
    View().DrawDistLoad();
    EXPECT_TRUE(Strips().empty());
    for (int c = 3; c <= 10; ++c)
        EXPECT_EQ(set.GetFloatValue(c, 0), 0.0) << c;
}

} // namespace
