/*
 * Checks how entered counts, covers and force ranges become bar and strand coordinates, grid rows
 * and thrust lists, without opening or storing a section. The fixture's tests fill the dimensions,
 * Entries and Choices of one working copy, call an update method and read back its parallel lists,
 * which have to keep equal lengths. For the grids the order matters: a Set...BtnClick call sizes
 * the rows from the count, and the matching Update...Grid call then fills in the values. The table
 * of thrust cases needs no working copy and calls GenerateThrusts directly.
 */
#include "NonlinearSectionSupport.h"

#include "platform/Numbers.h"
#include "section/NonlinearSection.h"
#include "section/ThrustLists.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using E = TSectionEntry;

struct TPoint {
    double X, Y;
};

class Layouts : public TNonlinearSectionTest {
protected:
    std::vector<TPoint> Bars() const {
        std::vector<TPoint> points;
        for (std::size_t i = 0; i < S.coordxreinf.size(); ++i)
            points.push_back({S.coordxreinf[i], S.coordyreinf[i]});
        return points;
    }
    // A rectangular section with user-defined bars of diameter 1.
    void Rectangle(double width, double height, double cover) {
        // Leaves the layout and the number of bars to the caller. The area pi / 4 stands for a
        // diameter of 1, so a bar's centre lies cover + 0.5 inside the edge.
        S.isection = nkRectangularConcrete;
        S.widthd = width;
        S.heightd = height;
        S.Entries[E::CoverReinfEdt] = cover;
        S.Choices.DiamReinfCombo = 0;
        S.Entries[E::AreaReinfEdt] = 3.141592653589793 / 4;
    }
    TNonlinearSection S;
};

TEST_F(Layouts, CircularBarsStartOnTheFirstAxisAndRunCounterClockwise) {
    S.isection = nkRoundConcrete;
    S.diameter = 24;
    S.Choices.DiamReinfCombo = 6; // #8, diameter 1
    S.Entries[E::CoverReinfEdt] = 1.5;
    S.Entries[E::NumberReinfEdt] = 4;
    // The bar centres lie on a radius of 24 / 2 - 1.5 - 0.5 = 10, and four bars are 90 degrees
    // apart.
    S.UpdateReinfCoords();
    const std::vector<TPoint> bars = Bars();
    ASSERT_EQ(bars.size(), 4u);
    const TPoint expected[] = {{10, 0}, {0, 10}, {-10, 0}, {0, -10}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(bars[i].X, expected[i].X) << i;
        EXPECT_DOUBLE_EQ(bars[i].Y, expected[i].Y) << i;
    }
    // The coordinates that are nearly 0 are exactly 0.
    EXPECT_EQ(S.coordxreinf[1], 0.0);
    // In floating point 10 * sin(180 degrees) comes out near 1e-15, which this exact comparison
    // would refuse, so the update has to replace such remainders by 0.
    EXPECT_EQ(S.coordyreinf[2], 0.0);
    EXPECT_EQ(S.indexreinf, std::vector<int>(4, 6));
    EXPECT_EQ(S.areabreinf, std::vector<double>(4, 0.79));
    EXPECT_EQ(S.diambreinf, std::vector<double>(4, 1.0));
}

TEST_F(Layouts, CircularBarsOfARectangleUseTheSmallerSide) {
    Rectangle(30, 22, 0.5);
    S.Entries[E::NumberReinfEdt] = 6;
    S.UpdateReinfCoords();
    ASSERT_EQ(S.coordxreinf.size(), 6u);
    EXPECT_DOUBLE_EQ(S.coordxreinf[0], 10); // (22 - 1 - 1) / 2
    EXPECT_DOUBLE_EQ(std::hypot(S.coordxreinf[2], S.coordyreinf[2]), 10);
}

TEST_F(Layouts, RectangularBarsLieOnThePerimeterRowByRow) {
    Rectangle(20, 29, 2);
    S.Choices.ReinfLayout = blRectangular;
    S.Entries[E::NumberReinfXEdt] = 3;
    S.Entries[E::NumberReinfYEdt] = 4;
    EXPECT_EQ(S.GetNReinf(), 10);
    S.UpdateReinfCoords();
    const std::vector<TPoint> bars = Bars();
    ASSERT_EQ(bars.size(), 10u);
    // The outermost centres are at 20 / 2 - 2 - 0.5 = 7.5 and 29 / 2 - 2 - 0.5 = 12. Four rows
    // over 24 are 8 apart. The list runs from the bottom row up and from left to right, and the
    // inner rows hold just their two end bars.
    const TPoint expected[] = {{-7.5, -12}, {0, -12}, {7.5, -12}, {-7.5, -4}, {7.5, -4},
                               {-7.5, 4},   {7.5, 4}, {-7.5, 12}, {0, 12},    {7.5, 12}};
    for (int i = 0; i < 10; ++i) {
        EXPECT_DOUBLE_EQ(bars[i].X, expected[i].X) << i;
        EXPECT_DOUBLE_EQ(bars[i].Y, expected[i].Y) << i;
    }
    // "Number Bars" follows the layout.
    S.SetNReinf();
    EXPECT_EQ(S.Entries[E::NumberReinfEdt], 10);
}

TEST_F(Layouts, RectangularCountsOfOneOrNoneRow) {
    Rectangle(20, 29, 2);
    S.Choices.ReinfLayout = blRectangular;
    struct TCase {
        double X, Y;
        int Count;
    };
    // The fractional case shows the rounding: 2.5 becomes 2, and 2 by 4 gives 8 bars, where 3
    // would give 10. The count and the coordinate lists must agree in each case.
    const TCase cases[] = {{3, 4, 10}, {1, 4, 4}, {0, 5, 0}, {4, 1, 4}, {2, 2, 4}, {2.5, 4, 8}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.X) + " by " + std::to_string(c.Y));
        S.Entries[E::NumberReinfXEdt] = c.X;
        S.Entries[E::NumberReinfYEdt] = c.Y;
        EXPECT_EQ(S.GetNReinf(), c.Count);
        S.UpdateReinfCoords();
        EXPECT_EQ(S.coordxreinf.size(), std::size_t(c.Count));
    }
    // A single column: every bar at x = 0.
    S.Entries[E::NumberReinfXEdt] = 1;
    S.Entries[E::NumberReinfYEdt] = 4;
    S.UpdateReinfCoords();
    for (double x : S.coordxreinf)
        EXPECT_EQ(x, 0.0);
    EXPECT_DOUBLE_EQ(S.coordyreinf[0], -12);
}

TEST_F(Layouts, RectangularBarsOfARoundSectionFillTheInscribedSquare) {
    S.isection = nkRoundConcrete;
    S.diameter = 25;
    S.Entries[E::AreaReinfEdt] = 3.141592653589793 / 4;
    S.Entries[E::CoverReinfEdt] = 2;
    S.Choices.ReinfLayout = blRectangular;
    S.Entries[E::NumberReinfXEdt] = 2;
    S.Entries[E::NumberReinfYEdt] = 2;
    S.UpdateReinfCoords();
    // The circle through the bar centres has the diameter 25 - 2 * 2 - 1 = 20. The square inside
    // it has the side 20 / sqrt(2), and half of that is 20 * sqrt(2) / 4, about 7.07.
    const double half = 20 * std::sqrt(2.0) / 4;
    EXPECT_DOUBLE_EQ(S.coordxreinf[0], -half);
    EXPECT_DOUBLE_EQ(S.coordyreinf[3], half);
}

TEST_F(Layouts, SquareStrandLayout) {
    S.isection = nkSquarePrestressed;
    S.widthd = S.heightd = 14;
    S.Choices.StrandTypeCombo = 2;
    S.Choices.DiamStrandCombo = 4; // 1/2" 7-wire
    S.Entries[E::CoverStrandEdt] = 2.25;
    S.Choices.StrandLayout = blRectangular;
    // One strand a side means a single strand in the centre, so the cover plays no part in its
    // position.
    S.Entries[E::NumberStrandSideEdt] = 1;
    EXPECT_EQ(S.GetNStrand(), 1);
    S.UpdateStrandCoords();
    ASSERT_EQ(S.coordxstrand.size(), 1u);
    EXPECT_EQ(S.coordxstrand[0], 0.0);
    EXPECT_EQ(S.coordystrand[0], 0.0);
    S.Entries[E::NumberStrandSideEdt] = 3;
    EXPECT_EQ(S.GetNStrand(), 8);
    S.UpdateStrandCoords();
    ASSERT_EQ(S.coordxstrand.size(), 8u);
    EXPECT_DOUBLE_EQ(S.coordxstrand[0], -4.5); // (14 - 0.5 - 4.5) / 2
    EXPECT_EQ(S.areabstrand, std::vector<double>(8, 0.153));
    EXPECT_EQ(S.indexstrand, std::vector<int>(8, 4));
    S.Entries[E::NumberStrandSideEdt] = 5;
    EXPECT_EQ(S.GetNStrand(), 16);
    S.Entries[E::NumberStrandSideEdt] = 0;
    EXPECT_EQ(S.GetNStrand(), 0);
}

TEST_F(Layouts, HandPlacedBarsKeepTheirPositionsWhenTheCountChanges) {
    Rectangle(20, 29, 2);
    S.Entries[E::NumberReinfEdt] = 4;
    S.UpdateReinfCoords();
    // A copy, taken while the circular layout has given the four bars real positions. The manual
    // update then only resizes the lists: the first four entries stay and the two new ones are
    // filled with zeros.
    const std::vector<double> x = S.coordxreinf;
    S.Choices.ReinfLayout = blManual;
    S.Entries[E::NumberReinfEdt] = 6;
    S.UpdateReinfCoords();
    ASSERT_EQ(S.coordxreinf.size(), 6u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(S.coordxreinf[i], x[i]);
    for (int i = 4; i < 6; ++i) {
        EXPECT_EQ(S.coordxreinf[i], 0);
        EXPECT_EQ(S.coordyreinf[i], 0);
        EXPECT_EQ(S.areabreinf[i], 0);
        EXPECT_EQ(S.diambreinf[i], 0);
        EXPECT_EQ(S.indexreinf[i], 0);
    }
}

TEST_F(Layouts, CountsAreRoundedHalvesToEvenAndBounded) {
    EXPECT_EQ(RoundCount(2.5), 2);
    EXPECT_EQ(RoundCount(3.5), 4);
    EXPECT_EQ(RoundCount(-3), 0);
    EXPECT_EQ(RoundCount(std::nan("")), 0);
    // 1e12 does not fit a 32-bit int, so the bound has to be applied before the value is
    // converted.
    EXPECT_EQ(RoundCount(1e12), MaxLayoutCount);
}

TEST_F(Layouts, GridsShowNumberedPositionsAndTheSteelPercentage) {
    S.isection = nkRoundConcrete;
    S.diameter = 20;
    S.Choices.DiamReinfCombo = 7; // #9, 1 in^2
    S.Entries[E::CoverReinfEdt] = 1;
    S.Entries[E::NumberReinfEdt] = 4;
    // Sizes the grid to 4 bars plus the title row and numbers the rows. The coordinates still read
    // 0 until the two updates below have run.
    S.SetReinfBtnClick();
    ASSERT_EQ(S.ReinfGrid.RowCount(), 5);
    EXPECT_EQ(S.ReinfGrid.Cell(0, 4), "4");
    EXPECT_EQ(S.ReinfGrid.Cell(2, 4), "0");
    S.UpdateReinfCoords();
    S.UpdateReinfGrid();
    EXPECT_EQ(S.ReinfGrid.Cell(1, 1), FloatToTextGeneral(S.coordxreinf[0], 15));
    EXPECT_EQ(S.ReinfGrid.Cell(2, 1), "0");
    EXPECT_EQ(S.ReinfGrid.Cell(1, 2), "0");
    // Four bars of 1 in^2 on a circle of diameter 20 give 4 / (100 * pi) = 1.27 %.
    EXPECT_EQ(S.SteelPercentageText, "Percentage of Steel =1.27 %");
    // The circle's area with pi: 1.0013 in^2 on 10 in is 1.2749 %, not 1.2755 %.
    S.diameter = 10;
    S.areabreinf = {1.0013};
    EXPECT_EQ(S.PercentageOfSteel(), "Percentage of Steel =1.27 %");
    S.isection = nkRectangularConcrete;
    // A width of 0 makes the concrete area 0; the text then shows 0.00 instead of the result of a
    // division by zero.
    S.widthd = 0;
    EXPECT_EQ(S.PercentageOfSteel(), "Percentage of Steel =0.00 %");
}

TEST_F(Layouts, GridNumbersUseTheUsersDecimalSeparator) {
    const TNumberFormat previous = UserNumberFormat();
    // The format is shared by the whole program, so it is put back at the end. The checks in
    // between are EXPECTs, which carry on after a failure; a failing ASSERT would leave the test
    // before the format is restored.
    SetUserNumberFormat({',', ';'});
    Rectangle(20, 29, 2);
    S.Choices.ReinfLayout = blRectangular;
    S.Entries[E::NumberReinfXEdt] = 3;
    S.Entries[E::NumberReinfYEdt] = 4;
    S.Entries[E::NumberReinfEdt] = 0;
    S.SetReinfBtnClick();
    S.UpdateReinfCoords();
    S.UpdateReinfGrid();
    EXPECT_EQ(S.ReinfGrid.Cell(1, 1), "-7,5");
    // Ten bars of pi / 4 have 7.854 in^2, and 7.854 / (20 * 29) is 1.35 %.
    EXPECT_EQ(S.SteelPercentageText, "Percentage of Steel =1,35 %");
    SetUserNumberFormat(previous);
}

TEST_F(Layouts, NegativeCountsLeaveTheGridRows) {
    S.Entries[E::NumberStrandEdt] = 3;
    S.SetStrandBtnClick();
    // The 3 strands gave 4 rows with the title row, and the negative count changes nothing.
    S.Entries[E::NumberStrandEdt] = -1;
    S.SetStrandBtnClick();
    EXPECT_EQ(S.StrandGrid.RowCount(), 4);
}

// ---- Thrusts ----

TEST(ThrustLists, GeneratedListsEndAtTheirEnds) {
    struct TCase {
        const char* Name;
        int N;
        double C, T;
        bool Capacity, Zero;
        std::vector<double> Expected;
    };
    // Capacities are drawn in by 1 % of their distance: 1200 gives 12, so -200 becomes -188 and
    // 1000 becomes 988. With a zero between the ends, the 6 steps of 7 values are split into 2 of
    // 100 below and 4 of 125 above. With both ends on one side, the zero takes one value and the
    // others span the ends.
    const TCase cases[] = {
        {"capacity, 1 % inward", 3, 1000, -200, true, false, {-188, 400, 988}},
        {"max and min", 4, 300, -300, false, false, {-300, -100, 100, 300}},
        {"zero between the ends", 7, 500, -200, false, true, {-200, -100, 0, 125, 250, 375, 500}},
        {"both ends in compression", 6, 500, 100, false, true, {0, 100, 200, 300, 400, 500}},
        {"both ends in tension",
         5,
         -100,
         -500,
         false,
         true,
         {-500, -1100.0 / 3, -700.0 / 3, -100, 0}},
        {"ends the wrong way round", 3, -200, 400, false, true, {-200, 0, 400}},
        {"too few values", 1, 10, -10, false, false, {-10, 10}},
        {"equal ends", 5, 50, 50, false, false, {50}},
        {"both ends 0 with zero", 5, 0, 0, false, true, {0}},
        {"equal capacities", 4, 7, 7, true, true, {7}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<double> list = GenerateThrusts(c.N, c.C, c.T, c.Capacity, c.Zero);
        ASSERT_EQ(list.size(), c.Expected.size());
        for (std::size_t i = 0; i < list.size(); ++i)
            EXPECT_NEAR(list[i], c.Expected[i], 1e-9) << i;
    }
}

TEST_F(Layouts, ThrustCountIsRaisedToTheLeastOfTheMode) {
    S.Choices.ThrustMode = tmMaxMin;
    S.Choices.ThrustZeroValueBtn = true;
    S.Entries[E::NumberThrustEdt] = 2;
    S.Entries[E::CompressionEdt] = 100;
    S.Entries[E::TensionEdt] = -100;
    // Two ends and a zero need three values, so the entered 2 is raised and written back to the
    // entry. The update also resizes the lists that run parallel to the thrusts.
    S.UpdateThrustValues();
    EXPECT_EQ(S.Entries[E::NumberThrustEdt], 3);
    EXPECT_EQ(S.thrusts, (std::vector<double>{-100, 0, 100}));
    EXPECT_EQ(S.moments.size(), 3u);
    EXPECT_EQ(S.maxcomp.size(), 3u);
    EXPECT_EQ(S.kodethrust.size(), 3u);
    S.SetThrustBtnClick();
    S.UpdateThrustGrid();
    ASSERT_EQ(S.ThrustGrid.RowCount(), 4);
    EXPECT_EQ(S.ThrustGrid.Cell(1, 1), "-100");
    EXPECT_EQ(S.ThrustGrid.Cell(0, 3), "3");
}

TEST_F(Layouts, ManualThrustsAreKeptAndResized) {
    S.Choices.ThrustMode = tmManual;
    S.thrusts = {5, 6, 7};
    S.Entries[E::NumberThrustEdt] = 1;
    S.UpdateThrustValues();
    EXPECT_EQ(S.thrusts, std::vector<double>{5});
    // Shrinking to one value drops 6 and 7 for good: growing again appends a 0, not the old 6.
    S.Entries[E::NumberThrustEdt] = 2;
    S.UpdateThrustValues();
    EXPECT_EQ(S.thrusts, (std::vector<double>{5, 0}));
    EXPECT_EQ(S.moments.size(), 2u);
}

TEST_F(Layouts, EqualThrustEndsGiveOneThrust) {
    S.Choices.ThrustMode = tmMaxMin;
    S.Entries[E::NumberThrustEdt] = 4;
    S.Entries[E::CompressionEdt] = 250;
    S.Entries[E::TensionEdt] = 250;
    // The count entry is corrected downwards too, from 4 to the one thrust that is left.
    S.UpdateThrustValues();
    EXPECT_EQ(S.thrusts, std::vector<double>{250});
    EXPECT_EQ(S.Entries[E::NumberThrustEdt], 1);
}

} // namespace
