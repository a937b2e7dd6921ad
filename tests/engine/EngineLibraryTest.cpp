// The engine library as the program meets it: loaded by its file name, called
// through its entry point in the input file's folder, talking through the
// names, control, progress and status files.

#include "EngineTestModel.h"
#include "model/EngineProtocol.h"
#include "model/LoadTableColumns.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "results/StatusFile.h"
#include "run/DynamicLibrary.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <sstream>
#include <thread>

namespace {

std::vector<std::string> Lines(const std::string& path) {
    return SplitLines(ReadTextFile(path));
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool Contains(const std::string& path, const std::string& text) {
    return ReadTextFile(path).find(text) != std::string::npos;
}

// The words after the key on the first line that starts with it, after the
// line `after`.
std::vector<std::string> WordsAfter(const std::vector<std::string>& lines,
                                    const std::string& after, const std::string& key) {
    auto start = std::find(lines.begin(), lines.end(), after);
    for (auto it = start; it != lines.end(); ++it)
        if (it->rfind(key, 0) == 0) {
            std::istringstream in(it->substr(key.size()));
            std::vector<std::string> words;
            for (std::string word; in >> word;)
                words.push_back(word);
            return words;
        }
    ADD_FAILURE() << "no " << key << " after " << after;
    return {};
}

// A group of piles under a case with two push-over steps, a case switched
// off, a case with the foundation stiffness, a combination and the envelopes
// of the cases.
void FillGroup(TEngineTestModel& model, int piles, int increments, int printCode) {
    model.SetSection(29.0e6, 50.0, 3000.0, 4.0e10, 16.0);
    model.SetProperty(60.0, increments);
    model.SetSoil(100.0, 100.0);
    for (int p = 0; p < piles; ++p) {
        TEngineTestModel::TPile pile;
        pile.Y = 4.0 * (p % 50);
        pile.Z = 4.0 * (p / 50);
        pile.Beta = p % 2 == 0 ? 90.0 : 80.0;
        pile.Alpha = 45.0 * p;
        model.AddPile(pile);
    }
    const int a = model.AddCase("Lateral", printCode);
    model.AddLoad(a, {4.0e5, 3.0e4, 1.0e4, 0, 2.0e5, -1.0e5}, {0, 1.0, 1.0});
    const int b = model.AddCase("Switched off", printCode);
    model.AddLoad(b, {1.0e5, 0, 0, 0, 0, 0}, {0, 0, 0});
    model.SetCaseInt(b, CaseCol::RunAnalysis, 1);
    model.SetPushOver(a, {0.5, 2.0});
    model.AddComb({{a, 1.5}, {b, 1.0}}, printCode);
    const int c = model.AddCase("Stiffness", printCode);
    model.AddLoad(c, {1.0e5, 1.0e4, 0, 0, 0, 0}, {0, 0, 0});
    model.SetCaseInt(c, CaseCol::FoundStiffNumber, 2);
    model.SetCaseInt(c, CaseCol::ComputeStiff, 1);
    model.Model().KodeCASESEnv = 1;
    model.Model().KodeCASESEnvPrint = printCode;
}

// The folder of a run with its input file, names file and control file.
class EngineLibrary : public ::testing::Test {
protected:
    void Prepare(TEngineTestModel& model) {
        model.Save(fDir.File("Group.tv12d"));
        fNames = PrepareEngineRun(model.Model(), fDir.Path());
    }

    // Calls the entry point as the run's thread does, in the input file's folder.
    std::int32_t Call(std::int32_t kodein = EngineRequestAnalysis) {
        return CallEngineLibrary(TORVI_ENGINE_LIBRARY, fDir.Path(), kodein);
    }

    std::string File(char letter) const { return fNames.Companion(letter); }

    TTempDir fDir;
    TEngineFileNames fNames;
};

TEST_F(EngineLibrary, RunWritesItsFilesWithTheHeadingsOfTheReaders) {
    TEngineTestModel model(true);
    FillGroup(model, 4, 40, 111);
    Prepare(model);
    ASSERT_EQ(Call(), static_cast<std::int32_t>(TEngineResult::Completed));

    const auto status = Lines(File('s'));
    EXPECT_TRUE(HasLine(status, "RUN COMPLETED"));
    EXPECT_TRUE(HasLine(status, "CASE 1 STATUS 1 PRINT 111 STEPS 2"));
    EXPECT_TRUE(HasLine(status, "PUSHOVER 1 STEP 2 FACTOR  2.00000000000000E+000 STATUS 1"));
    EXPECT_TRUE(HasLine(status, "CASE 2 STATUS 9 PRINT 111 STEPS 0"));
    EXPECT_TRUE(HasLine(status, "CASE 3 STATUS 1 PRINT 111 STEPS 0 STIFFNESS 1"));
    EXPECT_TRUE(HasLine(status, "COMB 1 STATUS 1 PRINT 111"));
    EXPECT_TRUE(HasLine(status, "ENVELOPE CASES STATUS 1 PRINT 111"));
    EXPECT_TRUE(Contains(File('r'), "Load case 2 (Switched off): not analysed: it is set not to "
                                    "be analysed (Run Analysis? no)."));

    const auto results = Lines(File('a'));
    for (const char* heading : {"** COMPUTATION RESULTS **", "LOAD CASES RESULTS 3",
                                "LOAD CASE : 1", "PUSHOVER STEPS 2", "END PUSHOVER STEP 2",
                                "LOAD CASE : 2", "FOUNDATION STIFFNESS METHOD 1 FACTORS 2 STATUS 1",
                                "FLEXIBILITY 6", "STIFFNESS 6", "LOAD CASE ENV : 1",
                                "LOAD CASE ENV : 2", "LOAD COMBINATIONS RESULTS 1",
                                "LOAD COMB. : 1", "** END OF RESULTS **"})
        EXPECT_TRUE(HasLine(results, heading)) << heading;
    // The values of the file are those of the analysis, to their 15 digits.
    TTestRun run(model.Analysis());
    const auto cap = WordsAfter(results, "LOAD CASE : 1", "CAP DISPLACEMENTS");
    ASSERT_EQ(cap.size(), 6u);
    for (int c = 0; c < 6; ++c)
        EXPECT_NEAR(TextToFloat(cap[c]), run.Case(1).Response.CapDisplacement[c],
                    1e-13 * std::abs(run.Case(1).Response.CapDisplacement[c]));
    // Every pile lists its stations and the columns of its rows.
    const auto along = WordsAfter(results, "LOAD CASE : 1", "PILE 2 STATIONS");
    ASSERT_GE(along.size(), 3u);
    EXPECT_EQ(along[0], "41");
    EXPECT_EQ(along[1], "COLUMNS");

    TEngineProgress progress;
    ASSERT_TRUE(ReadEngineProgress(File('c'), progress));
    EXPECT_EQ(progress.Percent, 100);
    EXPECT_TRUE(Contains(File('o'), "LOAD CASE 1: Lateral"));
    EXPECT_TRUE(Contains(File('t'), "Case 1"));
}

// A two-dimensional model moves in X, Y and about Z: three cap values, pile
// heads of 4 x 3 + 4 values and the columns of the plane along the piles.
TEST_F(EngineLibrary, TwoDimensionalResultsHoldThePlaneOnly) {
    TEngineTestModel model(false);
    model.SetSection(29.0e6, 50.0, 3000.0, 4.0e10, 16.0);
    model.SetProperty(60.0, 20);
    model.SetSoil(100.0, 100.0);
    for (double y : {-4.0, 4.0}) {
        TEngineTestModel::TPile row;
        row.Y = y;
        row.Alpha = 10.0 * y;
        row.Count = 3;
        model.AddPile(row);
    }
    const int c = model.AddCase("Plane", 111);
    model.AddLoad(c, {2.0e5, 3.0e4, 0, 0, 0, 1.0e5}, {0, 0, 0});
    Prepare(model);
    ASSERT_EQ(Call(), static_cast<std::int32_t>(TEngineResult::Completed));
    const auto results = Lines(File('a'));
    EXPECT_TRUE(HasLine(results, "NDOF 3"));
    EXPECT_EQ(WordsAfter(results, "LOAD CASE : 1", "CAP FORCES").size(), 3u);
    EXPECT_TRUE(HasLine(results, "PILE HEADS 2 VALUES 16"));
    EXPECT_EQ(WordsAfter(results, "PILE HEADS 2 VALUES 16", "     1").size(), 16u);
    EXPECT_TRUE(HasLine(results, "PILE 1 COUNT 3 INCREMENTS 20 LENGTH  7.20000000000000E+002 "
                                 "STRESS 1"));
    EXPECT_TRUE(HasLine(results, "PILE 2 STATIONS 21 COLUMNS 13 0 1 2 5 6 9 12 15 18 19 20 22 26"));
}

// Two pinned piles standing 10 ft above the ground under twice the axial
// force they buckle at: the case carries part of its load, in load steps,
// and the files say so with the results of the part reached.
TEST_F(EngineLibrary, PartOfTheLoadSolvedIsReportedWithItsResults) {
    TEngineTestModel model(false);
    const double ei = 29.0e6 * 300.0, free = 120.0;
    model.SetSection(29.0e6, 20.0, 300.0, 0.0, 10.0);
    model.SetProperty(30.0, 60);
    model.SetSoil(2000.0, 2000.0);
    for (double y : {-5.0, 5.0}) {
        TEngineTestModel::TPile pile;
        pile.HeadZZ = 1;
        pile.Y = y;
        pile.Ground = 10.0;
        model.AddPile(pile);
    }
    const double buckling = 3.14159 * 3.14159 * ei / (4.0 * free * free);
    const int c = model.AddCase("Beyond buckling", 111);
    model.AddLoad(c, {2.0 * 2.0 * buckling, 2000.0, 0, 0, 0, 0}, {0, 0, 0});
    model.SetCaseFloat(c, CaseCol::InitialStep, 0.1);
    model.SetCaseFloat(c, CaseCol::MinimumStep, 0.01);
    Prepare(model);
    ASSERT_EQ(Call(), static_cast<std::int32_t>(TEngineResult::Completed));

    std::string error;
    const auto status = ReadStatusFile(File('s'), error);
    ASSERT_TRUE(status) << error;
    ASSERT_EQ(status->Cases.size(), 1u);
    EXPECT_EQ(status->Cases[0].Status, 2);
    EXPECT_TRUE(HasResults(status->Cases[0].Status));
    const auto results = Lines(File('a'));
    EXPECT_TRUE(HasLine(results, "ENGINE Torvi nonlinear engine 1.0"));
    EXPECT_TRUE(HasLine(results, "STATUS 2"));
    const auto force = WordsAfter(results, "LOAD CASE : 1", "CAP FORCES");
    ASSERT_EQ(force.size(), 3u);
    // Short of the buckling load of the two piles, and a good part of it.
    const double carried = TextToFloat(force[0]);
    EXPECT_LT(carried, 2.0 * buckling);
    EXPECT_GT(carried, 0.5 * buckling);
    EXPECT_TRUE(HasLine(results, "PILE 1 STATIONS 61 COLUMNS 13 0 1 2 5 6 9 12 15 18 19 20 22 26"));
    EXPECT_TRUE(Contains(File('r'), "Load case 1 (Beyond buckling): part of the load solved: the "
                                    "load fraction "));
    EXPECT_TRUE(Contains(File('o'), "Status 2: part of the load solved"));
}

TEST_F(EngineLibrary, StopRequestedBeforeTheRunEndsItWithNothingAnalysed) {
    TEngineTestModel model(true);
    FillGroup(model, 4, 40, 1);
    Prepare(model);
    WriteEngineControl(File('y'), true);
    EXPECT_EQ(Call(), static_cast<std::int32_t>(TEngineResult::Stopped));
    EXPECT_TRUE(HasLine(Lines(File('s')), "RUN STOPPED"));
    EXPECT_FALSE(Contains(File('s'), "STATUS 1"));
}

// The program writes "STOP PROCESS" while the engine works on a large group:
// the call ends stopped and what was not done has status 9.
TEST_F(EngineLibrary, StopFromAnotherThreadEndsTheRun) {
    TEngineTestModel model(true);
    FillGroup(model, 2500, 100, 1);
    Prepare(model);
    std::future<std::int32_t> run = std::async(std::launch::async, [this] { return Call(); });
    // Stop as soon as the engine reports that it analyses the piles (a stop
    // seen while the file is still read ends the run before any case exists).
    TEngineProgress progress;
    while (!(ReadEngineProgress(File('c'), progress) && progress.Percent > 0) &&
           run.wait_for(std::chrono::milliseconds(1)) == std::future_status::timeout) {
    }
    WriteEngineControl(File('y'), true);
    ASSERT_EQ(run.wait_for(std::chrono::minutes(2)), std::future_status::ready);
    EXPECT_EQ(run.get(), static_cast<std::int32_t>(TEngineResult::Stopped));
    EXPECT_TRUE(HasLine(Lines(File('s')), "RUN STOPPED"));
    EXPECT_TRUE(Contains(File('r'), "the run was stopped before it was analysed"));
}

TEST_F(EngineLibrary, RefusesWhatItCannotRun) {
    EXPECT_EQ(Call(), static_cast<std::int32_t>(TEngineResult::NamesFileMissing));
    TEngineTestModel model(true);
    FillGroup(model, 4, 40, 1);
    Prepare(model);
    EXPECT_EQ(Call(7), static_cast<std::int32_t>(TEngineResult::UnknownRequest));
    // An input file that is not one.
    WriteFileBytesAtomically(fNames.Input, "A title\r\nNOT A VERSION TAG\r\n");
    EXPECT_EQ(Call(), static_cast<std::int32_t>(TEngineResult::InputUnreadable));
    EXPECT_TRUE(HasLine(Lines(File('s')), "RUN FAILED"));
    EXPECT_TRUE(Contains(File('r'), "The run failed."));
}

// An older input file whose upgrade fails opens no model: a segment of its
// pile property names cross section 3 of the 2 the file has. The run ends as
// one whose input could not be read, with the reason in the notes.
TEST_F(EngineLibrary, AnInputFileWhoseUpgradeFailsIsUnreadable) {
    TEngineTestModel model(true);
    FillGroup(model, 4, 40, 1);
    Prepare(model);
    std::string text = ReadTextFile(FixturePath("model/fixtures/Version9SI3D.tv9d"));
    const size_t properties = text.find("* Pile Properties");
    const size_t segment = text.find("10 20 2 25000000 1 1  ", properties);
    ASSERT_NE(segment, std::string::npos);
    text.replace(segment, 22, "10 20 3 25000000 1 1  ");
    WriteFileBytesAtomically(fNames.Input, text);
    EXPECT_EQ(Call(), static_cast<std::int32_t>(TEngineResult::InputUnreadable));
    EXPECT_TRUE(HasLine(Lines(File('s')), "RUN FAILED"));
    EXPECT_TRUE(Contains(File('r'), "refers to cross section 3, which does not exist"));
    EXPECT_TRUE(Contains(File('r'), "The input file could not be read into a model."));
}

} // namespace
