// The engine's status and results files read into the result state: the
// files as the engine writes them, cut off or of another model.

#include "results/ResultState.h"
#include "results/ResultWords.h"
#include "results/ResultsFile.h"
#include "results/ResultsReading.h"
#include "results/StatusFile.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"
#include "tables/FloatColumn.h"
#include "tables/IntColumn.h"
#include "tables/Table.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Exercises the path of an engine run's results from text to tables and result state. Built texts
// are written to a temporary directory; ReadStatusFile and GetFirstResults take the status text,
// while a TResultsFileReader picks single blocks out of the results text into TResultData. That
// data then goes on to TResultState and the head tables. The scale given to each response marks
// its block, so a value tells where it was read. Small tests of status texts, word splitting and
// selection names close the set.
void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Holds one of each kind of entry: a plain case, a case with two push-over steps of which the
// second has status 9, a case with a STIFFNESS word, a combination, and envelopes for the cases
// only. The two blanks after FACTOR also make the reader accept wider gaps between words.
const char* const kStatus = "TORVI ENGINE STATUS\r\nFORMAT 1\r\nRUN COMPLETED\r\nDIMENSION 3\r\n"
                            "LOAD CASES 3\r\n"
                            "CASE 1 STATUS 1 PRINT 111 STEPS 0\r\n"
                            "CASE 2 STATUS 1 PRINT 11 STEPS 2\r\n"
                            "PUSHOVER 2 STEP 1 FACTOR  5.0E-001 STATUS 1\r\n"
                            "PUSHOVER 2 STEP 2 FACTOR  1.0E+000 STATUS 9\r\n"
                            "CASE 3 STATUS 9 PRINT 1 STEPS 0 STIFFNESS 9\r\n"
                            "LOAD COMBINATIONS 1\r\nCOMB 1 STATUS 3 PRINT 111\r\n"
                            "ENVELOPE CASES STATUS 1 PRINT 111\r\nEND\r\n";

// One 3-D pile of 2 increments: case 1 with heads and values along the
// pile, case 2 with two push-over steps, case 3 not analysed.
std::string Response(double scale) {
    auto v = [scale](double x) { return std::to_string(x * scale); };
    // Only values passed through v follow the scale. The first cap displacement equals the scale
    // itself, 3 for case 2 and 7 for the envelope, while the cap forces are 10 to 60 in every
    // block.
    std::string text = "CAP DISPLACEMENTS " + v(1) + " " + v(2) + " 3 4 5 6\r\n" +
                       "CAP FORCES 10 20 30 40 50 60\r\n" + "PILE HEADS 1 VALUES 28\r\n" + "1";
    // The 28 head values run from 100 to 127 at scale 1, so each value minus 100 is its place in
    // the list.
    for (int i = 0; i < 28; ++i)
        text += " " + v(100 + i);
    text += "\r\nPILES ALONG 1\r\nPILE 1 STATIONS 3 COLUMNS 4 0 2 9 26\r\n";
    // At scale 1 the middle station reads 10, 1.5, 4000 and 0.25 for columns 0, 2, 9 and 26. The
    // distance and the last column are not scaled.
    for (int s = 0; s < 3; ++s)
        text += std::to_string(s * 10) + " " + v(0.5 + s) + " " + v(2000.0 * (s + 1)) + " 0.25\r\n";
    return text;
}

std::string ResultsText(int piles = 1) {
    std::string text = "TORVI ENGINE RESULTS\r\nFORMAT 1\r\nENGINE test\r\nTITLE t\r\nUNITS 1\r\n"
                       "DIMENSION 3\r\nNDOF 6\r\nPILES " +
                       std::to_string(piles) + "\r\n";
    // The count of piles changes only this header; the responses below describe one pile in any
    // case. That is enough for a file of two piles that is to be refused by its header.
    for (int p = 1; p <= piles; ++p)
        text += "PILE " + std::to_string(p) + " COUNT 1 INCREMENTS 2 LENGTH 20 STRESS 1\r\n";
    // Case 2 nests its parts in a fixed order: its own response, the push-over steps with a
    // response each, then the foundation matrix, all before its END line.
    text += "** COMPUTATION RESULTS **\r\nLOAD CASES RESULTS 3\r\n"
            "LOAD CASE : 1\r\nNAME First\r\nSTATUS 1\r\nPRINT 111\r\n" +
            Response(1) + "END LOAD CASE 1\r\n" +
            "LOAD CASE : 2\r\nNAME Push\r\nSTATUS 1\r\nPRINT 111\r\n" + Response(3) +
            "PUSHOVER STEPS 2\r\nPUSHOVER STEP 1 FACTOR 0.5 STATUS 1\r\n" + Response(0.5) +
            "END PUSHOVER STEP 1\r\nPUSHOVER STEP 2 FACTOR 1.0 STATUS 1\r\n" + Response(1) +
            "END PUSHOVER STEP 2\r\n"
            "FOUNDATION STIFFNESS METHOD 1 FACTORS 1 STATUS 1\r\nFACTOR 1 1.5\r\nFLEXIBILITY 6\r\n";
    // The last column holds the row's index, so an entry read from the wrong row or with rows and
    // columns swapped gives another number.
    for (int i = 0; i < 6; ++i)
        text += "1 2 3 4 5 " + std::to_string(i) + "\r\n";
    text += "END FOUNDATION STIFFNESS\r\nEND LOAD CASE 2\r\n"
            "LOAD CASE : 3\r\nNAME Off\r\nSTATUS 9\r\nEND LOAD CASE 3\r\n"
            "LOAD CASES ENVELOPES\r\nLOAD CASE ENV : 2\r\nNAME Maximum Envelope, Load Cases\r\n"
            "STATUS 1\r\nPRINT 111\r\n" +
            Response(7) + "END LOAD CASE ENV 2\r\n** END OF RESULTS **\r\n";
    return text;
}

// Matches what ResultsText writes by default; the tests of refusal change one field of it at a
// time.
TResultExpectation OnePile(bool kips = false) {
    TResultExpectation e;
    e.Piles = 1;
    e.Increments = {2};
    e.Kips = kips;
    return e;
}

// Holds one reader and one file path through a test, so later reads can use what the reader saw on
// earlier ones. The path is initialised from dir, which therefore has to be declared before it.
struct TReadFixture : ::testing::Test {
    TTempDir dir;
    std::string file = dir.File("model.a");
    TResultsFileReader reader;
    TResultData data;
    std::string error;

    bool Read(const TResultBlock& block, const TResultExpectation& e = OnePile()) {
        return reader.Read(file, e, block, data, error);
    }
};

} // namespace

TEST(StatusFile, ReadsCasesStepsCombinationsAndEnvelopes) {
    TTempDir dir;
    Write(dir.File("s"), kStatus);
    std::string error;
    const std::optional<TEngineStatus> s = ReadStatusFile(dir.File("s"), error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->Run, "COMPLETED");
    ASSERT_EQ(s->Cases.size(), 3u);
    EXPECT_EQ(s->Cases[1].Print, 11);
    ASSERT_EQ(s->Cases[1].Steps.size(), 2u);
    EXPECT_DOUBLE_EQ(s->Cases[1].Steps[0].Factor, 0.5);
    EXPECT_EQ(s->Cases[1].Steps[1].Status, 9);
    EXPECT_EQ(s->Cases[2].Stiffness, 9);
    ASSERT_EQ(s->Combs.size(), 1u);
    EXPECT_EQ(s->Combs[0].Status, 3);
    ASSERT_TRUE(s->CaseEnvelopes);
    // The text has an ENVELOPE line for the cases and none for the combinations, so this one stays
    // empty.
    EXPECT_FALSE(s->CombEnvelopes);
}

TEST(StatusFile, RefusesCutOffForeignAndMissingFiles) {
    TTempDir dir;
    std::string cut = kStatus;
    // The text still announces three cases but ends after the second, without an END line.
    cut.resize(cut.find("CASE 3"));
    // The other texts each break a rule of their own: a foreign first line, a case numbered 2
    // where 1 is due, and a second case where one was announced.
    const std::pair<std::string, std::string> cases[] = {
        {"cut", cut},
        {"foreign", "SOME OTHER FILE\r\nFORMAT 1\r\nEND\r\n"},
        {"disorder", "TORVI ENGINE STATUS\r\nFORMAT 1\r\nLOAD CASES 2\r\nCASE 2 STATUS 1 PRINT 1\r\nEND\r\n"},
        {"toomany", "TORVI ENGINE STATUS\r\nFORMAT 1\r\nLOAD CASES 1\r\nCASE 1 STATUS 1 PRINT 1\r\n"
                    "CASE 2 STATUS 1 PRINT 1\r\nEND\r\n"}};
    for (const auto& [name, text] : cases) {
        Write(dir.File(name), text);
        std::string error;
        EXPECT_FALSE(ReadStatusFile(dir.File(name), error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
    std::string error;
    EXPECT_FALSE(ReadStatusFile(dir.File("missing"), error));
}

TEST_F(TReadFixture, ReadsACaseIntoTheStateAndTheHeadTables) {
    Write(file, ResultsText());
    ASSERT_TRUE(Read({1, 1, false})) << error;
    EXPECT_EQ(data.Name, "First");
    EXPECT_EQ(data.Status, 1);
    TResultState state;
    // The 6 is the degrees of freedom of a 3-D model, the NDOF of the file.
    state.Assign(data, 6);
    EXPECT_DOUBLE_EQ(state.SDisx, 1.0);
    EXPECT_DOUBLE_EQ(state.SDisy, 2.0);
    EXPECT_DOUBLE_EQ(state.Momentz, 60.0);
    ASSERT_EQ(state.PileResults32D.size(), 1u);
    ASSERT_EQ(state.PileResults32D[0].size(), 4u); // increments + 2
    EXPECT_DOUBLE_EQ(state.PileResults32D[0][1][0], 10.0);
    // The indices are pile, station and column. Station 1 of column 2 is 0.5 + 1, and station 2 of
    // column 9 below is 2000 * 3.
    EXPECT_DOUBLE_EQ(state.PileResults32D[0][1][2], 1.5);
    EXPECT_DOUBLE_EQ(state.PileResults32D[0][2][9], 6000.0);
    EXPECT_DOUBLE_EQ(state.PileResults32D[0][0][26], 0.25);
    EXPECT_DOUBLE_EQ(state.PileResults32D[0][0][3], 0.0); // not listed
    // The pile lists columns 0, 2, 9 and 26, so column 9 is at place 2. A column that is not
    // listed has -1 here and reads as 0 in the state, which makes the index the way to tell a
    // missing column from a true zero.
    EXPECT_EQ(data.Response.ColumnIndex[0][9], 2);
    EXPECT_EQ(data.Response.ColumnIndex[0][3], -1);
    // The state keeps which columns the pile lists.
    ASSERT_EQ(state.kodeIndexDepthValues.size(), 1u);
    EXPECT_EQ(state.kodeIndexDepthValues[0][9], 2);
    EXPECT_EQ(state.kodeIndexDepthValues[0][3], -1);

    // Seven columns each, because the local tables are read up to column 6.
    TGridTable displ, forces, dispGlobal, forcesGlobal;
    for (TGridTable* t : {&displ, &forces, &dispGlobal, &forcesGlobal})
        for (int c = 0; c < 7; ++c)
            t->AddColumn(TFloatColumn::Class);
    StoreHeadTables(data.Response.Heads, 6, {displ, forces, dispGlobal, forcesGlobal});
    // The 28 values are spread over four tables: the global displacements start at 100, the global
    // forces end at 111, the local displacements start at 113 and the local forces at 119. The
    // last two values, 126 and 127, go to column 6 of the local tables, forces first.
    EXPECT_DOUBLE_EQ(dispGlobal.GetFloatValue(0, 0), 100.0);
    EXPECT_DOUBLE_EQ(forcesGlobal.GetFloatValue(5, 0), 111.0);
    EXPECT_DOUBLE_EQ(displ.GetFloatValue(0, 0), 113.0);
    EXPECT_DOUBLE_EQ(forces.GetFloatValue(0, 0), 119.0);
    EXPECT_DOUBLE_EQ(forces.GetFloatValue(6, 0), 126.0);
    EXPECT_DOUBLE_EQ(displ.GetFloatValue(6, 0), 127.0);
}

TEST_F(TReadFixture, KipsModelsReadForcesAlongThePilesInKips) {
    Write(file, ResultsText());
    ASSERT_TRUE(Read({1, 1, false}, OnePile(true))) << error;
    // Station 2 holds 2000 * 3 = 6000, which is divided by 1000. The deflection of the same
    // station, 0.5 + 2, is a length and keeps its value.
    EXPECT_DOUBLE_EQ(data.Response.Along[0][2][9], 6.0);  // moment / 1000
    EXPECT_DOUBLE_EQ(data.Response.Along[0][2][2], 2.5);  // deflection kept
}

TEST_F(TReadFixture, ReadsPushOverStepsAndTheFoundationMatrices) {
    Write(file, ResultsText());
    ASSERT_TRUE(Read({1, 2, false})) << error;
    TResultState state;
    state.Assign(data, 6);
    ASSERT_EQ(state.CapPushValues.size(), 2u);
    // The first index is the step, and the steps were written with scales 0.5 and 1: the first
    // displacement of step 1 is 1 * 0.5, the second one of step 2 is 2 * 1.
    EXPECT_DOUBLE_EQ(state.CapPushValues[0][0], 0.5);
    EXPECT_DOUBLE_EQ(state.CapPushValues[1][1], 2.0);
    EXPECT_DOUBLE_EQ(state.CapPushValues[1][6], 10.0); // forces after the displacements
    EXPECT_EQ(state.PushFactors, (std::vector<double>{0.5, 1.0}));
    ASSERT_EQ(state.PileHeadPushValues.size(), 2u);
    // First head value of the first step: 100 * 0.5.
    EXPECT_DOUBLE_EQ(state.PileHeadPushValues[0][0][0], 50.0);
    EXPECT_EQ(state.nfactors, 1);
    EXPECT_DOUBLE_EQ(state.factorstiff[0], 1.5);
    // The block names its matrix FLEXIBILITY, so only the flexibility type is set and the
    // stiffness type stays 0.
    EXPECT_EQ(state.itypeflexi, 1);
    EXPECT_EQ(state.itypestiff, 0);
    // The first index is the factor. Row 4 ends in 4, whereas swapped indices would give 5.
    EXPECT_DOUBLE_EQ(state.CapFlexibility[0][4][5], 4.0);
    // The state holds the response of the case itself, written with scale 3, and not that of its
    // last step.
    EXPECT_DOUBLE_EQ(state.SDisx, 3.0);
}

TEST_F(TReadFixture, ReadsEnvelopesAndCasesWithoutResponse) {
    Write(file, ResultsText());
    ASSERT_TRUE(Read({1, 2, true})) << error;
    EXPECT_DOUBLE_EQ(data.Response.CapDisplacement[0], 7.0);
    // Reading a case that was not analysed succeeds. The caller has to look at HasResponse before
    // using any values.
    ASSERT_TRUE(Read({1, 3, false})) << error;
    EXPECT_EQ(data.Status, 9);
    EXPECT_FALSE(data.HasResponse);
    // The second reading goes to the blocks it saw on the first.
    ASSERT_TRUE(Read({1, 1, false})) << error;
    EXPECT_EQ(data.Name, "First");
    // The results text has no combination blocks, so this selection is not found.
    EXPECT_FALSE(Read({2, 1, false}));
}

TEST_F(TReadFixture, TheBlocksSeenOnTheWayAreFoundAgainWhateverTheLineEnds) {
    std::string lf = ResultsText();
    // Erasing the \r leaves its \n at the same position, so the search can go on from there.
    for (std::size_t at = lf.find("\r\n"); at != std::string::npos; at = lf.find("\r\n", at))
        lf.erase(at, 1);
    // The file's last line without its end of line.
    lf.pop_back();
    // Reader and path are the same for both texts, but without the \r every later block starts
    // earlier. Positions kept from the first text would miss the blocks of the second.
    for (const std::string& text : {ResultsText(), lf}) {
        Write(file, text);
        // The walk to the envelope passes the cases, which are then read
        // from where the walk saw them.
        ASSERT_TRUE(Read({1, 2, true})) << error;
        // The order 3, 1, 2 makes the reader go back as well as forward. Case 2 comes last, which
        // is why the displacement checked after the loop is 3, its scale.
        for (int number : {3, 1, 2}) {
            ASSERT_TRUE(Read({1, number, false})) << error;
            EXPECT_EQ(data.Name, number == 1 ? "First" : number == 2 ? "Push" : "Off");
        }
        EXPECT_DOUBLE_EQ(data.Response.CapDisplacement[0], 3.0);
        ASSERT_TRUE(Read({1, 2, true})) << error;
        EXPECT_DOUBLE_EQ(data.Response.CapDisplacement[0], 7.0);
        // Only the pile asked for is read along; none at all.
        ASSERT_TRUE(Read({1, 1, false, 0})) << error;
        EXPECT_DOUBLE_EQ(data.Response.Along[0][2][9], 6000.0);
        // With no pile asked for, Along still has an entry for the pile, but an empty one, and its
        // columns count as not listed. The cap values are read all the same.
        ASSERT_TRUE(Read({1, 1, false, TResultBlock::kNoPile})) << error;
        EXPECT_TRUE(data.Response.Along[0].empty());
        EXPECT_EQ(data.Response.ColumnIndex[0][9], -1);
        EXPECT_DOUBLE_EQ(data.Response.CapDisplacement[1], 2.0);
    }
}

TEST_F(TReadFixture, RefusesFilesOfAnotherModelAndCutOffFiles) {
    Write(file, ResultsText(2));
    EXPECT_FALSE(Read({1, 1, false}));
    EXPECT_NE(error.find("does not belong"), std::string::npos);
    TResultExpectation increments = OnePile();
    // The file gives the pile 2 increments; below, Units 2 stands against the UNITS 1 of the file.
    increments.Increments = {3};
    Write(file, ResultsText());
    EXPECT_FALSE(Read({1, 1, false}, increments));
    TResultExpectation si = OnePile();
    si.Units = 2;
    EXPECT_FALSE(Read({1, 1, false}, si));
    // Cut anywhere inside the block of case 1.
    const std::string full = ResultsText();
    const size_t start = full.find("LOAD CASE : 1"), end = full.find("END LOAD CASE 1");
    // Steps of 37 characters let the cuts fall at varied places within the lines. They begin
    // inside the NAME line and stop before the END line, so no cut leaves a complete block.
    for (size_t at = start + 20; at < end; at += 37) {
        Write(file, full.substr(0, at));
        EXPECT_FALSE(Read({1, 1, false})) << at;
    }
    // The first 60 characters end right after the word UNITS and its blank, so the header itself
    // is cut before its value.
    Write(file, full.substr(0, 60));
    EXPECT_FALSE(Read({1, 1, false}));
}

TEST(ResultStatuses, GoIntoTheLoadingTablesWhenTheModelHoldsTheCases) {
    TTempDir dir;
    Write(dir.File("s"), kStatus);
    TGridTable cases, combs;
    for (int c = 0; c < 2; ++c) {
        cases.AddColumn(TIntColumn::Class);
        combs.AddColumn(TIntColumn::Class);
    }
    // The rows match the counts passed to GetFirstResults: three cases and one combination.
    cases.SetRowCount(3);
    combs.SetRowCount(1);
    bool load = false, push = false;
    TRecordingMessageSink sink;
    ASSERT_TRUE(GetFirstResults(dir.File("s"), cases, 3, combs, 1, load, push, true));
    EXPECT_TRUE(load);
    // Case 2 has two push-over steps, which is what sets this flag.
    EXPECT_TRUE(push);
    // The status goes into column 1, and case n into row n - 1.
    EXPECT_EQ(cases.GetIntValue(1, 0), 1);
    EXPECT_EQ(cases.GetIntValue(1, 2), 9);
    EXPECT_EQ(combs.GetIntValue(1, 0), 3);
    EXPECT_TRUE(sink.Texts().empty());
    // A status file of another model: one message, nothing stored.
    cases.SetIntValue(1, 0, 0);
    // The model now has two cases and the file three. The load flag, true from the call before,
    // has to come back false.
    EXPECT_FALSE(GetFirstResults(dir.File("s"), cases, 2, combs, 1, load, push, true));
    EXPECT_EQ(cases.GetIntValue(1, 0), 0);
    EXPECT_FALSE(load);
    EXPECT_EQ(sink.Texts().size(), 1u);
}

TEST(ResultStatuses, TextsOfSelectionsWithoutResults) {
    EXPECT_EQ(SelectionStatusText(0), "Not Analyzed");
    EXPECT_EQ(SelectionStatusText(3), "Error in Analysis");
    EXPECT_EQ(SelectionStatusText(9), "Analysis not performed");
    // Status 1 has results, so there is nothing to explain and the text is empty.
    EXPECT_EQ(SelectionStatusText(1), "");
}

TEST(ResultWords, Get2StringsSplitsAtBlanksCommasAndReturns) {
    std::vector<std::string> words;
    // Blanks and tabs in a row count as one separator and leading ones are skipped, while two
    // commas enclose an empty word. The last argument limits the words: "a b c d" with 2 gives a
    // and b, and the rest is dropped.
    EXPECT_EQ(Get2Strings("  a b\tc", words, 10), 3);
    EXPECT_EQ(words, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Get2Strings("a,,b", words, 10), 3);
    EXPECT_EQ(words, (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Get2Strings("a b c d", words, 2), 2);
    EXPECT_EQ(words, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Get2Strings("", words, 5), 0);
}

TEST(SelectionName, NamesCasesCombinationsAndEnvelopes) {
    // CaseComb 1 stands for cases and 2 for combinations. For an envelope the number no longer
    // counts cases but chooses the kind, 1 for the minimum and 2 for the maximum.
    const struct {
        int CaseComb, Number;
        bool Envelope;
        const char* Name;
    } cases[] = {{1, 3, false, "Load Case 3"},
                 {2, 12, false, "Load Comb. 12"},
                 {1, 1, true, "Minimum Envelope, Load Cases"},
                 {2, 2, true, "Maximum Envelope, Load Combinations"}};
    for (const auto& c : cases)
        EXPECT_EQ(LoadCaseCombName(c.CaseComb, c.Number, c.Envelope), c.Name);
}
