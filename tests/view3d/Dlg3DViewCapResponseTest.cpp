// The pile-head response: the value behind each quantity, the extremes over
// the piles of the filter with their labels, and the bars, cap and labels of
// the response scene.

#include "ResultSceneFixture.h"

#include "view3d/CapResponseQuantities.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using TColour = TGeometryGlWindow::TColour;

constexpr TColour kDarkBlue{0.0, 0.0, 0.75, 1.0};
constexpr TColour kDarkRed{0.75, 0.0, 0.0, 1.0};
constexpr TColour kGreen{0.0, 1.0, 0.0, 1.0};

class Dlg3DViewCapResponseTest : public TResultSceneFixture {
protected:
    void SetUp() override {
        TResultSceneFixture::SetUp();
        GL.MakeContext();
        for (TGridTable* t : HeadTables())
            t->SetRowCount(kPiles);
        View().ShowCapResponse = true;
        View().CapBoxThickness = 24.0;
    }
    void TearDown() override {
        // The tables outlive the test: back to their first rows of defaults.
        for (TGridTable* t : HeadTables()) {
            t->SetRowCount(0);
            t->SetRowCount(t->MinRows());
        }
        TResultSceneFixture::TearDown();
    }
    static std::vector<TGridTable*> HeadTables() {
        const TMainTables& t = MainTables();
        return {t.PileDispl, t.PileForces, t.PileDispGlobal, t.PIleForcesGlobal, t.RedFactors};
    }
    static void SetColumn(TGridTable& table, int column, const std::vector<double>& values) {
        for (std::size_t i = 0; i < values.size(); ++i)
            table.SetFloatValue(column, static_cast<int>(i), values[i]);
    }
    void Draw() {
        GL.ClearGeometry();
        GL.Calls.clear();
        View().DrawCapResponse();
    }
    // The signed length of each bar drawn, from the move to its middle: the
    // bars come first and the heads lie at X = 0.
    std::vector<double> BarLengths() const {
        std::vector<double> lengths;
        for (std::size_t k = 0; k < GL.Translations.size() && k < kPiles; ++k)
            lengths.push_back(2.0 * GL.Translations[k][0]);
        return lengths;
    }
    // The extent along Y of the faces drawn in a colour.
    double WidthOf(const TColour& colour) const {
        double lo = 1e300, hi = -1e300;
        for (const auto& shape : GL.Shapes)
            if (shape.Colour == colour)
                for (const auto& p : shape.Points) {
                    lo = std::min(lo, p[1]);
                    hi = std::max(hi, p[1]);
                }
        return hi - lo;
    }
    int ShapesIn(const TColour& colour) const {
        return static_cast<int>(std::count_if(GL.Shapes.begin(), GL.Shapes.end(),
                                              [&](const auto& s) { return s.Colour == colour; }));
    }
};

TEST_F(Dlg3DViewCapResponseTest, EachQuantityReadsItsHeadTableColumn) {
    const TMainTables& t = MainTables();
    SetColumn(*t.PileForces, 4, {3.0});
    SetColumn(*t.PileForces, 5, {4.0});
    SetColumn(*t.PIleForcesGlobal, 5, {-7.0});
    SetColumn(*t.PileDispl, 2, {0.125});
    SetColumn(*t.PileDispl, 5, {0.5});
    SetColumn(*t.RedFactors, 1, {0.8, 0.7, 0.6});
    const struct {
        int K2D3D, Index, Local;
        double Expected;
    } cases[] = {
        {3, 15, 0, 5.0},    // the resultant of the moments y and z
        {3, 12, 0, 4.0},    // moment z, local
        {3, 12, 1, -7.0},   // moment z, global
        {3, 3, 0, 0.125},   // lateral displacement z
        {3, 0, 0, 0.0},     // "None"
        {3, 16, 0, 0.0},    // beyond the list
        {3, 2, 2, 0.8},     // y-factor
        {3, 3, 2, 0.0},     // no third factor
        {3, 1, 3, 0.0},     // no such axes
        {2, 3, 0, 0.125},   // a 2-D rotation, where the results keep it
        {2, 6, 0, 0.0},     // a 2-D moment: the third force column
    };
    for (const auto& c : cases) {
        GroupData->K2D3D = c.K2D3D;
        EXPECT_DOUBLE_EQ(View().GetCapResponseValue(0, c.Index, c.Local), c.Expected)
            << c.K2D3D << " " << c.Index << " " << c.Local;
    }
    GroupData->K2D3D = 3;
    R.Status = 0;
    EXPECT_EQ(View().GetCapResponseValue(0, 15, 0), 0.0);
}

TEST_F(Dlg3DViewCapResponseTest, TheExtremesFollowTheFilterAndNameTheirPiles) {
    SetColumn(*MainTables().PileDispl, 0, {0.0, -0.5, -0.75});
    View().CapResponseSelected = 1;
    View().GetMaxCapResponse();
    EXPECT_EQ(View().GetCapResponseMaxLabels(), "Max: 0, Pile: 1");
    EXPECT_EQ(View().GetCapResponseMinLabels(), "Min: -0.75, Pile: 3");
    // The visible piles only.
    View().ShowValuesCapResponseOnlyView = 1;
    View().Selection.HiddenPileFlags[0] = 1;
    View().GetMaxCapResponse();
    EXPECT_EQ(View().GetCapResponseMaxLabels(), "Max: -0.5, Pile: 2");
    // The selected piles, of which there are none: no pile, no label.
    View().ShowValuesCapResponseOnlyView = 2;
    View().GetMaxCapResponse();
    EXPECT_EQ(View().pilemax, -1);
    EXPECT_EQ(View().pilemin, -1);
    EXPECT_EQ(View().GetCapResponseMaxLabels(), "");
    EXPECT_EQ(View().GetCapResponseMinLabels(), "");
    // Ties keep the lower row.
    SetColumn(*MainTables().PileDispl, 0, {0.25, 0.25, 0.25});
    View().ShowValuesCapResponseOnlyView = 0;
    View().GetMaxCapResponse();
    EXPECT_EQ(View().pilemax, 0);
    EXPECT_EQ(View().pilemin, 0);
}

TEST_F(Dlg3DViewCapResponseTest, TheExtremeBarIsTheLengthFactorTimesTheCapThickness) {
    View().ShowBarCapResponse = true;
    View().BarLenghtFactor = 2.0;
    View().BarWidthFactor = 0.2;
    View().CapResponseSelected = 1;
    const struct {
        std::vector<double> Values;
        std::vector<double> Lengths;
    } cases[] = {
        {{0.5, -0.25, 1.0}, {24.0, -12.0, 48.0}},
        // The largest value is 0: the others keep their lengths and width.
        {{0.0, -0.5, -0.75}, {0.0, -32.0, -48.0}},
    };
    for (const auto& c : cases) {
        SetColumn(*MainTables().PileDispl, 0, c.Values);
        Draw();
        const std::vector<double> lengths = BarLengths();
        ASSERT_GE(lengths.size(), c.Lengths.size());
        for (std::size_t i = 0; i < c.Lengths.size(); ++i)
            EXPECT_DOUBLE_EQ(lengths[i], c.Lengths[i]) << i;
        EXPECT_NEAR(WidthOf(kDarkRed), 4.8, 1e-12);
    }
    // The bars come first, then the orange outline and the translucent face.
    const auto orange = std::find_if(GL.Shapes.begin(), GL.Shapes.end(), [](const auto& s) {
        return s.Colour == TColour{1.0, 0.5, 0.0, 1.0};
    });
    ASSERT_NE(orange, GL.Shapes.end());
    EXPECT_TRUE(std::none_of(orange, GL.Shapes.end(),
                             [](const auto& s) { return s.Colour == kDarkRed; }));
    EXPECT_TRUE(std::any_of(orange, GL.Shapes.end(), [](const auto& s) {
        return s.Colour == TColour{0.5, 0.5, 0.5, 0.8};
    }));
    EXPECT_EQ(GL.Count("Enable 3042"), 1);  // blending, for the face only
    EXPECT_EQ(GL.Count("Disable 3042"), 1);
    EXPECT_EQ(GL.Count("PushMatrix"), GL.Count("PopMatrix"));
}

TEST_F(Dlg3DViewCapResponseTest, OnlyTheExtremesCarryValuesAndNumbers) {
    SetColumn(*MainTables().PileDispl, 0, {0.5, -0.25, 1.0});
    View().CapResponseSelected = 1;
    View().ShowValuesCapResponse = true;
    View().ShowValuesCapResponseMaximums = true;
    View().ShowPileNumbers = true;
    Draw();
    std::vector<std::string> expected{View().GetValueLabel(-0.25), "2", View().GetValueLabel(1.0),
                                      "3"};
    EXPECT_EQ(GL.Texts, expected);
    View().ShowValuesCapResponseMaximums = false;
    Draw();
    EXPECT_EQ(GL.Texts.size(), 6u);
    // Filter 2 with nothing selected: no bar, no value, no number.
    View().ShowValuesCapResponseMaximums = true;
    View().ShowValuesCapResponseOnlyView = 2;
    View().ShowBarCapResponse = true;
    Draw();
    EXPECT_TRUE(GL.Texts.empty());
    EXPECT_EQ(ShapesIn(kDarkBlue) + ShapesIn(kDarkRed), 0);
    EXPECT_EQ(ShapesIn(kGreen), 0);
}

TEST_F(Dlg3DViewCapResponseTest, WithoutResultsOrFactorsNoBarIsDrawn) {
    View().ShowBarCapResponse = true;
    SetColumn(*MainTables().PileDispl, 0, {0.5, -0.25, 1.0});
    View().CapResponseSelected = 1;
    Draw();
    EXPECT_EQ(ShapesIn(kDarkBlue) > 0 && ShapesIn(kDarkRed) > 0, true);
    R.Status = 0;
    Draw();
    EXPECT_EQ(ShapesIn(kDarkBlue) + ShapesIn(kDarkRed), 0);
    EXPECT_EQ(View().pilemax, -1);
    R.Status = 1;

    // Reduction factors: none while the results hold fewer rows than piles.
    View().LocalCapResponse = 2;
    MainTables().RedFactors->SetRowCount(0);
    EXPECT_FALSE(View().HasReductionFactors());
    Draw();
    EXPECT_EQ(ShapesIn(kDarkBlue) + ShapesIn(kDarkRed), 0);
    MainTables().RedFactors->SetRowCount(kPiles);
    SetColumn(*MainTables().RedFactors, 0, {0.5, 0.9, 0.7});
    ASSERT_TRUE(View().HasReductionFactors());
    Draw();
    const std::vector<double> lengths = BarLengths();
    ASSERT_GE(lengths.size(), 3u);
    EXPECT_DOUBLE_EQ(lengths[1], 48.0);
    EXPECT_LT(lengths[0], lengths[2]);
    EXPECT_LT(lengths[2], lengths[1]);
}

TEST(CapResponseQuantities, TheListsAndUnitsFollowTheModel) {
    EXPECT_EQ(CapResponseItems(false, 0).size(), 16u);
    EXPECT_EQ(CapResponseItems(true, 1).size(), 7u);
    EXPECT_EQ(CapResponseItems(true, 2), (std::vector<std::string>{"None", "P-Factor", "Y-factor"}));
    const struct {
        bool TwoD;
        int Local, Index;
        TResultUnits Units;
        const char* Expected;
    } cases[] = {
        {false, 0, 13, TResultUnits::Pounds, "* in *"},
        {false, 1, 13, TResultUnits::SI, "* m *"},
        {false, 0, 5, TResultUnits::SI, "* rad *"},
        {false, 0, 14, TResultUnits::Kips, "* kips *"},
        {false, 0, 15, TResultUnits::Pounds, "* lbs-in *"},
        {false, 0, 10, TResultUnits::SI, "* kN-m *"},
        {true, 0, 3, TResultUnits::Pounds, "* rad *"},
        {true, 0, 6, TResultUnits::Kips, "* kips-in *"},
        {true, 0, 5, TResultUnits::SI, "* kN *"},
        {true, 0, 0, TResultUnits::Pounds, ""},
        {true, 0, 7, TResultUnits::Pounds, ""},
        {false, 2, 1, TResultUnits::Pounds, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CapResponseUnits(c.TwoD, c.Local, c.Index, c.Units), c.Expected)
            << c.TwoD << " " << c.Local << " " << c.Index;
}

} // namespace
