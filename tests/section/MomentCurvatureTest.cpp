/*
 * Runs whole moment-curvature computations and compares result codes, messages, report text and
 * result tables with values worked out by hand. A typical test stores a section, its thrusts and
 * the requested axes, calls Compute, then follows the tables from section row to thrust row to
 * curve, or searches the report lines. Two tests set up the engine themselves, because they need
 * other arguments than Compute passes. The thrusts are chosen to steer the run: small ones give
 * full curves, extreme ones stop a curve early or prevent it.
 */
#include "MomentCurvatureSupport.h"

#include "model/GrpData.h"
#include "platform/Numbers.h"
#include "platform/TemporaryFolder.h"
#include "platform/TextFile.h"
#include "section/NonlinearSectionColumns.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

// The first curvature step in inch units; the ladder test states its expected curvatures as
// multiples of it.
constexpr double kBase = 1.25e-6;

class MomentCurvature : public TMomentCurvatureTest {
protected:
    // Counts the regular files in the test's folder, which shows whether a run wrote reports and
    // how many.
    int Files() const {
        int files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(Folder.Path()))
            files += entry.is_regular_file() ? 1 : 0;
        return files;
    }
    // The curvatures of a curve's rows.
    static std::vector<double> Curvatures(TGridTable& curve) {
        std::vector<double> values;
        // Column 1 of a curve holds the curvature and column 0 the moment, with row 0 the first
        // point.
        for (int r = 0; r < curve.RowCount(); ++r)
            values.push_back(curve.GetFloatValue(1, r));
        return values;
    }
};

TEST_F(MomentCurvature, NoAxisRequestedComputesNothing) {
    Rectangle(12, 20);
    SetThrusts({0});
    Axes(false, false);
    // A run with nothing to do returns the same code 1 as a run without errors; the missing files
    // are what show that it computed nothing.
    EXPECT_EQ(Compute(), 1);
    EXPECT_EQ(Files(), 0);
    EXPECT_TRUE(Messages.Texts().empty());
}

TEST_F(MomentCurvature, AFailedCheckComputesNothing) {
    Rectangle(12, 20);
    Axes(true, true);
    SetI(NLCol::nthrust, 0);
    // The check comes before any output: code 0 goes with a message, no report file and no row in
    // the result table.
    EXPECT_EQ(Compute(), 0);
    EXPECT_EQ(Files(), 0);
    EXPECT_EQ(Messages.Texts(), std::vector<std::string>{"Please define at least one Thrust Value"});
    EXPECT_EQ(MainTables().NonLinearEI2->RowCount(), 0);
}

TEST_F(MomentCurvature, ResultCodesSayWhichAxisHasErrors) {
    // Code 1 is a run without errors, 2 means errors on both axes, 3 on Z alone and 4 on Y alone.
    // A failing axis is reported even though the first thrust, 0, gives a curve.
    struct Case {
        bool z, y, squashed;
        int result;
        std::string message;
    };
    const Case cases[] = {
        {true, true, false, 1, ""},
        {true, true, true, 2,
         "Moment Curvature Computed but with errors\r"
         "Numerical error while computing Moment Curvature Z axis,\r"
         "Numerical error while computing Moment Curvature Y axis\rPlease Check Results"},
        {true, false, true, 3,
         "Computations Completed but with errors\r"
         "Numerical error while computing Moment Curvature Z axis\rPlease Check Results"},
        {false, true, true, 4,
         "Computations Completed but with errors\r"
         "Numerical error while computing Moment Curvature Y axis\rPlease Check Results"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        Messages.Clear();
        Rectangle(12, 20);
        // On the gross area of 12 x 20 = 240 the large thrust averages about 8333 per unit of
        // area, more than the section can carry, so each requested axis fails.
        SetThrusts(c.squashed ? std::vector<double>{0, 2000000} : std::vector<double>{0});
        Axes(c.z, c.y);
        EXPECT_EQ(Compute(), c.result);
        const auto records = Messages.Records();
        if (c.message.empty()) {
            EXPECT_TRUE(records.empty());
            continue;
        }
        // One message covers the whole run, even when both axes fail.
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].Kind, TMessageKind::Information);
        EXPECT_EQ(records[0].Text, c.message);
    }
}

TEST_F(MomentCurvature, TheCurvatureLadderHasFourStages) {
    // A section so shallow that its concrete never crushes: all 161 points.
    Rectangle(2, 2, 0.05, 0.5);
    SetThrusts({0});
    Axes(true, false);
    ASSERT_EQ(Compute(), 1);
    const std::vector<double> phi = Curvatures(Curve(OneSided(0), 0));
    ASSERT_EQ(phi.size(), 161u);
    // Forty steps each of 1, 2, 8 and 40 times the base follow the origin, which gives 1 + 4 * 40
    // = 161 points. The stages therefore end at 40, 40 + 80 = 120, 120 + 320 = 440 and 440 + 1600
    // = 2040 times the base.
    EXPECT_EQ(phi[0], 0);
    EXPECT_NEAR(phi[1], kBase, 1e-18);
    EXPECT_NEAR(phi[40], 40 * kBase, 1e-15);
    EXPECT_NEAR(phi[80], 120 * kBase, 1e-15);
    EXPECT_NEAR(phi[120], 440 * kBase, 1e-14);
    EXPECT_NEAR(phi[160], 2040 * kBase, 1e-13);

    // SI curvatures are per metre; steel takes longer steps.
    Pipe(300, 10);
    SetF(NLCol::EsSteel, 200000000);
    SetF(NLCol::fySteel, 250000);
    ASSERT_EQ(Compute(2), 1);
    const std::vector<double> si = Curvatures(Curve(OneSided(0), 0));
    // The steel step is 1.6 * 1.25e-6 = 2e-6 per inch, and dividing by 0.0254 gives about 7.87e-5
    // per metre. The step after point 40 is twice that, as in the second stage above.
    EXPECT_NEAR(si[1], 1.6 * kBase / 0.0254, 1e-15);
    EXPECT_NEAR(si[41] - si[40], 2 * 1.6 * kBase / 0.0254, 1e-15);
}

TEST_F(MomentCurvature, ConfinedSectionsStepTheirOwnStages) {
    const TMCEng e;
    // npa holds the last point number of each stage and dcurvx the stage's increment. The pairs
    // below sit on both sides of each boundary: point 25 still steps by 1, point 26 already by 2.
    const std::array<int, 4> npa{25, 49, 89, 161};
    const std::array<double, 4> dcurvx{1, 2, 8, 40};
    for (auto [i, increment] : {std::pair{2, 1.0}, {25, 1.0}, {26, 2.0}, {49, 2.0}, {50, 8.0},
                                {89, 8.0}, {90, 40.0}, {161, 40.0}})
        EXPECT_EQ(e.GetDcurv(i, npa, dcurvx), increment) << i;
    // A point number past the last stage gets no increment.
    EXPECT_EQ(e.GetDcurv(162, npa, dcurvx), 0);
}

TEST_F(MomentCurvature, AStepWithoutEquilibriumEndsTheCurveWithAnError) {
    // Plain concrete in tension: after ten steps no state carries the thrust.
    Rectangle(12, 12, 0);
    // Tension of 28000 on 12 x 12 = 144 is about 194 per unit of area, carried at small curvatures
    // but lost as the section bends further.
    SetThrusts({-28000});
    Axes(true, false);
    EXPECT_EQ(Compute(), 3);
    EXPECT_EQ(Curve(OneSided(0), 0).RowCount(), 10);
    // The thrust still counts as having a curve, because the ten points found before the failure
    // are kept; a thrust that cannot be carried at all is marked 0.0.
    EXPECT_EQ(Engine->kodethrust[0], 1.0);
    const std::vector<std::string> report = Report(".sczp");
    ASSERT_EQ(LinesWith(report, "Axial Thrust Force =").size(), 1u);
    // The count asserted above guarantees a match, so head can be dereferenced; the error line is
    // expected directly below the header.
    const auto head = std::find_if(report.begin(), report.end(), [](const std::string& line) {
        return line.find("Axial Thrust Force =") != std::string::npos;
    });
    EXPECT_EQ(*head, "          Axial Thrust Force =  -28000.000  lbs ,10     ");
    EXPECT_EQ(*(head + 1), "     * Numerical error encountered *");
    // Its capacity stays in the summary.
    EXPECT_EQ(LinesWith(report, "        -28000.000").size(), 2u);
}

TEST_F(MomentCurvature, AThrustTheSectionCannotCarryHasNoCurve) {
    Rectangle(12, 20);
    SetThrusts({0, 2000000});
    Axes(true, false);
    // Rows an earlier computation left stay as they were.
    TGridTable& sets = *MainTables().NonLinearEI2;
    // The section's row has to exist before its nested load table can be reached. The 123 planted
    // in the second thrust's row shows which cells a failed thrust overwrites: its load in column
    // 0 is written, column 1 is left alone.
    sets.SetRowCount(1);
    TGridTable& loads = *sets.GetDataValue(0, 0);
    loads.SetRowCount(2);
    loads.SetFloatValue(1, 1, 123.0);
    EXPECT_EQ(Compute(), 3);
    EXPECT_EQ(loads.GetFloatValue(1, 1), 123.0);
    EXPECT_EQ(loads.GetFloatValue(0, 1), 2000000.0);
    // One mark per thrust: 1 for a thrust with a curve, 0 for one without.
    EXPECT_EQ(Engine->kodethrust, (std::vector<double>{1.0, 0.0}));
    const std::vector<std::string> report = Report(".sczp");
    const auto failed = LinesWith(report, "Axial Thrust Force =  2000000.000");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0], "       *  Axial Thrust Force =  2000000.000  lbs ,1  *  ");
    EXPECT_EQ(LinesWith(report, "* Numerical error encountered *").size(), 1u);
    // The summary lists thrust 1 alone.
    const auto summary = std::find_if(report.begin(), report.end(), [](const std::string& l) {
        return l.find("Summary of Results") != std::string::npos;
    });
    ASSERT_NE(summary, report.end());
    // Eight lines from the title to the end of the report leave room for a single result row; a
    // row for the failed thrust would lengthen the summary.
    EXPECT_EQ(report.end() - summary, 8);
    EXPECT_EQ(report.back().substr(0, 12), "           1");
}

TEST_F(MomentCurvature, NegativeDirectionsJoinThePositiveInTheTwoSidedTables) {
    // KSYMEI at 1 makes the run compute the negative direction as well, which adds the .sczn
    // report beside the .sczp one.
    GroupData->KSYMEI = 1;
    Rectangle(12, 20);
    SetThrusts({0, 50000});
    Axes(true, false);
    ASSERT_EQ(Compute(), 1);
    EXPECT_TRUE(std::filesystem::exists(ReportPath(".sczn")));
    EXPECT_TRUE(std::filesystem::exists(ReportPath(".sczp")));
    EXPECT_EQ(LinesWith(Report(".sczn"), "Z Axis, Negative").size(), 2u);
    EXPECT_EQ(LinesWith(Report(".sczp"), "Z Axis, Positive").size(), 2u);
    for (int t = 0; t < 2; ++t) {
        SCOPED_TRACE(t);
        // One-sided: the positive curve last computed, from the origin.
        const std::vector<double> positive = Curvatures(Curve(OneSided(0), t));
        ASSERT_GT(positive.size(), 10u);
        EXPECT_EQ(positive[0], 0);
        EXPECT_GT(positive[1], 0);
        // Two-sided: the negative branch from its largest curvature to the
        // origin, then the positive branch; the origin once.
        const std::vector<double> both = Curvatures(Curve(TwoSided(0), t));
        // The origin is stored as exactly 0, so an exact search finds where the negative branch
        // ends and the positive one begins. Simply joining two branches that both start at the
        // origin would hold it twice.
        const auto origin = std::find(both.begin(), both.end(), 0.0);
        ASSERT_NE(origin, both.end());
        EXPECT_EQ(std::count(both.begin(), both.end(), 0.0), 1);
        EXPECT_TRUE(std::is_sorted(both.begin(), both.end()));
        EXPECT_EQ(both.back(), positive.back());
        EXPECT_EQ(std::vector<double>(origin, both.end()), positive);
        // A symmetric section: the branches mirror each other.
        EXPECT_NEAR(both.front(), -positive.back(), 1e-15);
        // Columns 1 and 2 of a two-sided load row hold the negative and the positive moment of
        // that thrust.
        const double negativeMoment = TwoSided(0).GetFloatValue(1, t);
        const double positiveMoment = TwoSided(0).GetFloatValue(2, t);
        EXPECT_LT(negativeMoment, 0);
        EXPECT_NEAR(negativeMoment, -positiveMoment, std::fabs(positiveMoment) * 1e-6);
    }
    // The negative report runs from the largest curvature back to the origin.
    const auto lines = Report(".sczn");
    // The dashed rule under the column headings marks the start of the figures; the points follow
    // on the next lines, one per line.
    const auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("-----  ---") != std::string::npos;
    });
    ASSERT_NE(first, lines.end());
    // The one-sided table holds the positive curve, but its length serves for the negative report
    // too, because the section is symmetric.
    const int points = Curve(OneSided(0), 0).RowCount();
    std::vector<double> listed;
    for (auto line = first + 1; line != first + 1 + points; ++line)
        listed.push_back(TextToFloat(line->substr(5, 14)));
    EXPECT_LT(listed.front(), 0);
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
    EXPECT_EQ(listed.back(), 0);
}

// Reports named after the section lie beside the model's input file, or in
// the program's temporary folder while the model has none; never in the
// working folder of the process.
TEST_F(MomentCurvature, ReportsOfAnUnnamedSectionGoToTheModelsFolder) {
    // Table rows count from 0 and section numbers from 1, so row 2 is section 3, the number given
    // to the engine and used in the report names.
    Sections().SetRowCount(3);
    Sections().SetIntValue(SectionColumn::Nonlinear, 2, 1);
    TGridTable& record = *Sections().GetDataValue(SectionColumn::Record, 2);
    record.SetIntValue(NLCol::isection, 0, nkSteelPipe);
    record.SetFloatValue(NLCol::DiameterSteel, 0, 12);
    record.SetFloatValue(NLCol::ThicknessSteel, 0, 0.5);
    record.SetIntValue(NLCol::mzkode, 0, 1);
    record.SetIntValue(NLCol::mykode, 0, 1);
    const TTempDir working;
    // Declared after the folder and so destroyed before it, which ends the use of the working
    // folder before the folder itself goes.
    const TWorkingFolder inWorking(working.Path());
    for (const bool saved : {true, false}) {
        SCOPED_TRACE(saved ? "saved model" : "new model");
        GroupData->FileName = saved ? Folder.File("Piers.tv12d") : NewModelFileName;
        const std::filesystem::path reports =
            saved ? Folder.Path() : std::filesystem::path(ProgramTemporaryFolder());
        Engine = std::make_unique<TMCEng>();
        Engine->kodeunits = 1;
        Engine->sectionnumber = 3;
        Engine->sectionname = "Pile C";
        // With an empty base name the engine builds one from the section number, here Section3,
        // and chooses the folder from the model's file name.
        EXPECT_EQ(Engine->ComputeMomentCurvature(false, 0, 0, ""), 1);
        EXPECT_TRUE(std::filesystem::is_empty(working.Path()));
        const auto z = SplitLines(ReadTextFile((reports / "Section3.sczp").string()));
        ASSERT_GT(z.size(), 3u);
        EXPECT_EQ(z[2], "                         Section: 3 (Pile C), Z Axis, ");
        EXPECT_EQ(SplitLines(ReadTextFile((reports / "Section3.scyp").string()))[2],
                  "                         Section: 3 (Pile C), Y Axis, ");
    }
    // These are the Z and Y reports of the saved pass; those of the new-model pass went to the
    // program's temporary folder.
    EXPECT_EQ(Files(), 2);
    // The tables hold the section's row; the negative moments are not written.
    EXPECT_EQ(MainTables().NonLinearEI2->RowCount(), 3);
    TGridTable& loads = *MainTables().NonLinearEI3->GetDataValue(1, 2);
    EXPECT_EQ(loads.GetFloatValue(1, 0), 0);
    EXPECT_GT(loads.GetFloatValue(2, 0), 0);
}

TEST_F(MomentCurvature, TheRunAppendsToTheBendingReport) {
    Pipe(12, 0.5);
    SetThrusts({0});
    Axes(true, true);
    const std::string bend = Folder.File("model.bend");
    // The line written beforehand must survive as the first line, which tells appending from
    // rewriting.
    WriteFileBytesAtomically(bend, "Legend\r\n");
    Engine = std::make_unique<TMCEng>();
    Engine->kodeunits = 1;
    Engine->sectionnumber = 1;
    // With 4 and 1 in place of the zeros Compute passes, the last argument is the report file
    // itself and not a base name: both axes go into it and no further file appears.
    EXPECT_EQ(Engine->ComputeMomentCurvature(false, 4, 1, bend), 1);
    const auto lines = SplitLines(ReadTextFile(bend));
    ASSERT_GT(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Legend");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 4),
              std::vector<std::string>(3, ""));
    EXPECT_EQ(lines[5], "         Computations of Nominal Moment Capacity and Nonlinear Bending "
                        "Stiffness");
    EXPECT_EQ(LinesWith(lines, "Computations of Nominal").size(), 2u);
    EXPECT_EQ(Files(), 1);
}

TEST_F(MomentCurvature, TheElastoPlasticCurveFollowsTheCurve) {
    GroupData->KSYMEI = 1;
    Rectangle(12, 20);
    SetThrusts({0});
    Axes(true, false);
    SetI(NLCol::Smooth, 0);
    // Without the option the tables keep room for the four points.
    ASSERT_EQ(Compute(), 1);
    // The value 3 is the yield point's number counted from 1, so it lies at index 2 of the four
    // points.
    EXPECT_EQ(OneSidedEP(0).GetIntValue(2, 0), 3);
    EXPECT_EQ(Curve(OneSidedEP(0), 0).RowCount(), 4);
    EXPECT_TRUE(LinesWith(Report(".sczp"), "Elasto-Plastic").empty());

    SetI(NLCol::EquivElastoplastic, 1);
    ASSERT_EQ(Compute(), 1);
    TGridTable& sets = OneSidedEP(0);
    EXPECT_EQ(sets.GetIntValue(2, 0), 3);
    TGridTable& ep = Curve(sets, 0);
    ASSERT_EQ(ep.RowCount(), 4);
    EXPECT_EQ(ep.GetFloatValue(1, 0), 0);
    // The elasto-plastic curve ends at the last curvature of the computed curve, and its moment
    // stays level from the yield point to that end.
    EXPECT_EQ(ep.GetFloatValue(1, 3), Curve(OneSided(0), 0).GetFloatValue(1, 
              Curve(OneSided(0), 0).RowCount() - 1));
    EXPECT_EQ(ep.GetFloatValue(0, 2), ep.GetFloatValue(0, 3));
    // Both branches in the two-sided curve: 4 + 4 - 1 points, the yield
    // points at rows 2 and 6.
    TGridTable& both = TwoSidedEP(0);
    EXPECT_EQ(Curve(both, 0).RowCount(), 7);
    // These numbers also count from 1: yield lies at indexes 1 and 5 of the seven points, on
    // either side of the origin at index 3.
    EXPECT_EQ(both.GetIntValue(3, 0), 2);
    EXPECT_EQ(both.GetIntValue(4, 0), 6);
    EXPECT_LT(Curve(both, 0).GetFloatValue(0, 1), 0);
    EXPECT_EQ(Curve(both, 0).GetFloatValue(1, 3), 0);
    EXPECT_EQ(LinesWith(Report(".sczp"), "Equivalent Elasto-Plastic Moment Curvature, 4").size(),
              1u);
}

TEST_F(MomentCurvature, ACurveWithoutYieldOrCrackingHasNoElastoPlasticCurve) {
    // Plain concrete so highly loaded that it crushes before any tension.
    Rectangle(12, 12, 0);
    // On 12 x 12 = 144 this is 3750 per unit of area in compression.
    SetThrusts({540000});
    Axes(true, false);
    SetI(NLCol::EquivElastoplastic, 1);
    // Its curve ends where the crushing concrete has no stiffness left.
    ASSERT_EQ(Compute(), 3);
    // A yield number of 0 goes with an empty curve, and the report says so in one line instead of
    // printing a table.
    EXPECT_EQ(OneSidedEP(0).GetIntValue(2, 0), 0);
    EXPECT_EQ(Curve(OneSidedEP(0), 0).RowCount(), 0);
    const auto report = Report(".sczp");
    EXPECT_TRUE(LinesWith(report, "Elasto-Plastic").empty());
    EXPECT_EQ(LinesWith(report, "No Equivalent EP Moment Curvature").size(), 1u);
    // What follows is the next thrust or the summary.
}

TEST_F(MomentCurvature, ACFCCStrandCurveEndsAtItsFifthUltimateStep) {
    SetI(NLCol::isection, nkRoundPrestressed);
    SetF(NLCol::Diameter, 24);
    SetI(NLCol::kodestrandtype, 9);
    SetI(NLCol::kodestrand, 3);
    SetF(NLCol::fustrand, 80000);
    SetF(NLCol::initforce, 20000);
    std::vector<TBar> strands;
    for (int i = 0; i < 8; ++i) {
        // Eight strands stand 45 degrees apart on a circle of radius 9, inside the section's
        // radius of 12.
        const double a = i * 3.141592653589793 / 4;
        strands.push_back({0.2, 9 * std::cos(a), 9 * std::sin(a)});
    }
    SetStrands(strands);
    SetThrusts({0, 100000});
    Axes(true, false);
    SetI(NLCol::Smooth, 0);
    ASSERT_EQ(Compute(), 1);
    // Four marked steps per thrust: the fifth is dropped.
    const auto marked = LinesWith(Report(".sczp"), "  CU");
    // Two thrusts with four marked steps each give 8.
    EXPECT_EQ(marked.size(), 8u);
}

TEST_F(MomentCurvature, TheEngineLeavesNoStripsPreparedBehind) {
    Rectangle(12, 20);
    SetThrusts({0});
    Axes(true, false);
    // The reference comes from an engine that has not run a curve. The section is 12 by 20, so
    // strips left over from the Z run would give another moment when Y is asked for.
    const TMCFamilyForces before = [&] {
        TMCEng& e = Load();
        e.mypkode = 0;
        return e.CalcForceConc(0, 0.001, 0.0001);
    }();
    ASSERT_EQ(Compute(), 1);
    // The last axis computed was Z; asked about Y the engine integrates Y.
    Engine->mypkode = 0;
    EXPECT_EQ(Engine->CalcForceConc(0, 0.001, 0.0001).moment, before.moment);
}

} // namespace
