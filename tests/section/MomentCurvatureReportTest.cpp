/*
 * Checks the text of the report that a moment-curvature run writes: one report as a whole against
 * a golden fixture, then headings, unit labels and number formats. Tests either build a section,
 * call Compute and pick lines from the report on disk, or fill a TMCStepRecord by hand and let
 * WriteValuesCurve write a single line. The helpers of the fixture cut up or rebuild such lines
 * and so repeat the engine's layout; a change to that layout has to be made in them too.
 */
#include "MomentCurvatureSupport.h"

#include "model/GrpData.h"
#include "platform/TextFile.h"
#include "section/NonlinearSectionColumns.h"

#include <sstream>

namespace {

class MomentCurvatureReport : public TMomentCurvatureTest {
protected:
    // The lines of a thrust's curve: those after its column rule.
    static std::vector<std::string> CurveLines(const std::vector<std::string>& report,
                                               int points) {
        // Stops at the first column rule, so with several thrusts the lines are those of the first
        // curve.
        const auto rule = std::find_if(report.begin(), report.end(), [](const std::string& l) {
            return l.find("-----  ---") != std::string::npos;
        });
        // The distance counts the rule itself, so more than points lines must remain; with no rule
        // it is 0. Both cases return an empty list, which the callers catch by checking the size.
        if (report.end() - rule <= points)
            return {};
        return {rule + 1, rule + 1 + points};
    }
    // Blank fields vanish here, so the number of words tells how many columns were filled.
    static std::vector<std::string> Words(const std::string& line) {
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string word; in >> word;)
            words.push_back(word);
        return words;
    }
    // The indent, each value right-aligned in a field of 14 (empty: blank)
    // and the two blanks before an empty run message.
    static std::string Fields(const std::vector<std::string>& values) {
        std::string line(5, ' ');
        // A value may have at most 14 characters, as the size is unsigned and the difference would
        // wrap round.
        for (const std::string& value : values)
            line += std::string(14 - value.size(), ' ') + value;
        return line + "  ";
    }
    // What WriteValuesCurve writes for a step.
    std::string CurveLine(TMCEng& e, const TMCStepRecord& step) {
        const std::string path = Folder.File("line.txt");
        TTextFileWriter file(path);
        e.WriteValuesCurve(file, step);
        // Committed before the file is read back; at(0) then throws if no line was written.
        file.Commit();
        return SplitLines(ReadTextFile(path)).at(0);
    }
};

TEST_F(MomentCurvatureReport, AReportInKipsAsAWhole) {
    // Plain concrete in tension: short curves that end without equilibrium,
    // and a thrust beyond the squash load.
    GroupData->UseKipsLoading = 1;
    Rectangle(12, 12, 0);
    SetThrusts({-28000, -20000, 1000000});
    Axes(true, false);
    SetI(NLCol::Smooth, 0);
    SetI(NLCol::EquivElastoplastic, 1);
    // The result is a state and not a count of thrusts: two thrusts that both give curves return 1
    // in MCReportReadingTest.cpp.
    EXPECT_EQ(Compute(), 3);
    const std::vector<std::string> golden =
        SplitLines(ReadTextFile(FixturePath("section/fixtures/TensionInKips.sczp")));
    const std::vector<std::string> report = Report(".sczp");
    // Asserted first, because the loop indexes both lists by the golden size.
    ASSERT_EQ(report.size(), golden.size());
    for (std::size_t i = 0; i < golden.size(); ++i)
        EXPECT_EQ(report[i], golden[i]) << "line " << i + 1;
    // Every line ends with CR LF.
    const std::string bytes = ReadFileBytes(ReportPath(".sczp"));
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), long(golden.size()));
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), long(golden.size()));
}

TEST_F(MomentCurvatureReport, TheFirstLineHasNoStiffnessAndNoNeutralAxis) {
    Rectangle(12, 20);
    SetThrusts({0});
    Axes(true, false);
    ASSERT_EQ(Compute(), 1);
    const auto lines = CurveLines(Report(".sczp"), 2);
    ASSERT_EQ(lines.size(), 2u);
    // The first 33 characters are the indent of 5 and two fields of 14, curvature and moment. The
    // next 28 are the two blank fields, which is why this line has 6 words and the next one 8.
    EXPECT_EQ(lines[0].substr(0, 33), "        0.000000000      0.000000");
    EXPECT_EQ(lines[0].substr(33, 28), std::string(28, ' '));
    EXPECT_EQ(Words(lines[0]).size(), 6u);
    EXPECT_EQ(Words(lines[1]).size(), 8u);
}

TEST_F(MomentCurvatureReport, SteelSectionsHaveSixValueColumns) {
    Pipe(12, 0.5);
    SetThrusts({0});
    Axes(false, true);
    ASSERT_EQ(Compute(), 1);
    const auto report = Report(".scyp");
    // The result table of the Y axis gives the number of lines to expect, which ties the text to
    // the stored curve.
    const int points = Curve(OneSided(1), 0).RowCount();
    const auto lines = CurveLines(report, points);
    ASSERT_EQ(int(lines.size()), points);
    EXPECT_EQ(Words(lines[1]).size(), 6u);
    // The closing line carries the run message as a seventh word.
    EXPECT_EQ(Words(lines.back()).size(), 7u);
    EXPECT_EQ(Words(lines.back()).back(), "S");
    EXPECT_EQ(LinesWith(report, "    Bending       Bending       Bending       Depth to      "
                                "Max Comp     Max Steel    Run")
                  .size(),
              1u);
}

TEST_F(MomentCurvatureReport, SILabels) {
    SetI(NLCol::isection, nkRectangularConcrete);
    SetF(NLCol::Width, 400);
    SetF(NLCol::Height, 600);
    SetF(NLCol::fcConc, 27580);
    SetF(NLCol::coverreinf, 60);
    SetF(NLCol::Esreinf, 200000000);
    SetF(NLCol::fyreinf, 414000);
    // Each bar is an area in mm^2 and two coordinates in mm. They keep the cover of 60: 400 / 2 -
    // 60 = 140 and 600 / 2 - 60 = 240.
    SetBars({{500, -140, -240}, {500, 140, -240}, {500, -140, 240}, {500, 140, 240}});
    SetThrusts({500});
    Axes(true, false);
    ASSERT_EQ(Compute(2), 1);
    const auto report = Report(".sczp");
    EXPECT_EQ(LinesWith(report, "Axial Thrust Force =     500.000 kN ,").size(), 1u);
    EXPECT_EQ(LinesWith(report, "     rad/m         kN-m          kN-m2           m            m/m"
                                "           m/m           kPa           kPa          ")
                  .size(),
              1u);
    EXPECT_EQ(LinesWith(report, "                     kN         ").size(), 1u);
    EXPECT_EQ(
        LinesWith(report, "     No.                kN                   m-kN               Strain")
            .size(),
        1u);
    // Stresses in kPa with three decimals.
    const auto lines = CurveLines(report, 3);
    ASSERT_EQ(lines.size(), 3u);
    // The index counts words, so it needs a line with its fields filled; the blanks of the first
    // line would shift it.
    const std::string concrete = Words(lines[2])[6];
    // The point and three digits make 4.
    EXPECT_EQ(concrete.size() - concrete.find('.'), 4u);
}

TEST_F(MomentCurvatureReport, ValueFieldsFollowTheirSizes) {
    Engine = std::make_unique<TMCEng>();
    TMCEng& e = *Engine;
    e.kodeunits = 1;
    e.isection = nkSteelPipe;
    e.mypkode = 2;
    e.xxmin = -12;
    e.xxmax = 12;
    struct Case {
        double curvature, moment, compstrain;
        std::string line;
    };
    // Stiffness is moment over curvature and depth is compstrain over curvature: 123.456 / 0.001 =
    // 123456 and 0.002 / 0.001 = 2. Zero curvature leaves both fields blank instead of dividing.
    // Larger numbers give up decimals; the moments here are printed with six, three and two.
    const Case cases[] = {
        {0.001, 123.456, 0.002,
         Fields({"0.001000000", "123.456000", "123456.0", "2.0000000", "0.0020000", "0.000"})},
        {0.001, -1234567.8, 0.002,
         Fields({"0.001000000", "-1234567.800", "-1234567800", "2.0000000", "0.0020000",
                 "0.000"})},
        {0.0, -5, 0.0,
         Fields({"0.000000000", "-5.000000", "", "", "0.0000000", "0.000"})},
        {0.01, 2e8, 0.002,
         Fields({"0.010000000", "200000000.00", "20000000000", "0.2000000", "0.0020000",
                 "0.000"})},
    };
    for (const Case& c : cases) {
        TMCStepRecord step;
        step.curvature = c.curvature;
        step.moment = c.moment;
        step.compstrain = c.compstrain;
        EXPECT_EQ(CurveLine(e, step), c.line) << c.moment;
    }
    // A negative direction measures the depth from the opposite face.
    e.mypkode = 3;
    TMCStepRecord negative;
    negative.curvature = -0.0001;
    negative.moment = -1000;
    negative.compstrain = 0.002;
    // 0.002 / -0.0001 is -20, and measured across the section's 24 from xxmin to xxmax that
    // becomes 24 - 20 = 4.
    EXPECT_EQ(Words(CurveLine(e, negative))[3], "4.0000000");
    // SI stiffnesses keep three decimals up to 1e8.
    e.kodeunits = 2;
    // The engine still holds the negative direction from the case above, so it is set back.
    e.mypkode = 2;
    TMCStepRecord si;
    si.curvature = 0.01;
    si.moment = 12.5;
    // 12.5 / 0.01 = 1250, with three decimals where the first case in kodeunits 1 prints one.
    EXPECT_EQ(Words(CurveLine(e, si))[2], "1250.000");
}

} // namespace
