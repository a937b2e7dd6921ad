/*
 * Reads generated Korvan report texts, imports the curves found in them into the global model, and
 * checks the tables they land in, the unit factors, the messages and the refusals. A report passes
 * through its reader first and then goes to the import together with zero-based indices of the
 * curves to take. Both fixtures work on the model in GroupData, which SetUp creates anew; the p-y
 * fixture inherits that and the table accessors from the first. Tests that loop over cases and
 * import create the model again for each case, because an import leaves sets behind that change
 * where the next one goes.
 */
#include "exchange/KorvanMomentCurvatureReport.h"
#include "exchange/KorvanPYCurveReport.h"
#include "exchange/KorvanUnitFactors.h"
#include "exchange/MomentCurvatureSetsImport.h"
#include "exchange/PYCurveSetImport.h"
#include "model/GrpData.h"
#include "model/MainServices.h"
#include "support/KorvanReports.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>

namespace {

// Returns the table held in a cell of another table. The column comes before the row, as in the
// other table calls here.
TGridTable& Nested(TGridTable& table, int col, int row) {
    TGridTable* nested = table.GetDataValue(col, row);
    EXPECT_TRUE(nested);
    return *nested;
}

class KorvanCurveImport : public ::testing::Test {
protected:
    void SetUp() override {
        GroupData = TGroupData::Create();
        // Cleared once the model exists, so a flag found set later comes from what the test did.
        MainServices().SetDataChanged(false);
    }
    void TearDown() override { GroupData.reset(); }

    static TGroupData& Model() { return *GroupData; }
    // A row is one set. Its column 0 holds a table of thrusts, with the thrust in column 0 and in
    // column 1 a further table, the curve, which has the moment in column 0 and the curvature in
    // column 1. NonLinearEI4 is nested in the same way.
    static TGridTable& EISets() { return *MainTables().NonLinearEI1; }
    static TGridTable& TwoSided() { return *MainTables().NonLinearEI4; }
    // A row is one set whose column 0 holds the table of curves: the depth in column 0 and in
    // column 1 the points, with y first and p second.
    static TGridTable& PYSets() { return *MainTables().LSRData1; }

    // n sets of one thrust of 5 with a two-point curve: none of them blank.
    static void UserEISets(int n) {
        EISets().SetRowCount(n);
        for (int set = 0; set < n; ++set) {
            TGridTable& thrusts = Nested(EISets(), 0, set);
            thrusts.SetRowCount(1);
            thrusts.SetFloatValue(0, 0, 5);
            Nested(thrusts, 1, 0).SetRowCount(2);
        }
        Model().ConvertNLE1E4();
        // The model counts its sets apart from the rows of the table, so the two must be set to
        // the same number.
        Model().NEISETS = n;
    }

    static TMomentCurvatureReport Report(const TMCReportSpec& spec) {
        TMomentCurvatureReading reading = ReadMomentCurvatureReport(MomentCurvatureReport(spec));
        // The reader's message is empty when the report was read without trouble, so a bad report
        // shows up here and not as a puzzling import result.
        EXPECT_EQ(reading.Message, "");
        return reading.Report;
    }

    // Chooses by position in the report counted from 0, not by the section numbers from 1 that the
    // messages use.
    static TMomentCurvatureChoice All(const TMomentCurvatureReport& report) {
        TMomentCurvatureChoice choice;
        for (int j = 0; j < report.SectionCount; ++j)
            choice.Sections.push_back(j);
        for (int k = 0; k < report.ThrustCount(); ++k)
            choice.Thrusts.push_back(k);
        return choice;
    }

    // A report of one section at one thrust with the curve (0, 0), (1, 1).
    static TMomentCurvatureReport UnitReport(const std::string& thrustUnit) {
        TMomentCurvatureReport report;
        report.SectionCount = 1;
        report.AxialThrust = {10};
        report.AxiUnitstr = thrustUnit;
        report.Curves = {{TMomentCurvatureCurve{{0, 1}, {0, 1}}}};
        // The import takes only reports marked as read whole, so a report built by hand has to say
        // so itself.
        report.Complete = true;
        return report;
    }
};

TEST_F(KorvanCurveImport, MomentCurvatureSetsFollowTheSetsAlreadyThere) {
    // Two sets that are not blank are in place, so the two sections of the report go to rows 2 and
    // 3, which the message calls sets 3 and 4.
    UserEISets(2);
    const TMomentCurvatureReport report = Report({});
    const TCurveImportOutcome outcome = ImportMomentCurvatureSets(report, All(report), Model());
    EXPECT_TRUE(outcome.Imported);
    EXPECT_EQ(outcome.Message, "Moment curvature sets were imported.\rClick on Sets of Nonlinear "
                               "EI button to check\rData in set(s): 3, 4\r");
    ASSERT_EQ(EISets().RowCount(), 4);
    ASSERT_EQ(TwoSided().RowCount(), 4);
    EXPECT_EQ(Model().NEISETS, 4);
    EXPECT_TRUE(MainServices().DataChanged());
    EXPECT_EQ(Model().KLP, 0);
    for (int set = 2; set < 4; ++set) {
        // The report generator counts sections from 1, so table row 2 answers to section 1 and row
        // 3 to section 2.
        const int j = set - 1; // report section
        TGridTable& thrusts = Nested(EISets(), 0, set);
        TGridTable& mirrored = Nested(TwoSided(), 0, set);
        ASSERT_EQ(thrusts.RowCount(), 3);
        ASSERT_EQ(mirrored.RowCount(), 3);
        for (int k = 1; k <= 3; ++k) {
            // kips into an English model: forces and moments times 1000.
            EXPECT_DOUBLE_EQ(thrusts.GetFloatValue(0, k - 1), 100000.0 * k);
            EXPECT_DOUBLE_EQ(mirrored.GetFloatValue(0, k - 1), 100000.0 * k);
            TGridTable& curve = Nested(thrusts, 1, k - 1);
            ASSERT_EQ(curve.RowCount(), 5);
            // The import puts the origin before the rows of the report: 4 rows become 5 points,
            // and report row r lands in table row r.
            EXPECT_EQ(curve.GetFloatValue(0, 0), 0.0);
            EXPECT_EQ(curve.GetFloatValue(1, 0), 0.0);
            for (int r = 1; r <= 4; ++r) {
                const auto [curvature, moment] = TMCReportSpec::DefaultRow(j, k, r);
                EXPECT_DOUBLE_EQ(curve.GetFloatValue(0, r), moment * 1000);
                EXPECT_DOUBLE_EQ(curve.GetFloatValue(1, r), curvature);
            }
            // The two-sided curve is the one-sided curve mirrored through the origin, which both
            // halves share: 5 points give 2 * 5 - 1 = 9. Row 0 holds the last point with its sign
            // turned, row 4 the origin and row 8 the last point as it was.
            TGridTable& twoSided = Nested(mirrored, 1, k - 1);
            ASSERT_EQ(twoSided.RowCount(), 9);
            EXPECT_DOUBLE_EQ(twoSided.GetFloatValue(0, 0), -curve.GetFloatValue(0, 4));
            EXPECT_EQ(twoSided.GetFloatValue(1, 4), 0.0);
            EXPECT_DOUBLE_EQ(twoSided.GetFloatValue(1, 8), curve.GetFloatValue(1, 4));
        }
    }
    // The sets that were there keep their thrust.
    EXPECT_EQ(Nested(EISets(), 0, 1).GetFloatValue(0, 0), 5.0);
}

TEST_F(KorvanCurveImport, TheBlankSetOfANewModelIsOverwritten) {
    // A new model has one set already, but a blank one. The three sections therefore fill sets 1
    // to 3; if the blank set were kept, they would be 2 to 4.
    ASSERT_EQ(EISets().RowCount(), 1);
    TMCReportSpec spec;
    spec.Sections = 3;
    spec.Thrusts = {1, 2, 3, 4};
    const TMomentCurvatureReport report = Report(spec);
    const TCurveImportOutcome outcome = ImportMomentCurvatureSets(report, All(report), Model());
    EXPECT_TRUE(outcome.Message.ends_with("Data in set(s): 1, 2, 3\r")) << outcome.Message;
    EXPECT_EQ(EISets().RowCount(), 3);
    EXPECT_EQ(Nested(EISets(), 0, 0).RowCount(), 4);
    EXPECT_EQ(Model().NEISETS, 3);
}

TEST_F(KorvanCurveImport, TheChosenSectionsAndThrustsInTheirOrder) {
    const TMomentCurvatureReport report = Report({});
    // The indices name the second section and its first and third thrusts. The third thrust of 300
    // kips becomes row 1 with 300000, and is compared with DefaultRow(2, 3, 1), which counts from
    // 1.
    ImportMomentCurvatureSets(report, {{1}, {0, 2}}, Model());
    ASSERT_EQ(EISets().RowCount(), 1);
    TGridTable& thrusts = Nested(EISets(), 0, 0);
    ASSERT_EQ(thrusts.RowCount(), 2);
    EXPECT_DOUBLE_EQ(thrusts.GetFloatValue(0, 1), 300000.0);
    const auto [curvature, moment] = TMCReportSpec::DefaultRow(2, 3, 1);
    EXPECT_DOUBLE_EQ(Nested(thrusts, 1, 1).GetFloatValue(0, 1), moment * 1000);
    EXPECT_DOUBLE_EQ(Nested(thrusts, 1, 1).GetFloatValue(1, 1), curvature);
}

TEST_F(KorvanCurveImport, TheThrustUnitChoosesTheFactors) {
    struct TCase {
        const char* Unit;
        bool SI;
        double Thrust, Moment, Curvature; // of thrust 10 and the point (1, 1)
    };
    // The force factors turn kips into kN and kN into lbs, the length factors inches into m and m
    // into inches. A moment takes force times length and a curvature one over length. For 10 kips
    // into SI the thrust is 44.48 kN, a moment of 1 becomes about 0.113, and a curvature of 1
    // becomes 39.37.
    const double fSI = 4.448221599999244, gSI = 0.025400045720092454;
    const double fEN = 224.808943871, gEN = 39.370007874;
    const TCase cases[] = {
        {"kips", true, 44.48221599999244, gSI * fSI, 39.370007874},
        {"kN", true, 10, 1, 1},
        {"lbs", true, 10 * 0.004448221599999244, gSI * 0.004448221599999244, 1 / gSI},
        {"lb", true, 10 * 0.004448221599999244, gSI * 0.004448221599999244, 1 / gSI},
        {"kN", false, 10 * fEN, gEN * fEN, 1 / gEN},
        {"kips", false, 10000, 1000, 1},
        {"lbs", false, 10, 1, 1},
        {"lb", false, 10, 1, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Unit) + (c.SI ? " into SI" : " into English"));
        // Without a new model the set of the previous case would stay, the next import would be
        // added after it, and row 0 would show the old values. The unit system must be chosen
        // before the import, which converts into it.
        GroupData = TGroupData::Create();
        Model().SetSIUnits(c.SI);
        const TCurveImportOutcome outcome =
            ImportMomentCurvatureSets(UnitReport(c.Unit), {{0}, {0}}, Model());
        ASSERT_TRUE(outcome.Imported) << outcome.Message;
        TGridTable& thrusts = Nested(EISets(), 0, 0);
        TGridTable& curve = Nested(thrusts, 1, 0);
        EXPECT_DOUBLE_EQ(thrusts.GetFloatValue(0, 0), c.Thrust);
        EXPECT_DOUBLE_EQ(curve.GetFloatValue(0, 1), c.Moment);
        // The expected factor is written once as 39.370007874 and once as 1 / gSI, which may
        // differ in the last digits, so a small relative tolerance is allowed.
        EXPECT_NEAR(curve.GetFloatValue(1, 1), c.Curvature, 1e-12 * c.Curvature);
    }
}

TEST_F(KorvanCurveImport, WhatCannotBeImportedWholeIsRefusedAndChangesNothing) {
    struct TCase {
        const char* Name;
        std::function<void()> Model; // the model before
        TMCReportSpec Spec;
        std::string Message;
    };
    TMCReportSpec tonnes;
    tonnes.ThrustUnit = "tonnes";
    TMCReportSpec long450;
    long450.Rows = 450;
    long450.Sections = 1;
    TMCReportSpec long200;
    // This is the smallest excess: 200 rows and the origin make 201 points, and the two-sided form
    // needs 2 * 201 - 1 = 401, one more than its table holds.
    long200.Rows = 200;
    TMCReportSpec thrusts26;
    thrusts26.Thrusts.assign(26, 1.0);
    thrusts26.Sections = 1;
    thrusts26.Rows = 1;
    const std::string nothing = "\rNothing was imported";
    const TCase cases[] = {
        {"tonnes", [] {}, tonnes,
         "The thrust unit \"tonnes\" of the Korvan output file is none of kN, kips, lbs and lb" +
             nothing},
        {"450 rows", [] {}, long450,
         "The curve of section 1 at 100 kips has 451 points (the origin included), but a curve "
         "of nonlinear EI holds at most 200 points (400 in its two-sided form)" +
             nothing},
        {"200 rows: 401 points two-sided", [] {}, long200,
         "The curve of section 1 at 100 kips has 201 points (the origin included), but a curve "
         "of nonlinear EI holds at most 200 points (400 in its two-sided form)" +
             nothing},
        {"26 thrusts", [] {}, thrusts26,
         "The import would give each set 26 axial thrusts, but a set of nonlinear EI holds at "
         "most 25 thrusts" +
             nothing},
        {"49 sets",
         [] { UserEISets(49); },
         {},
         "The import would make 51 sets of nonlinear EI, but the model holds at most 50 sets" +
             nothing},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        GroupData = TGroupData::Create();
        c.Model();
        const int sets = EISets().RowCount();
        // Cleared after the case has prepared its model, so that only the import itself could set
        // it again.
        MainServices().SetDataChanged(false);
        const TMomentCurvatureReport report = Report(c.Spec);
        const TCurveImportOutcome outcome = ImportMomentCurvatureSets(report, All(report), Model());
        EXPECT_FALSE(outcome.Imported);
        EXPECT_EQ(outcome.Message, c.Message);
        EXPECT_EQ(EISets().RowCount(), sets);
        EXPECT_FALSE(MainServices().DataChanged());
    }
}

TEST_F(KorvanCurveImport, CurvesNotReadWholeAreNotImported) {
    TMCReportSpec cut;
    // The last section gets a table for just one of its thrusts, which leaves the report
    // incomplete.
    cut.LastSectionTables = 1;
    const TMomentCurvatureReport partial =
        ReadMomentCurvatureReport(MomentCurvatureReport(cut)).Report;
    const TMomentCurvatureReport nothing;
    // The empty report is given the choice made for the partial one, so the indices point at
    // nothing in it. The import has to refuse it before using them.
    for (const TMomentCurvatureReport* report : {&partial, &nothing}) {
        const TCurveImportOutcome outcome =
            ImportMomentCurvatureSets(*report, All(partial), Model());
        EXPECT_FALSE(outcome.Imported);
        EXPECT_EQ(outcome.Message, kNoCurvesRead);
        EXPECT_EQ(EISets().RowCount(), 1);
    }
    EXPECT_EQ(ImportPYCurveSet({}, {}, Model()).Message, kNoCurvesRead);
    EXPECT_EQ(PYSets().RowCount(), 1);
    EXPECT_FALSE(MainServices().DataChanged());
}

// The Report declared here hides the one of the base class, so in these tests the name stands for
// reading a p-y report.
class KorvanPYImport : public KorvanCurveImport {
protected:
    static TPYCurveReport Report(const TPYReportSpec& spec) {
        TPYCurveReading reading = ReadPYCurveReport(PYCurveReport(spec), 1);
        EXPECT_EQ(reading.Message, "");
        return reading.Report;
    }
    static std::vector<int> AllOf(const TPYCurveReport& report) {
        std::vector<int> all;
        for (int j = 0; j < int(report.Curves.size()); ++j)
            all.push_back(j);
        return all;
    }
};

TEST_F(KorvanPYImport, AFeetReportIntoAnSIModelOverwritesTheBlankSet) {
    Model().SetSIUnits(true);
    TPYReportSpec spec;
    // Point 2 of every curve is (1 in, 1 lbs/in).
    spec.Point = [](int j, int p) {
        return p == 2 ? std::pair{1.0, 1.0} : TPYReportSpec::DefaultPoint(j, p);
    };
    const TPYCurveReport report = Report(spec);
    const TCurveImportOutcome outcome = ImportPYCurveSet(report, AllOf(report), Model());
    EXPECT_EQ(outcome.Message, "p-y sets were imported.\rClick on Sets of p-y curves to "
                               "check\rData in set(s): 1\r");
    ASSERT_EQ(PYSets().RowCount(), 1);
    TGridTable& curves = Nested(PYSets(), 0, 0);
    ASSERT_EQ(curves.RowCount(), 5);
    // Depth is in feet while y is in inches, so they have different factors: 10 ft becomes about
    // 3.048 m.
    EXPECT_NEAR(curves.GetFloatValue(0, 0), 10 / 3.280834, 1e-12 * 10 / 3.280834);
    TGridTable& points = Nested(curves, 1, 0);
    ASSERT_EQ(points.RowCount(), 6);
    // Point 2 of the report is table row 1. Its y of 1 in becomes 0.0254 m, and its p, a force per
    // length, takes 0.0044482 / 0.0254 = 0.17513 kN/m.
    EXPECT_NEAR(points.GetFloatValue(0, 1), 0.025400045720092454, 1e-12 * 0.0254);
    EXPECT_NEAR(points.GetFloatValue(1, 1), 0.17512651941726715, 1e-12 * 0.175);
    EXPECT_TRUE(MainServices().DataChanged());
    EXPECT_EQ(Model().KLP, 0);
}

TEST_F(KorvanPYImport, TheChosenCurvesInListOrderAsOneMoreSet) {
    const TPYCurveReport report = Report({});
    // The first import uses up the blank set, which makes the second one add set 2.
    ImportPYCurveSet(report, AllOf(report), Model());
    const TCurveImportOutcome outcome = ImportPYCurveSet(report, {1, 3, 4}, Model());
    EXPECT_TRUE(outcome.Message.ends_with("Data in set(s): 2\r"));
    ASSERT_EQ(PYSets().RowCount(), 2);
    TGridTable& curves = Nested(PYSets(), 0, 1);
    ASSERT_EQ(curves.RowCount(), 3);
    const double depths[] = {20, 40, 50};
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(curves.GetFloatValue(0, row), depths[row]);
    // The generator counts from 1: curve 4 is index 3 of the report, which was chosen second and
    // so lies in row 1, and its point 3 is in row 2.
    const auto [y, p] = TPYReportSpec::DefaultPoint(4, 3);
    EXPECT_DOUBLE_EQ(Nested(curves, 1, 1).GetFloatValue(0, 2), y);
    EXPECT_DOUBLE_EQ(Nested(curves, 1, 1).GetFloatValue(1, 2), p);
}

TEST_F(KorvanPYImport, TheDepthUnitChoosesTheFactors) {
    struct TCase {
        const char* Unit;
        bool SI;
        TPYCurveFactors Factors;
    };
    // Lengths of y and depths are converted apart, as the case of feet into SI shows with 0.0254
    // and 0.3048. The unit is matched by its exact text: "feet" is not "ft" and leaves the values
    // as they are.
    const TCase cases[] = {
        {"m", false, {224.808943871, 39.370007874, 3.280834}},
        {"ft", false, {1, 1, 1}},
        {"ft", true, {0.004448221599999244, 0.025400045720092454, 0.30480054766562403}},
        {"m", true, {1, 1, 1}},
        {"feet", true, {1, 1, 1}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Unit);
        const TPYCurveFactors f = PYCurveFactors(c.SI, c.Unit);
        EXPECT_EQ(f.Force, c.Factors.Force);
        EXPECT_EQ(f.Length, c.Factors.Length);
        EXPECT_EQ(f.Depth, c.Factors.Depth);
    }
}

TEST_F(KorvanPYImport, ASetBeyondItsTablesIsRefusedAndChangesNothing) {
    struct TCase {
        const char* Name;
        int Sets;
        TPYReportSpec Spec;
        std::string Message;
    };
    TPYReportSpec curves21;
    curves21.Depths.assign(21, 5.0);
    TPYReportSpec points51;
    points51.Points = 51;
    TPYReportSpec point1;
    point1.Points = 1;
    const std::string nothing = "\rNothing was imported";
    const TCase cases[] = {
        {"50 sets",
         50,
         {},
         "The model holds 50 sets of p-y curves, at most 50 sets, so no set can be added" +
             nothing},
        {"21 curves", 1, curves21,
         "The import would give the set 21 curves, but a set of p-y curves holds at most 20 "
         "curves" +
             nothing},
        {"51 points", 1, points51,
         "The curve at 10 ft has 51 points, but a p-y curve holds 2 to 50 points" + nothing},
        {"1 point", 1, point1,
         "The curve at 10 ft has 1 points, but a p-y curve holds 2 to 50 points" + nothing},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        GroupData = TGroupData::Create();
        PYSets().SetRowCount(c.Sets);
        // A depth in the last set keeps it from counting as blank. A blank set would be
        // overwritten, and the case of 50 sets would then need no further row.
        Nested(PYSets(), 0, c.Sets - 1).SetFloatValue(0, 0, 7); // not blank
        MainServices().SetDataChanged(false);
        const TPYCurveReport report = Report(c.Spec);
        const TCurveImportOutcome outcome = ImportPYCurveSet(report, AllOf(report), Model());
        EXPECT_FALSE(outcome.Imported);
        EXPECT_EQ(outcome.Message, c.Message);
        EXPECT_EQ(PYSets().RowCount(), c.Sets);
        EXPECT_FALSE(MainServices().DataChanged());
    }
}

} // namespace
