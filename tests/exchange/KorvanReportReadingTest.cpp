/*
 * Checks the readers of moment-curvature reports, p-y curve reports and input files, and the
 * number conversion for report fields, against texts built in memory. A spec with defaults
 * describes a report, a builder turns it into text, and the reader's result is compared with the
 * values the same spec yields. The failure tests damage a default report by text edits, then check
 * the message and how much had been read by then. Paths that do not exist stand for files that
 * fail to open. The tests share no state, so they run in any order.
 */
#include "exchange/KorvanInputScan.h"
#include "exchange/KorvanMomentCurvatureReport.h"
#include "exchange/KorvanPYCurveReport.h"
#include "exchange/ReportFields.h"
#include "platform/Exception.h"
#include "platform/Numbers.h"
#include "support/KorvanReports.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Changes the first occurrence only. If the text to replace is absent, the test fails here and the
// text comes back unchanged, so an edit that no longer fits the fixture is noticed instead of
// quietly testing an undamaged report.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would never end. Unlike
// Replaced, a text without a match passes unnoticed.
std::string ReplacedAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The text up to (without) the last occurrence of marker.
std::string CutBefore(const std::string& text, const std::string& marker) {
    // Without a match rfind gives npos and substr returns the whole text, so a marker that has
    // left the fixture shows up only as a wrong result in the test that uses it.
    return text.substr(0, text.rfind(marker));
}

// Every curve of the default fixture: the origin, then the rows as written.
void ExpectDefaultCurves(const TMomentCurvatureReport& report, const TMCReportSpec& spec) {
    // An ASSERT in a helper leaves the helper, not the test that called it. The size is settled
    // first because the loops below index by the spec's numbers.
    ASSERT_EQ(int(report.Curves.size()), spec.Sections);
    for (int j = 1; j <= spec.Sections; ++j)
        for (int k = 1; k <= int(spec.Thrusts.size()); ++k) {
            // The spec counts sections and thrusts from 1, the report from 0.
            const TMomentCurvatureCurve* curve = report.Curve(j - 1, k - 1);
            ASSERT_TRUE(curve);
            // The origin takes index 0, so written row r is found at index r and the count is one
            // more than the rows.
            ASSERT_EQ(curve->Count(), spec.Rows + 1);
            EXPECT_EQ(curve->Curvature[0], 0.0);
            EXPECT_EQ(curve->Moment[0], 0.0);
            for (int r = 1; r <= spec.Rows; ++r) {
                const auto [curvature, moment] = spec.Row(j, k, r);
                // The failure text runs the three numbers together: 123 is section 1, thrust 2,
                // row 3.
                EXPECT_DOUBLE_EQ(curve->Curvature[std::size_t(r)], curvature) << j << k << r;
                EXPECT_DOUBLE_EQ(curve->Moment[std::size_t(r)], moment) << j << k << r;
            }
        }
}

TEST(MomentCurvatureReportReading, NarrowWideCrLfAndBlankLinesReadTheSameCurves) {
    struct TCase {
        const char* Name;
        std::function<void(TMCReportSpec&)> Edit;
        // The width expected in the report's FieldWidth. It follows the narrow or wide format
        // alone; line ends and blank lines leave it as it is.
        int FieldWidth;
    };
    const TCase cases[] = {
        {"narrow", nullptr, 18},
        {"wide", [](TMCReportSpec& s) { s.Wide = true; }, 14},
        {"CR LF", [](TMCReportSpec& s) { s.LineEnd = "\r\n"; }, 18},
        {"wide CR LF", [](TMCReportSpec& s) { s.Wide = true, s.LineEnd = "\r\n"; }, 14},
        {"blank lines", [](TMCReportSpec& s) { s.BlankLineInTables = true; }, 18},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TMCReportSpec spec;
        // An empty std::function tests false and would throw if called; the narrow case uses it to
        // keep the default spec.
        if (c.Edit)
            c.Edit(spec);
        const TMomentCurvatureReading reading =
            ReadMomentCurvatureReport(MomentCurvatureReport(spec));
        const TMomentCurvatureReport& report = reading.Report;
        EXPECT_EQ(reading.Message, "");
        EXPECT_TRUE(report.Complete);
        EXPECT_EQ(report.FieldWidth, c.FieldWidth);
        EXPECT_EQ(report.SectionCount, 2);
        EXPECT_EQ(report.AxialThrust, (std::vector<double>{100, 200, 300}));
        EXPECT_EQ(report.AxiUnitstr, "kips");
        EXPECT_EQ(report.CurUnitstr, "rad/in.");
        EXPECT_EQ(report.MomUnitstr, "in-kips");
        ExpectDefaultCurves(report, spec);
    }
}

// The reading does not throw on a damaged report: it returns the message with whatever it had
// gathered, and Complete stays false.
TEST(MomentCurvatureReportReading, AMissingPartEndsTheReadingWithItsMessage) {
    using TEdit = std::function<std::string(const std::string&)>;
    struct TCase {
        const char* Name;
        TEdit Edit;
        std::string Message;
        int SectionCurves; // sections whose curves the reading began
    };
    // The messages break their lines with a bare carriage return, which belongs to the expected
    // text.
    const std::string check = "\rPlease check and try again";
    const std::string error = "There is an error while reading Korvan output file, ";
    // The curve counts tell where the reading stopped. Announcing 3 sections where the report has
    // 2 lets both be read before the third is missed, hence 2. Spoiling the first E-05 stops the
    // reading within the first section, hence 1. The thrust heading is replaced throughout, so
    // that no later one can satisfy the search.
    const TCase cases[] = {
        {"no report format",
         [](const std::string& t) { return Replaced(t, "narrow report formats", "plain text"); },
         "There is no Print Report Code in the assigned file" + check, 0},
        {"no moment curvature",
         [](const std::string& t) { return Replaced(t, "Computations of Nominal", "Nominal"); },
         "There is no moment curvature data in the assigned file" + check, 0},
        {"a section missing",
         [](const std::string& t) { return Replaced(t, "Analyzed = 2", "Analyzed = 3"); },
         error + "looking for section" + check, 2},
        {"no thrust count",
         [](const std::string& t) { return ReplacedAll(t, "Number of Axial", "Count of Axial"); },
         error + "looking for Thrust Forces" + check, 0},
        {"a table missing",
         [](const std::string& t) { return CutBefore(t, " Axial Thrust Force ="); },
         error + "looking for moment curvature data" + check, 2},
        {"end of file inside a table",
         [](const std::string& t) { return CutBefore(t, "\n\n Summary") + "\n"; },
         error + "reading moment curvature data" + check, 2},
        {"a field that is no number",
         [](const std::string& t) { return Replaced(t, "E-05", "X-05"); },
         "'1.00000000X-05' is not a valid floating point value", 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TMomentCurvatureReading reading =
            ReadMomentCurvatureReport(c.Edit(MomentCurvatureReport({})));
        EXPECT_EQ(reading.Message, c.Message);
        EXPECT_FALSE(reading.Report.Complete);
        EXPECT_EQ(int(reading.Report.Curves.size()), c.SectionCurves);
    }
}

TEST(MomentCurvatureReportReading, ALastSectionWithFewerTablesKeepsWhatWasListed) {
    TMCReportSpec spec;
    // The last section then has no tables at all, although the sections and thrusts are still
    // listed ahead of it.
    spec.LastSectionTables = 0;
    const TMomentCurvatureReading reading = ReadMomentCurvatureReport(MomentCurvatureReport(spec));
    EXPECT_EQ(reading.Message, "There is an error while reading Korvan output file, looking for "
                               "moment curvature data\rPlease check and try again");
    EXPECT_TRUE(reading.Report.SectionsListed);
    EXPECT_EQ(reading.Report.SectionCount, 2);
    EXPECT_EQ(reading.Report.ThrustCount(), 3);
    // Curve gives a pointer that can be null: the first section has its third thrust's curve,
    // while the second section, though counted, has none to give.
    EXPECT_TRUE(reading.Report.Curve(0, 2));
    EXPECT_FALSE(reading.Report.Curve(1, 0));
}

TEST(MomentCurvatureReportReading, TablesLongerThanTheOldArraysAreReadWhole) {
    TMCReportSpec spec;
    spec.Rows = 450;
    const TMomentCurvatureReading reading = ReadMomentCurvatureReport(MomentCurvatureReport(spec));
    // Complete is asserted first because the next line follows the curve pointer without testing
    // it.
    ASSERT_TRUE(reading.Report.Complete);
    // 450 rows and the origin make 451 points, looked up for the last section and the last thrust.
    EXPECT_EQ(reading.Report.Curve(1, 2)->Count(), 451);
}

TEST(MomentCurvatureReportReading, AFileThatCannotBeOpenedGivesItsError) {
    // The test asks for some message and leaves its wording open.
    const TMomentCurvatureReading reading = ReadingMC("/no/such/folder/report.kv12o");
    EXPECT_NE(reading.Message, "");
    EXPECT_FALSE(reading.Report.Complete);
}

// These curves get no added origin: the count equals the points written, and point p is found at
// index p - 1.
void ExpectDefaultPYCurves(const TPYCurveReport& report, const TPYReportSpec& spec) {
    ASSERT_EQ(report.Curves.size(), spec.Depths.size());
    for (int j = 1; j <= int(spec.Depths.size()); ++j) {
        const TPYCurve& curve = *report.Curve(j - 1);
        ASSERT_EQ(curve.Count(), spec.Points);
        for (int p = 1; p <= spec.Points; ++p) {
            const auto [y, reaction] = spec.Point(j, p);
            EXPECT_DOUBLE_EQ(curve.Y[std::size_t(p - 1)], y);
            EXPECT_DOUBLE_EQ(curve.P[std::size_t(p - 1)], reaction);
        }
    }
}

TEST(PYCurveReportReading, ReportsOfEachLayoutReadByTheirFilter) {
    struct TCase {
        const char* Name;
        std::function<void(TPYReportSpec&)> Edit;
        // The number handed to the reader to choose a layout. Filters 1 to 3 read the same default
        // text here, while 4 and 5 need the layout that Before2018 produces.
        int Filter;
    };
    const TCase cases[] = {
        {"2022", nullptr, 1},
        {"2019", nullptr, 2},
        {"2018", nullptr, 3},
        {"2016", [](TPYReportSpec& s) { s.Before2018 = true; }, 4},
        {"2015 and older", [](TPYReportSpec& s) { s.Before2018 = true; }, 5},
        {"CR LF", [](TPYReportSpec& s) { s.LineEnd = "\r\n"; }, 1},
        {"blank lines", [](TPYReportSpec& s) { s.BlankLineInCurves = true; }, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TPYReportSpec spec;
        if (c.Edit)
            c.Edit(spec);
        const TPYCurveReading reading = ReadPYCurveReport(PYCurveReport(spec), c.Filter);
        EXPECT_EQ(reading.Message, "");
        EXPECT_TRUE(reading.Report.Complete);
        EXPECT_EQ(reading.Report.CurveCount, 5);
        EXPECT_EQ(reading.Report.Depths, (std::vector<double>{10, 20, 30, 40, 50}));
        EXPECT_EQ(reading.Report.DepUnitstr, "ft");
        EXPECT_EQ(reading.Report.DisUnitstr, "in.");
        EXPECT_EQ(reading.Report.PycUnitstr, "lbs/in.");
        ExpectDefaultPYCurves(reading.Report, spec);
    }
}

TEST(PYCurveReportReading, The2016FilterOnA2022ReportTakesTheDepthUnitFromTheLineBefore) {
    // The reader follows the filter it is given without comparing it with the report. Here it
    // takes "in." as the depth unit, where filter 1 finds "ft", and then meets dashes where it
    // expects the number of depths, so no depth is stored.
    const TPYCurveReading reading = ReadPYCurveReport(PYCurveReport({}), 4);
    EXPECT_EQ(reading.Report.DepUnitstr, "in.");
    EXPECT_EQ(reading.Message, "'------' is not a valid integer value");
    EXPECT_TRUE(reading.Report.Depths.empty());
    EXPECT_FALSE(reading.Report.Complete);
}

TEST(PYCurveReportReading, AFullDeflectionFieldAndTheReactionBesideItReadWhole) {
    TPYReportSpec spec;
    // The own row replaces the second point, which is index 1 in the curve. Its deflection is 16
    // characters long, and neither it nor the reaction after it may lose a digit.
    spec.OwnRowAt = 2;
    spec.OwnRow = "1234567890.12345      2.500000E+01";
    const TPYCurveReading reading = ReadPYCurveReport(PYCurveReport(spec), 1);
    ASSERT_TRUE(reading.Report.Complete) << reading.Message;
    EXPECT_DOUBLE_EQ(reading.Report.Curve(0)->Y[1], 1234567890.12345);
    EXPECT_DOUBLE_EQ(reading.Report.Curve(0)->P[1], 25.0);
}

TEST(PYCurveReportReading, AMissingPartEndsTheReadingWithItsMessage) {
    using TEdit = std::function<std::string(const std::string&)>;
    struct TCase {
        const char* Name;
        TEdit Edit;
        std::string Message;
        // Depths are listed before the curves, so a fault among the curves leaves all 5 depths. A
        // curve counts once it is begun: a missing fifth gives 4, a fifth that breaks off gives 5.
        int Depths, Curves;
    };
    // The common part ends without punctuation because one message goes on with a carriage return
    // and the others with a comma.
    const std::string error = "There is an error while reading Korvan output file";
    const TCase cases[] = {
        {"no depths",
         [](const std::string& t) { return Replaced(t, "Specified Depths for", "Depths for"); },
         "There is no p-y curves data in the assigned file\rPlease check and try again", 0, 0},
        {"no curves reported",
         [](const std::string& t) { return Replaced(t, " p-y Curves Reported", " p-y Curves"); },
         error + "\rLooking for p-y curves reported", 5, 0},
        {"a curve missing", [](const std::string& t) { return CutBefore(t, "          y,"); },
         error + ", looking for p-y \rPlease check and try again", 5, 4},
        {"end of file inside a curve",
         [](const std::string& t) { return CutBefore(t, "\n\n Summary") + "\n"; },
         error + ", reading p-y curves data\rPlease check and try again", 5, 5},
        {"a count that is no number",
         [](const std::string& t) {
             // The count is converted before any depth is read, so both lists stay empty.
             return Replaced(t, "output at 5 depths", "output at five depths");
         },
         "'five' is not a valid integer value", 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TPYCurveReading reading = ReadPYCurveReport(c.Edit(PYCurveReport({})), 1);
        EXPECT_EQ(reading.Message, c.Message);
        EXPECT_FALSE(reading.Report.Complete);
        EXPECT_EQ(int(reading.Report.Depths.size()), c.Depths);
        EXPECT_EQ(int(reading.Report.Curves.size()), c.Curves);
    }
}

TEST(KorvanInputScanning, BlocksCountsAndUnits) {
    struct TCase {
        const char* Name;
        std::string Text;
        bool Sections, Soil;
        int SectionCount, Layers;
        std::string Units;
    };
    // A count comes from the first line with text below its heading, and what follows the number
    // there is ignored: "   4  rest" gives 4. A block that is not found leaves its count 0. Units
    // that come after both blocks and a further line are not picked up, so that case expects an
    // empty code.
    const TCase cases[] = {
        {"both blocks, units first", "Title\nUnits US\nSECTIONS\n 3\nx\nSOIL LAYERS\n 2\nend\n",
         true, true, 3, 2, "US"},
        {"counts after blank lines, CR LF",
         "Units SI\r\nSECTIONS\r\n\r\n   4  rest\r\n"
         "SOIL LAYERS\r\n\r\n 1\r\nend\r\n",
         true, true, 4, 1, "SI"},
        {"units after both blocks and one more line",
         "SECTIONS\n 3\nSOIL LAYERS\n 2\nnext\nUnits US\n", true, true, 3, 2, ""},
        {"sections only", "Units US\nSECTIONS\n 2\nother\n", true, false, 2, 0, "US"},
        {"soil only", "SOIL LAYERS 5\n 5\n", false, true, 0, 5, ""},
        {"neither", "Title\nUnits SI\nno blocks\n", false, false, 0, 0, "SI"},
        {"headings must start the line", " SECTIONS\n 3\n", false, false, 0, 0, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TKorvanInputScan scan = ScanKorvanInput(c.Text);
        EXPECT_EQ(scan.Error, "");
        EXPECT_EQ(scan.SectionsFound, c.Sections);
        EXPECT_EQ(scan.SoilFound, c.Soil);
        EXPECT_EQ(scan.Sections, c.SectionCount);
        EXPECT_EQ(scan.Layers, c.Layers);
        EXPECT_EQ(scan.UnitCode, c.Units);
    }
}

TEST(KorvanInputScanning, ACountThatIsNoIntegerStopsTheScan) {
    // A word in place of the count gives the conversion error, while a text that ends before any
    // count gives the message for an incomplete file.
    EXPECT_EQ(ScanKorvanInput("SECTIONS\n three\n").Error, "'three' is not a valid integer value");
    EXPECT_EQ(ScanKorvanInput("SECTIONS\n\n").Error, "This file either invalid or incomplete.");
    EXPECT_NE(ReadingSP("/no/such/folder/pile.kv12d").Error, "");
}

} // namespace

namespace {

TEST(ReportFields, NumbersReadAsTheNumberLayerReadsThem) {
    // The samples cover blanks around the number, signs, a bare point at either end, both cases of
    // the exponent letter, padded exponents, and more digits than a double can hold.
    const char* fields[] = {
        "  1.50000000E-06",
        "-2.500000E+03",
        "123456789012345",
        "1234567890123456.5",
        "0.1",
        "  7  ",
        "+3.",
        "1e22",
        "1E23",
        "9.99999999999999E-300",
        "-0.0",
        "4.448221599999244",
        "0.025400045720092454",
        "12.5E-22",
        "1.0E-0023",
        ".5",
    };
    for (const char* field : fields) {
        SCOPED_TRACE(field);
        const double expected = TextToFloat(field);
        const double read = FieldToFloat(field);
        // Comparing the bytes is stricter than comparing the values: it tells -0.0 from 0.0 and
        // shows a difference in the last bit.
        EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << read << " " << expected;
    }
    // Blanks are accepted around a number but not inside it: "  7  " reads, "1 2" throws. An empty
    // field throws as well instead of reading as 0.
    for (const char* bad : {"1.0X-05", "1.0E", "--1", "1.0E+", "", "1 2"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(FieldToFloat(bad), EConvertError);
    }
}

} // namespace
