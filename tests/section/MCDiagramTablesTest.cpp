/*
 * Writes section data and results into the model's tables and checks the charts TMCDiagrams builds
 * from them: moment, curvature and stiffness lines, thrust against moment, and stress against
 * strain. The fixture's helpers fill the sections table and the result tables with their nested
 * curves; AssignSection(axis, range) or AssignStressStrain then reads them and refills the charts
 * in D. Units and symmetry come from the shared GroupData and from fields of D. Tables, options
 * and units must therefore be set before the assign call, and a later change shows only after
 * another one.
 */
#include "model/GrpData.h"
#include "section/AxisLabelFormat.h"
#include "section/MCDiagrams.h"
#include "section/MCEngine.h"
#include "section/NonlinearSectionColumns.h"
#include "tables/MainTables.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

namespace SC = SectionColumn;

using TPoints = std::vector<TChartPoint>;

// One row of a stored curve, moment first. The moment-curvature chart swaps the two: a stored {25,
// 0.001} is drawn as X = 0.001, Y = 25.
struct TCurvePoint {
    double Moment, Curvature;
};

// The diagrams of the model's sections: elastic rows, user-EI rows and
// computed rows whose result tables the test fills.
class MCDiagramTables : public ::testing::Test {
protected:
    // GroupData is global, so it is created anew for each test; otherwise a KSYMEI or
    // UseKipsLoading set by one test would reach the next.
    void SetUp() override {
        GroupData = TGroupData::Create();
        Sections().SetRowCount(1);
        // With no rows in the result tables a nonlinear section counts as not computed until a
        // test fills them through Thrusts.
        for (TGridTable* t : {Tables().NonLinearEI2, Tables().NonLinearEI3,
                              Tables().NonLinearEI2_EP, Tables().NonLinearEI3_EP})
            t->SetRowCount(0);
        D.plotgener = true;
        // Section numbers start at 1, so this is row 0 of the sections table, the row that Elastic
        // and Nonlinear write.
        D.isection = 1;
    }
    void TearDown() override { GroupData.reset(); }

    static TMainTables& Tables() { return MainTables(); }
    static TGridTable& Sections() { return *MainTables().Sections; }
    // The nonlinear input of a section is a table nested in one cell of its row. The reference
    // points into the model, so writing through it changes the section itself.
    static TGridTable& Record(int row = 0) { return *Sections().GetDataValue(SC::Record, row); }

    void Elastic(double E, double Izz, double Iyy, double Mc, bool capacity) {
        Sections().SetIntValue(SC::Nonlinear, 0, 0);
        Sections().SetFloatValue(SC::Young, 0, E);
        Sections().SetFloatValue(SC::InertiaZZ, 0, Izz);
        Sections().SetFloatValue(SC::InertiaYY, 0, Iyy);
        Sections().SetFloatValue(SC::BendingMoment, 0, Mc);
        Sections().SetIntValue(SC::SpecMomentCapacity, 0, capacity ? 1 : 0);
    }

    // Sets only the input side of row 0. The results must be filled separately with Thrusts and
    // SetCurve, or the section draws nothing.
    void Nonlinear(int kind, bool elastoPlastic = false) {
        Sections().SetIntValue(SC::Nonlinear, 0, 1);
        Record().SetIntValue(NLCol::isection, 0, kind);
        Record().SetIntValue(NLCol::EquivElastoplastic, 0, elastoPlastic ? 1 : 0);
    }

    // Replaces the whole curve, since the row count is set to the number of points. An empty list
    // leaves a curve without rows, which stands for a thrust that has no curve.
    static void SetCurve(TGridTable& curve, const std::vector<TCurvePoint>& points) {
        curve.SetRowCount(int(points.size()));
        for (int r = 0; r < int(points.size()); ++r) {
            curve.SetFloatValue(0, r, points[r].Moment);
            curve.SetFloatValue(1, r, points[r].Curvature);
        }
    }

    // The thrust rows of a result table for the section and an axis.
    static TGridTable& Thrusts(TGridTable* table, int axis, int rows) {
        // The outer table has one row per section and one column per axis, 0 for Z and 1 for Y;
        // the cell holds the thrust rows. It is sized first so that row 0 exists before its cell
        // is fetched.
        table->SetRowCount(Sections().RowCount());
        TGridTable& sets = *table->GetDataValue(axis, 0);
        sets.SetRowCount(rows);
        return sets;
    }
    // The curve's column depends on the table: 2 after thrust and capacity in NonLinearEI2, 3
    // after thrust and two capacities in NonLinearEI3, and 3 in the elasto-plastic table.
    static TGridTable& CurveOf(TGridTable& sets, int column, int row) {
        return *sets.GetDataValue(column, row);
    }

    static TPoints Points(const TDiagramChart& chart, int series) {
        // at() throws when the series is missing, so the test fails there instead of reading past
        // the end.
        return chart.Series.at(std::size_t(series)).Points;
    }
    static void ExpectPoints(const TPoints& actual, const TPoints& expected) {
        // The loop indexes both lists by the expected size, so a different size has to stop here.
        // ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // The tolerance is relative for large values and absolute near zero: about 2.9 for a
            // stiffness of 2.9e9, but 1e-9 for a curvature of 0.000001, which is a thousandth of
            // it.
            EXPECT_NEAR(actual[i].X, expected[i].X, 1e-9 * (1 + std::fabs(expected[i].X)))
                << "point " << i;
            EXPECT_NEAR(actual[i].Y, expected[i].Y, 1e-9 * (1 + std::fabs(expected[i].Y)))
                << "point " << i;
        }
    }

    TMCDiagrams D;
};

TEST_F(MCDiagramTables, AnElasticSectionWithACapacityBendsAtIt) {
    // English in pounds, English in kips, SI: the same line in the units shown.
    struct TCase {
        bool SI, Kips;
        double E, I, Mc; // stored
        double EI, McShown;
        const char* MomentTitle;
    };
    // Kips divide both the stiffness and the moment by 1000: 29000000 x 100 = 2.9e9 becomes 2.9e6
    // and 500000 becomes 500. In SI the inertia is stored in mm4, so 1e9 counts as 0.001 m4 and
    // 2e8 x 0.001 = 200000.
    const TCase cases[] = {
        {false, false, 29000000, 100, 500000, 2.9e9, 500000, "Bending Moment (in-lb)"},
        {false, true, 29000000, 100, 500000, 2.9e6, 500, "Bending Moment (in-kips)"},
        {true, false, 2e8, 1e9, 300, 200000, 300, "Bending Moment (m-kN)"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.MomentTitle);
        GroupData->UseKipsLoading = c.Kips ? 1 : 0;
        D.kodeunits = c.SI ? 2 : 1;
        Elastic(c.E, c.I, c.I, c.Mc, true);
        D.AssignSection(0, 0);
        // The curvature at which the straight line reaches the capacity, 500000 / 2.9e9 = 0.000172
        // in the first case. From there the moment stays flat up to twice that curvature.
        const double cy = c.McShown / c.EI;
        ExpectPoints(Points(D.ChartMomentCurv, 0), {{0, 0}, {cy, c.McShown}, {2 * cy, c.McShown}});
        // Stiffness is moment over curvature, so at 2 cy, with the moment still at the capacity,
        // it has dropped to half of EI.
        ExpectPoints(Points(D.ChartStiffCurv, 0), {{0, c.EI}, {cy, c.EI}, {2 * cy, c.EI / 2}});
        // The last two points share the capacity moment, so this line ends in a vertical drop.
        ExpectPoints(Points(D.ChartStiffMoment, 0),
                     {{0, c.EI}, {c.McShown, c.EI}, {c.McShown, c.EI / 2}});
        EXPECT_EQ(D.ChartMomentCurv.Left.Title, c.MomentTitle);
        EXPECT_EQ(D.ChartMomentCurv.Series[0].Title, "Section");
        EXPECT_TRUE(D.ChartMomentCurv.Series[0].InLegend);
        // Only the moment-curvature chart names the line.
        EXPECT_EQ(D.ChartStiffCurv.Series[0].Title, "");
        EXPECT_FALSE(D.ChartStiffCurv.Series[0].InLegend);
        EXPECT_FALSE(D.plotinter);
        // nthrustoutput counts the thrusts and nthrustoutputs the curves drawn for them. An
        // elastic line counts as one thrust; elasto-plastic curves raise only the second number.
        EXPECT_EQ(D.nthrustoutput, 1);
        EXPECT_EQ(D.nthrustoutputs, 1);
        EXPECT_FALSE(D.CurveListsOffered());
        EXPECT_FALSE(D.SectionHasInteraction());
        // The interaction chart keeps its series even when there is nothing to draw; only its
        // points are gone.
        EXPECT_TRUE(D.ChartAxialMoment.Series.at(0).Points.empty());
    }
}

TEST_F(MCDiagramTables, AnSIElasticSectionWithoutACapacity) {
    // E = 2e8 kN/m2 and I = 1e9 mm4 give EI = 200000 kN-m2 about either axis.
    D.kodeunits = 2;
    Elastic(2e8, 1e9, 1e9, 0, false);
    // Without a capacity the line ends at a curvature of 0.000001 per inch, which is 0.00003937
    // per metre; the moment there is 200000 x 0.00003937 = 7.87.
    const double c0 = 0.000001 / 0.0254;
    for (int axis : {0, 1}) {
        D.AssignSection(axis, 0);
        ExpectPoints(Points(D.ChartMomentCurv, 0), {{0, 0}, {c0, 200000 * c0}});
        ExpectPoints(Points(D.ChartStiffCurv, 0), {{0, 200000}, {c0, 200000}});
        ExpectPoints(Points(D.ChartStiffMoment, 0), {{0, 200000}, {200000 * c0, 200000}});
    }
    EXPECT_EQ(D.ChartStiffCurv.Left.Title, "Bending Stiffness (kN-m2)");
    EXPECT_EQ(D.ChartStiffCurv.Bottom.Title, "Bending Curvature (rad/m)");
    EXPECT_EQ(D.ChartAxialMoment.Left.Title, "Axial Force (kN)");
    // Curvatures of 4e-5 and stiffnesses below a million.
    EXPECT_EQ(D.ChartMomentCurv.Bottom.Format, AxisFormat::Curvature);
    EXPECT_EQ(D.ChartStiffCurv.Left.Format, AxisFormat::Plain);
}

TEST_F(MCDiagramTables, ATaperedSectionHasATopAndABottomLine) {
    // The inertias about Z and Y differ at both ends, so reading the wrong axis would show: about
    // Y the top gives 29000000 x 60 = 1.74e9 and the bottom 3000000 x 150 = 4.5e8.
    Elastic(29000000, 100, 60, 0, false);
    Sections().SetIntValue(SC::Tapered, 0, 1);
    Sections().SetFloatValue(SC::Young1, 0, 3000000);
    Sections().SetFloatValue(SC::InertiaZZ1, 0, 200);
    Sections().SetFloatValue(SC::InertiaYY1, 0, 150);
    D.AssignSection(1, 0);
    ASSERT_EQ(D.ChartMomentCurv.Series.size(), 2u);
    EXPECT_EQ(D.ChartMomentCurv.Series[0].Title, "Top");
    EXPECT_EQ(D.ChartMomentCurv.Series[1].Title, "Bottom");
    EXPECT_DOUBLE_EQ(Points(D.ChartStiffCurv, 0)[0].Y, 29000000.0 * 60);
    EXPECT_DOUBLE_EQ(Points(D.ChartStiffCurv, 1)[0].Y, 3000000.0 * 150);
    // Each end of the taper counts as a thrust of its own.
    EXPECT_EQ(D.nthrustoutput, 2);
    // Stiffnesses of more than a million: the exponent format.
    EXPECT_EQ(D.ChartStiffCurv.Left.Format, AxisFormat::Exponent);
    EXPECT_EQ(D.ChartMomentCurv.Bottom.Format, AxisFormat::Exponent);
}

TEST_F(MCDiagramTables, AComputedSectionWithElastoPlasticCurvesInKips) {
    // Three thrusts: each its curve and its elasto-plastic curve; the second
    // gave no elasto-plastic fit and has no curve there.
    GroupData->UseKipsLoading = 1;
    Nonlinear(nkRectangularConcrete, true);
    TGridTable& sets = Thrusts(Tables().NonLinearEI2, 0, 3);
    // The rows of this table pair with those of sets by number. No thrusts are written here, so
    // the loads in the elasto-plastic titles have to come from sets.
    TGridTable& setsEP = Thrusts(Tables().NonLinearEI2_EP, 0, 3);
    const double loads[] = {-28000, 0, 150000};
    for (int p = 0; p < 3; ++p) {
        sets.SetFloatValue(0, p, loads[p]);
        sets.SetFloatValue(1, p, 1000000.0 * (p + 1));
        SetCurve(CurveOf(sets, 2, p),
                 {{0, 0}, {500000.0 * (p + 1), 0.0001}, {1000000.0 * (p + 1), 0.0003}});
        SetCurve(CurveOf(setsEP, 3, p),
                 p == 1 ? std::vector<TCurvePoint>{}
                        : std::vector<TCurvePoint>{{0, 0}, {800000, 0.00016}, {800000, 0.0003}});
    }
    D.AssignSection(0, 0);
    // Three computed curves and two elasto-plastic ones; the empty curve of the second thrust
    // takes up no series.
    ASSERT_EQ(D.nthrustoutputs, 5);
    EXPECT_EQ(D.nthrustoutput, 3);
    EXPECT_TRUE(D.plotinter);
    EXPECT_TRUE(D.SectionHasInteraction());
    // Each thrust is followed directly by its elasto-plastic curve, so series 3 is the computed
    // curve at 150 kips and series 4 its fit.
    const char* titles[] = {"-28 kips", "-28 kips,  Elasto-Plastic", "0 kips", "150 kips",
                            "150 kips,  Elasto-Plastic"};
    for (int k = 0; k < 5; ++k)
        for (const TDiagramChart* chart :
             {&D.ChartMomentCurv, &D.ChartStiffCurv, &D.ChartStiffMoment}) {
            EXPECT_EQ(chart->Series.at(std::size_t(k)).Title, titles[k]);
            EXPECT_TRUE(chart->Series.at(std::size_t(k)).InLegend);
        }
    // Listed once per thrust and in the shown unit, -28000 / 1000 = -28, whether or not a fit was
    // drawn.
    EXPECT_EQ(D.thrustsoutput, (std::vector<double>{-28, 0, 150}));
    // The origin is in the moment-curvature chart alone.
    ExpectPoints(Points(D.ChartMomentCurv, 3), {{0, 0}, {0.0001, 1500}, {0.0003, 3000}});
    // At the origin the curvature is zero and moment over curvature has no value, so the stiffness
    // charts start at the next point: 1500 / 0.0001 = 1.5e7.
    ExpectPoints(Points(D.ChartStiffCurv, 3), {{0.0001, 1.5e7}, {0.0003, 1e7}});
    ExpectPoints(Points(D.ChartStiffMoment, 3), {{1500, 1.5e7}, {3000, 1e7}});
    ExpectPoints(Points(D.ChartMomentCurv, 4), {{0, 0}, {0.00016, 800}, {0.0003, 800}});
    TDiagramChart& interaction = D.ChartAxialMoment;
    EXPECT_EQ(interaction.Series.at(0).Title, "P-M");
    // The capacity of each thrust lies along X and the thrust along Y, both in kips.
    ExpectPoints(Points(interaction, 0), {{1000, -28}, {2000, 0}, {3000, 150}});
    EXPECT_EQ(D.ChartAxialMoment.Left.Title, "Axial Force (kips)");
    EXPECT_EQ(D.ChartStiffMoment.Left.Title, "Bending Stiffness (kips-in2)");
    EXPECT_EQ(D.ChartStiffCurv.Left.Format, AxisFormat::Exponent);
    EXPECT_EQ(D.ChartMomentCurv.Left.Format, AxisFormat::Plain);

    // Without the option the same tables give one series per thrust.
    Record().SetIntValue(NLCol::EquivElastoplastic, 0, 0);
    D.AssignSection(0, 0);
    EXPECT_EQ(D.nthrustoutputs, 3);
    EXPECT_EQ(D.ChartMomentCurv.Series.size(), 3u);
}

TEST_F(MCDiagramTables, TwoSidedCurvesByRange) {
    // Non-symmetric stiffness makes AssignSection read NonLinearEI3, whose rows hold the thrust,
    // the negative and positive capacities, and a curve running through both signs.
    GroupData->KSYMEI = 1;
    Nonlinear(nkRoundConcrete);
    TGridTable& sets = Thrusts(Tables().NonLinearEI3, 0, 2);
    for (int p = 0; p < 2; ++p) {
        sets.SetFloatValue(0, p, 100.0 * p);
        sets.SetFloatValue(1, p, -40.0 - p);
        sets.SetFloatValue(2, p, 50.0 + p);
        SetCurve(CurveOf(sets, 3, p),
                 {{-40, -0.002}, {-20, -0.001}, {0, 0}, {25, 0.001}, {50, 0.002}});
    }
    D.AssignSection(0, 0);
    // Range 0 draws the full curve.
    EXPECT_EQ(Points(D.ChartMomentCurv, 0).size(), 5u);
    // The interaction line runs out along the negative capacities and back
    // along the positive ones.
    ExpectPoints(Points(D.ChartAxialMoment, 0), {{-40, 0}, {-41, 100}, {51, 100}, {50, 0}});

    // Range 1 keeps the positive side and range 2 the negative side. The origin belongs to both,
    // so each has three of the five points.
    D.AssignSection(0, 1);
    ExpectPoints(Points(D.ChartMomentCurv, 0), {{0, 0}, {0.001, 25}, {0.002, 50}});
    D.AssignSection(0, 2);
    ExpectPoints(Points(D.ChartMomentCurv, 0), {{-0.002, -40}, {-0.001, -20}, {0, 0}});
    // The origin is left out again, and both signs cancel: -40 / -0.002 = 20000.
    ExpectPoints(Points(D.ChartStiffCurv, 0), {{-0.002, 20000}, {-0.001, 20000}});

    // Mirrored into the positive quadrant; the stiffness M / c keeps its sign.
    D.ShowAsPositive = true;
    D.AssignSection(0, 2);
    // Only the signs change, not the order: the points still run from the far end back to the
    // origin.
    ExpectPoints(Points(D.ChartMomentCurv, 0), {{0.002, 40}, {0.001, 20}, {0, 0}});
    ExpectPoints(Points(D.ChartStiffMoment, 0), {{40, 20000}, {20, 20000}});

    // Symmetric stiffness draws the one-sided curves whatever the range.
    GroupData->KSYMEI = 0;
    TGridTable& oneSided = Thrusts(Tables().NonLinearEI2, 0, 1);
    // The curve has points of both signs, so a range filter would drop at least one; all three
    // must remain.
    SetCurve(CurveOf(oneSided, 2, 0), {{0, 0}, {-5, -0.001}, {10, 0.002}});
    D.AssignSection(0, 2);
    EXPECT_EQ(Points(D.ChartMomentCurv, 0).size(), 3u);
}

TEST_F(MCDiagramTables, AUserDefinedStiffnessSection) {
    Nonlinear(nkUserEI);
    Sections().SetFloatValue(SC::Young, 0, 1000);
    Sections().SetFloatValue(SC::InertiaZZ, 0, 20);
    Sections().SetFloatValue(SC::InertiaYY, 0, 10);
    // Set numbers start at 1 and 0 means no set: Z uses the second set, Y has none and falls back
    // on E and I.
    Record().SetIntValue(NLCol::IndexZZ, 0, 2);
    Record().SetIntValue(NLCol::IndexYY, 0, 0);
    // Fills the second set, row 1, with loads of 10 and 20. The moment differs between the two
    // tables, 7 or 9, so the drawn line tells which one was read.
    auto fillSet = [&](TGridTable* table, double moment) {
        table->SetRowCount(2);
        TGridTable& loads = *table->GetDataValue(0, 1);
        loads.SetRowCount(2);
        for (int p = 0; p < 2; ++p) {
            loads.SetFloatValue(0, p, 10.0 * (p + 1));
            SetCurve(*loads.GetDataValue(1, p), {{0, 0}, {moment, 0.01}});
        }
    };
    fillSet(Tables().NonLinearEI1, 7);
    fillSet(Tables().NonLinearEI4, 9);
    EXPECT_FALSE(D.SectionHasInteraction());

    D.AssignSection(0, 0);
    // The section has thrust curves to choose from and so sets plotinter, although
    // SectionHasInteraction is false for a user-defined stiffness.
    EXPECT_TRUE(D.plotinter);
    EXPECT_EQ(D.nthrustoutput, 2);
    EXPECT_EQ(D.ChartMomentCurv.Series.at(1).Title, "20 lbs");
    ExpectPoints(Points(D.ChartMomentCurv, 1), {{0, 0}, {0.01, 7}});
    EXPECT_TRUE(D.CurveListsOffered());

    // Non-symmetric stiffness uses the two-sided sets.
    GroupData->KSYMEI = 1;
    D.AssignSection(0, 0);
    ExpectPoints(Points(D.ChartMomentCurv, 0), {{0, 0}, {0.01, 9}});

    // No set about Y: a straight line of E I.
    D.AssignSection(1, 0);
    EXPECT_FALSE(D.plotinter);
    EXPECT_EQ(D.nthrustoutput, 1);
    EXPECT_EQ(D.ChartMomentCurv.Series.at(0).Title, "Section");
    // The stiffness is 1000 x 10 = 10000 from the inertia about Y, and the line ends at a
    // curvature of 0.000001 with a moment of 0.01.
    ExpectPoints(Points(D.ChartMomentCurv, 0), {{0, 0}, {0.000001, 10000 * 0.000001}});

    // A set number beyond the sets is no set.
    Record().SetIntValue(NLCol::IndexZZ, 0, 7);
    D.AssignSection(0, 0);
    EXPECT_FALSE(D.plotinter);
}

TEST_F(MCDiagramTables, ASectionNeverComputedDrawsNothing) {
    // SetUp left the result tables without rows, so AssignSection has to notice the missing row
    // before it fetches a curve.
    Nonlinear(nkSteelPipe);
    D.AssignSection(1, 0);
    EXPECT_EQ(D.nthrustoutput, 0);
    EXPECT_EQ(D.nthrustoutputs, 0);
    EXPECT_TRUE(D.ChartMomentCurv.Series.empty());
    // A row the model does not have.
    D.isection = 9;
    D.AssignSection(0, 0);
    EXPECT_TRUE(D.ChartMomentCurv.Series.empty());
    EXPECT_FALSE(D.SectionHasInteraction());
}

TEST_F(MCDiagramTables, EveryCurveGetsASeriesPastThirty) {
    // Sixteen thrusts with elasto-plastic curves fill 32 series.
    Nonlinear(nkRectangularConcrete, true);
    TGridTable& sets = Thrusts(Tables().NonLinearEI2, 0, 16);
    TGridTable& setsEP = Thrusts(Tables().NonLinearEI2_EP, 0, 16);
    for (int p = 0; p < 16; ++p) {
        sets.SetFloatValue(0, p, p);
        SetCurve(CurveOf(sets, 2, p), {{0, 0}, {1, 0.001}});
        SetCurve(CurveOf(setsEP, 3, p), {{0, 0}, {1, 0.001}});
    }
    D.AssignSection(0, 0);
    EXPECT_EQ(D.nthrustoutputs, 32);
    EXPECT_EQ(D.ChartMomentCurv.FilledSeries(), 32);
    // Gives each list one flag per drawn curve, 32 here, not one per thrust.
    D.ResetCurveLists();
    EXPECT_EQ(D.kodelines.Count(), 32);
    EXPECT_EQ(D.kodelinesBM.Count(), 32);
    // Thrust p fills series 2p and 2p + 1, so the last one, p = 15, has its elasto-plastic curve
    // at 31.
    EXPECT_EQ(D.ChartMomentCurv.Series[31].Title, "15 lbs,  Elasto-Plastic");
}

TEST_F(MCDiagramTables, CurveListFlags) {
    TMCCurveList list;
    // Reset shows every curve, hence the yes in the item text below.
    list.Reset(3);
    EXPECT_EQ(list.ItemText(1, "-28 kips"), " yes :    -28 kips");
    list.Toggle(1);
    EXPECT_FALSE(list.IsShown(1));
    EXPECT_EQ(list.ItemText(1, "-28 kips"), " no  :    -28 kips");
    list.Toggle(1);
    EXPECT_TRUE(list.IsShown(1));
    // The flags are plain text. Toggling one that holds an unknown word turns it to shown.
    list.Flags[2] = "anything";
    list.Toggle(2);
    EXPECT_TRUE(list.IsShown(2));
    list.SetAll(false);
    EXPECT_FALSE(list.IsShown(0) || list.IsShown(1) || list.IsShown(2));
    list.Toggle(7); // outside: nothing
    EXPECT_EQ(list.Count(), 3);

    // A reload keeps the flags while the series count stays, else rebuilds.
    D.nthrustoutputs = 3;
    D.ResetCurveLists();
    D.kodelinesBC.Toggle(0);
    D.KeepCurveLists();
    EXPECT_FALSE(D.kodelinesBC.IsShown(0));
    D.nthrustoutputs = 2;
    D.KeepCurveLists();
    EXPECT_EQ(D.kodelinesBC.Count(), 2);
    // The rebuilt list starts with everything shown, so the curve hidden above is visible again.
    EXPECT_TRUE(D.kodelinesBC.IsShown(0));
}

TEST_F(MCDiagramTables, MaterialLaws) {
    TGridTable& unconfined = *Tables().StressStrain;
    TGridTable& confined = *Tables().StressStrain2;
    // More rows than any law draws, so the cut at 101 or 61 points can be seen.
    unconfined.SetRowCount(150);
    confined.SetRowCount(150);
    for (int r = 0; r < 150; ++r) {
        unconfined.SetFloatValue(0, r, 0.00003 * r);
        unconfined.SetFloatValue(1, r, 40.0 * r);
        confined.SetFloatValue(0, r, 0.00004 * r);
        confined.SetFloatValue(1, r, 50.0 * r);
    }
    GroupData->UseKipsLoading = 1;
    D.plotStressStrain = true;
    // Type 2 is the one that draws two curves, the unconfined law from StressStrain and the
    // confined one from StressStrain2.
    D.typestress = 2;
    D.AssignStressStrain();
    // A reference to the member, so the checks further down see the result of each later
    // AssignStressStrain.
    const TDiagramChart& chart = D.ChartStressStrain;
    EXPECT_EQ(chart.Title, "Stress Strain Curve, Concrete");
    EXPECT_EQ(chart.Left.Title, "Stress (ksi)");
    EXPECT_EQ(chart.Bottom.Title, "Strain (in/in)");
    EXPECT_TRUE(chart.Legend);
    ASSERT_EQ(chart.Series.size(), 2u);
    EXPECT_EQ(chart.Series[0].Title, "Unconfined Concrete");
    EXPECT_EQ(chart.Series[1].Title, "Confined Concrete");
    EXPECT_EQ(chart.Series[0].Points.size(), 101u);
    // Row 100 holds 40 x 100 = 4000 psi, shown as 4 ksi.
    EXPECT_DOUBLE_EQ(chart.Series[0].Points[100].Y, 4.0);
    EXPECT_EQ(chart.Left.Format, AxisFormat::Plain);

    struct TLaw {
        int Type;
        const char* Title;
        std::size_t Points;
    };
    // Concrete and strand take 101 points, the other steels 61. Type 2 is left out because it
    // fills both series.
    const TLaw laws[] = {{1, "Stress Strain Curve, Concrete", 101},
                         {3, "Stress Strain Curve, Reinforcement Steel", 61},
                         {4, "Stress Strain Curve, Strand Steel", 101},
                         {5, "Stress Strain Curve, Steel Section", 61},
                         {6, "Stress Strain Curve, Steel Casing", 61}};
    GroupData->UseKipsLoading = 0;
    D.kodeunits = 2;
    for (const TLaw& law : laws) {
        D.typestress = law.Type;
        D.AssignStressStrain();
        EXPECT_EQ(chart.Title, law.Title);
        EXPECT_EQ(chart.Series[0].Points.size(), law.Points);
        // The type 2 run before the loop left a confined curve in this series; it must be emptied
        // while the series itself stays.
        EXPECT_TRUE(chart.Series[1].Points.empty());
        EXPECT_FALSE(chart.Legend);
        EXPECT_EQ(chart.Left.Title, "Stress (kPa)");
        EXPECT_EQ(chart.Bottom.Title, "Strain (m/m)");
    }
    // A table shorter than the law's points gives what it holds.
    unconfined.SetRowCount(10);
    D.typestress = 3;
    D.AssignStressStrain();
    // Type 3 would take 61 points, but only the 10 rows present are drawn.
    EXPECT_EQ(chart.Series[0].Points.size(), 10u);
}

} // namespace
