// What the section-cut and node results windows show, without a window:
// the value along the cut, the chart's texts and formats, the cut being
// typed, and the node fields and positions.

#include "view3d/SectionCutPlot.h"
#include "support/GridCapMesh.h"
#include "view3d/NodeResultFields.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Stations 2.5 apart with the values 1 to 5; station k lies in no plate
// where holes say so.
struct TStations {
    std::vector<double> Dist{0.0, 2.5, 5.0, 7.5, 10.0};
    // A negative plate number marks a station that lies in no plate.
    std::vector<int> Elem{0, 0, 1, 1, 2};
    std::vector<double> Values{1.0, 2.0, 3.0, 4.0, 5.0};
};

} // namespace

TEST(SectionCutValueAt, InterpolatesBetweenStationsInPlates) {
    const TStations st;
    struct TCase {
        double S;
        std::optional<double> Value;
    } cases[] = {{3.75, 2.5}, {0.0, 1.0},           {10.0, 5.0},
                 {5.0, 3.0},  {-1.0, std::nullopt}, {10.5, std::nullopt}};
    for (const TCase& c : cases)
        EXPECT_EQ(SectionCutValueAt(st.Dist, st.Elem, st.Values, c.S), c.Value) << c.S;
}

TEST(SectionCutValueAt, AStationOffThePlatesGivesWayToItsNeighbour) {
    TStations st;
    // Stations 0, 2 and 3 become holes. At 1.0 and 3.0 just one neighbour, station 1, is in a
    // plate, so its value 2.0 is taken unchanged. At 6.0 both neighbours are holes and there is no
    // value. Exactly on station 0 there is none either, although station 1 is in a plate.
    st.Elem = {-1, 0, -1, -1, 2};
    EXPECT_EQ(SectionCutValueAt(st.Dist, st.Elem, st.Values, 0.0), std::nullopt);
    EXPECT_EQ(SectionCutValueAt(st.Dist, st.Elem, st.Values, 1.0), 2.0);
    EXPECT_EQ(SectionCutValueAt(st.Dist, st.Elem, st.Values, 3.0), 2.0);
    EXPECT_EQ(SectionCutValueAt(st.Dist, st.Elem, st.Values, 6.0), std::nullopt);
    EXPECT_EQ(SectionCutValueAt({}, {}, {}, 0.0), std::nullopt);
    // A cut of length 0: every station at 0.
    EXPECT_EQ(SectionCutValueAt({0.0, 0.0}, {0, 0}, {7.0, 7.0}, 0.0), 7.0);
}

// Both limits belong to the exponent format: 1000000 and 0.000001 use it, while 999999.5 and
// 0.00001 still get the plain one. Zero takes the exponent format too. The largest value is a
// magnitude, so -3 counts as 3.
TEST(SectionCutChart, TheValueAxisFormatFollowsTheLargestValue) {
    struct TCase {
        double Largest;
        std::string_view Format;
    } cases[] = {{2000000.0, "#.00 E+0"}, {1000000.0, "#.00 E+0"}, {999999.5, "#,##0.######"},
                 {0.000001, "#.00 E+0"},  {0.0, "#.00 E+0"},       {0.00001, "#,##0.######"}};
    for (const TCase& c : cases)
        EXPECT_EQ(SectionCutAxisFormat(c.Largest), c.Format) << c.Largest;
    // Only stations in plates count.
    EXPECT_EQ(SectionCutLargestValue({0, -1, 0}, {-3.0, 900.0, 2.0}), 3.0);
}

TEST(SectionCutChart, TheTitlesNameTheQuantityAndItsUnits) {
    // The first number picks the result type and the second the component within it; the units
    // only change the text in brackets.
    EXPECT_EQ(SectionCutValueTitle(2, 0, TResultUnits::SI), "Moment yy (kN-m/m)");
    EXPECT_EQ(SectionCutValueTitle(0, 0, TResultUnits::Pounds), "Displacement X (in)");
    EXPECT_EQ(SectionCutValueTitle(1, 3, TResultUnits::Kips), "Moment X (kips-in)");
    EXPECT_EQ(SectionCutValueTitle(3, 5, TResultUnits::Pounds), "Sigma yz Bottom (psi)");
    EXPECT_EQ(SectionCutDistanceTitle(true), "S Location along cut line (m)");
    EXPECT_EQ(SectionCutDistanceTitle(false), "S Location along cut line (ft)");
    ASSERT_EQ(SectionCutLineColours().size(), 16u);
    EXPECT_EQ(std::string(SectionCutLineColours()[6].Name), "Teal");
    EXPECT_EQ(SectionCutLineRgb(6), 0x008080u);
    // Index 16 is one past the last of the 16 colours and falls back to black.
    EXPECT_EQ(SectionCutLineRgb(16), 0x000000u);
}

TEST(SectionCutChart, TheSliderMapsOntoTheCut) {
    // 3.75 of 10 is 37.5 percent, which rounds up to 38. A cut of length 0 puts the slider at 0,
    // so no division by the length may take place there.
    EXPECT_EQ(SectionCutSlider(3.75, 10.0), 38);
    EXPECT_EQ(SectionCutSlider(10.0, 10.0), 100);
    EXPECT_EQ(SectionCutSlider(5.0, 0.0), 0);
    EXPECT_DOUBLE_EQ(SectionCutPosition(50, 10.0), 5.0);
    EXPECT_DOUBLE_EQ(SectionCutPosition(50, 0.0), 0.0);
}

TEST(SectionCutEdit, ApplyIsWantedWhileAnyTypedValueDiffers) {
    TSectionCutEdit edit;
    // The order is start Y, start Z, end Y, end Z, steps. Loading fills both the applied and the
    // pending values, so nothing differs at first.
    edit.Load({1.0, 2.0, 3.0, 4.0, 10});
    EXPECT_FALSE(edit.ApplyWanted());
    edit.SetStartY(1.5);
    EXPECT_TRUE(edit.ApplyWanted());
    edit.SetStartZ(2.5);
    edit.SetStartZ(2.0);
    // Start Z is back at its applied value but start Y is not. The answer has to come from
    // comparing all the values, not from the last one typed.
    EXPECT_TRUE(edit.ApplyWanted());
    edit.SetStartY(1.0);
    EXPECT_FALSE(edit.ApplyWanted());
    edit.SetEndY(7.0);
    edit.SetEndY(3.0);
    EXPECT_FALSE(edit.ApplyWanted());
    // A typed step count is rounded to the nearest whole number, so 12.4 becomes 12.
    ASSERT_TRUE(edit.SetSteps(12.4));
    EXPECT_EQ(edit.Pending().Ninc, 12);
    EXPECT_TRUE(edit.ApplyWanted());
    edit.Apply();
    EXPECT_FALSE(edit.ApplyWanted());
    EXPECT_EQ(edit.Applied().Ninc, 12);
}

TEST(SectionCutEdit, AStepCountBelowOneOrBeyondTheLimitIsRefused) {
    TSectionCutEdit edit;
    edit.Load({0.0, 0.0, 1.0, 1.0, 10});
    // The check follows rounding: 0.4 becomes 0 and is refused, while 0.5 below becomes 1 and
    // passes. 1e300 and NaN have to be caught before any conversion to int, which C++ leaves
    // undefined for them.
    for (const double typed : {0.0, 0.4, -3.0, 10000.6, 1e300, std::nan("")})
        EXPECT_FALSE(edit.SetSteps(typed)) << typed;
    // A refused entry leaves the pending count as it was.
    EXPECT_EQ(edit.Pending().Ninc, 10);
    EXPECT_FALSE(edit.ApplyWanted());
    EXPECT_TRUE(edit.SetSteps(0.5));
    EXPECT_EQ(edit.Pending().Ninc, 1);
}

TEST(NodeValueFields, CaptionsAndUnitsByTypeAndUnits) {
    const auto slab = NodeValueFields(2, TResultUnits::Pounds);
    const char* captions[] = {"Moment yy (lbs-in/ft)", "Moment zz (lbs-in/ft)",
                              "Moment yz (lbs-in/ft)", "Force Qxy (lbs/ft)",
                              "Force Qxz (lbs/ft)",    ""};
    // Type 2 has five values, so the sixth slot stays empty. Its units stand in the caption, which
    // is why the units string is empty throughout.
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(slab[k].Caption, captions[k]);
        EXPECT_EQ(slab[k].UnitsString, "");
    }
    EXPECT_EQ(NodeValueFields(2, TResultUnits::SI)[4].Caption, "Force Qxz (kN/m)");
    EXPECT_EQ(NodeValueFields(2, TResultUnits::Kips)[0].Caption, "Moment yy (kips-in/ft)");
    EXPECT_EQ(NodeValueCount(2), 5);
    EXPECT_EQ(NodeValueCount(3), 6);
    const auto kips = NodeValueFields(1, TResultUnits::Kips);
    // Here the units come as a separate string, with F1 for the force in kips and F in SI.
    EXPECT_EQ(kips[0].UnitsString, "F1");
    EXPECT_EQ(kips[5].UnitsString, "F1-L");
    EXPECT_EQ(NodeValueFields(1, TResultUnits::SI)[3].UnitsString, "F-L");
    const auto disp = NodeValueFields(0, TResultUnits::Pounds);
    EXPECT_EQ(disp[2].Caption, "Displacement Z");
    EXPECT_EQ(disp[2].UnitsString, "L");
    EXPECT_EQ(disp[3].UnitsString, "");
    EXPECT_EQ(NodeValueFields(3, TResultUnits::Kips)[5].UnitsString, "F1/L^2");
    // An unknown result type yields empty captions.
    EXPECT_EQ(NodeValueFields(7, TResultUnits::SI)[0].Caption, "");
}

TEST(NodePositions, TheSpinWalksTheNodesInMeshOrder) {
    TCapMesh mesh;
    BuildGridCapMesh(mesh, 2, 0, [](int a, int) {
        return std::array<double, 3>{0.0, double(a), 0.0};
    });
    // The typed number is looked up among these node numbers; the result is a position in the
    // list, counted from 0.
    mesh.NodeIndex = {10, 20, 30};
    EXPECT_EQ(SpunNodePosition(mesh, 20, true), 2);
    // The spin stops at the last and first node and does not wrap round.
    EXPECT_EQ(SpunNodePosition(mesh, 30, true), 2);
    EXPECT_EQ(SpunNodePosition(mesh, 10, false), 0);
    // A number that no node has leads to the first node in either direction; a mesh without nodes
    // gives -1.
    EXPECT_EQ(SpunNodePosition(mesh, 25, true), 0);
    EXPECT_EQ(SpunNodePosition(mesh, 25, false), 0);
    EXPECT_EQ(SpunNodePosition(TCapMesh{}, 1, true), -1);
    // The text counts from 1, so position -1 reads as 0 and position 2 as 3.
    EXPECT_EQ(NodePositionText(-1, 3), "(0/3)");
    EXPECT_EQ(NodePositionText(2, 3), "(3/3)");
    EXPECT_EQ(NodeCountText(0), "(0)");
}
