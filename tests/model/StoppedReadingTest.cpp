// What opens from a file that stops early or holds values that cannot be
// taken: the reader's message, the model of what was read, and a model that
// saves and reads back the same.
#include "ModelFileSupport.h"
#include "SectionFileSupport.h"
#include "model/ModelSnapshot.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <iterator>
#include <gtest/gtest.h>

namespace {

using TLines = TFileTest::TLines;

const char* const kBent = "model/fixtures/Bent2DSI.tv12d";
const char* const kFlexibleCap = "model/fixtures/FlexibleCap3D.tv12d";
const char* const kVersion9 = "model/fixtures/Version9SI3D.tv9d";

class StoppedReading : public ::testing::Test, public TFileTest {
protected:
    TLines Fixture(const char* path) { return FileLines(FixturePath(path)); }
};

// A file cut after any of its lines opens with what was read and saves: the
// counts always agree with the rows they count, and what a row's reader
// finishes (statuses, the derived columns of a section, the other form of the
// moment-curvature sets, the flexible cap's model) follows what was read. The
// fixture holds every section of the current file; its lines are taken in
// interleaved shards that the test runner runs side by side.
constexpr int kCutShards = 4;

class CutFile : public ::testing::TestWithParam<int>, public TFileTest {};

TEST_P(CutFile, AFileCutAfterAnyLineOpensIntoAModelThatSaves) {
    const TLines lines = FileLines(FixturePath(kFlexibleCap));
    for (size_t cut = 2 + GetParam(); cut < lines.size(); cut += kCutShards) {
        SCOPED_TRACE("cut after line " + std::to_string(cut));
        auto model = Open(TLines(lines.begin(), lines.begin() + cut));
        ASSERT_TRUE(model);
        ExpectSavesAndReadsBack(*model);
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, CutFile, ::testing::Range(0, kCutShards));

// An older file cut before its cross sections opens nothing: its segments
// name sections that the upgrade cannot find.
TEST_F(StoppedReading, AnOlderFileCutBeforeItsSectionsOpensNothing) {
    TLines lines = Fixture(kVersion9);
    lines.erase(std::find(lines.begin(), lines.end(), "* Pile Cross Sections"), lines.end());
    EXPECT_EQ(Open(lines), nullptr);
    EXPECT_EQ(Messages.Texts(),
              (TLines{"This file either invalid or incomplete.",
                      "Segment 1 of pile property 1 refers to cross section 1, which does not "
                      "exist (the file has 0 cross sections)."}));
}

// Values that the writer writes as counts are checked as they are read and
// never kept when they cannot be taken.
TEST_F(StoppedReading, ValuesThatCannotBeTakenAreInvalidDataAndNotKept) {
    const struct {
        const char* Line; // of the Bent fixture's load case
        const char* Replacement;
        const char* Message;
        int Col;
        int Kept;
    } cases[] = {
        {"0 0 0 0 0 0 0 0  ", "0 -1 0 0 0 0 0 0  ",
         "Error on Line 12 Item 2\rThe foundation-stiffness number -1 of load case 1 lies below 0.",
         13, 0},
        {"1 1 1 0 2.54E-6 0.0001 0 0 0 0 0 0  ", "1 1 1 0 2.54E-6 0.0001 0 0 0 0 -1 0  ",
         "Error on Line 13 Item 11\rThe push-over number -1 of load case 1 lies below 0.", 35, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        TLines lines = Fixture(kBent);
        *LineAfter(lines, "* Load Cases", c.Line) = c.Replacement;
        auto model = Open(lines);
        EXPECT_EQ(Messages.Texts(), TLines{c.Message});
        EXPECT_EQ(MainTables().LoadCases->GetIntValue(c.Col, 0), c.Kept);
        ExpectSavesAndReadsBack(*model);
    }
}

// A case's count columns and their tables are set together: a stop before
// the count line of a table leaves it empty with a count of 0, whatever the
// option line said.
TEST_F(StoppedReading, ACountColumnCountsOnlyTheRowsRead) {
    TLines lines = Fixture(kFlexibleCap);
    // Case 1 of the fixture claims two concentrated loads on its option
    // line; the file stops before its count line.
    auto options = LineAfter(lines, "Load Case ", "0 0 0 0 0 0 0 0  ");
    *options = "0 0 0 0 2 1 0 0  ";
    lines.erase(options + 3, lines.end());
    auto model = Open(lines);
    EXPECT_EQ(Messages.Texts(), TLines{"This file either invalid or incomplete."});
    TGridTable& cases = *MainTables().LoadCases;
    ASSERT_EQ(model->NLCASES, 1);
    for (const auto& [countCol, tableCol] : {std::pair{16, 19}, {17, 20}, {45, 46}, {47, 48}}) {
        EXPECT_EQ(cases.GetIntValue(countCol, 0), 0) << countCol;
        EXPECT_EQ(cases.GetDataValue(tableCol, 0)->RowCount(), 0) << tableCol;
    }
    ExpectSavesAndReadsBack(*model);
}

// Messages about a nested table name it by its column, row and owner.
TEST_F(StoppedReading, ANestedTableIsNamedInMessages) {
    TLines lines = Fixture(kBent);
    auto count = LineAfter(lines, "* Load Cases",
                           "0 1 1 0 0 0 0 0 1 1 0 1 1 0 1 1 0 0 1 1 1 0 0 1 1 0 0 0 0 ");
    *(count + 1) = "-1 ";
    Open(lines);
    EXPECT_EQ(Messages.Texts(),
              TLines{"Error on Line 16 Item 1\rThe count -1 of Conc Load in row 1 of Load Cases "
                     "lies outside 0 to 100."});
}

// A section type the program does not have is invalid data, in the current
// file and in that of version 9.
TEST_F(StoppedReading, ASectionTypeOutsideTheTypesIsInvalidData) {
    const struct {
        const char* Fixture;
        const char* Line;
        const char* Replacement;
        const char* Message;
    } cases[] = {
        {kBent, "0 0 1 1  ", "0 0 7 1  ",
         "Error on Line 42 Item 3\rThe section type 7 is not one of 0 to 5."},
        {kVersion9, "1 0 0  ", "1 0 -1  ",
         "Error on Line 68 Item 3\rThe section type -1 is not one of 0 to 5."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        TLines lines = Fixture(c.Fixture);
        *LineAfter(lines, lines[0], c.Line) = c.Replacement;
        auto model = Open(lines);
        ASSERT_TRUE(model);
        EXPECT_EQ(Messages.Texts(), TLines{c.Message});
        ExpectSavesAndReadsBack(*model);
    }
}

// An upgrade that fails opens nothing: the message, no model, and the tables
// of a new model again.
TEST_F(StoppedReading, AFailedUpgradeOpensNothing) {
    TLines lines = Fixture(kVersion9);
    *LineAfter(lines, "* Pile Properties", "10 20 2 25000000 1 1  ") = "10 20 3 25000000 1 1  ";
    auto model = Open(lines);
    EXPECT_EQ(model, nullptr);
    EXPECT_EQ(Messages.Texts(), TLines{"Segment 2 of pile property 1 refers to cross section 3, "
                                       "which does not exist (the file has 2 cross sections)."});
    TMainTables& t = MainTables();
    EXPECT_EQ(t.LoadCases->RowCount(), t.LoadCases->MinRows());
    EXPECT_EQ(t.PileType->RowCount(), t.PileType->MinRows());
    EXPECT_EQ(t.PIleSets2->GetStringValue(0, 0), "ALL");
}

// The Bent fixture's load case with two foundation-stiffness factors and two
// push-over steps, its kept-constant flags set.
TLines BentWithPushOver(const TLines& bent) {
    TLines lines = bent;
    *LineAfter(lines, "* Load Cases", "0 0 0 0 0 0 0 0  ") = "0 2 0 0 0 0 0 0  ";
    *LineAfter(lines, "* Load Cases", "1 1 1 0 2.54E-6 0.0001 0 0 0 0 0 0  ") =
        "1 1 1 0 2.54E-6 0.0001 0 0 0 0 2 0  ";
    // The switches, the counts of the concentrated and distributed loads, then
    // the factors, the push-over steps and the soil movements.
    auto factors = LineAfter(lines, "* Load Cases",
                             "0 1 1 0 0 0 0 0 1 1 0 1 1 0 1 1 0 0 1 1 1 0 0 1 1 0 0 0 0 ") +
                   3;
    factors = lines.erase(factors, factors + 2);
    lines.insert(factors, {"2 ", "1.5 ", "2.5 ", "2 ", "0.5 ", "1 ", "1 1 0 0 0 0 0 0  "});
    return lines;
}

// The words of the lines from the one after `from` up to the next header.
std::vector<std::pair<size_t, size_t>> WordsOfBlock(const TLines& lines, const std::string& from) {
    std::vector<std::pair<size_t, size_t>> words;
    const size_t first = LineAfterHeader(lines, from);
    for (size_t l = first; l < lines.size() && lines[l].rfind("* ", 0) != 0; ++l)
        for (size_t w = 0; w < Words(lines[l]).size(); ++w)
            words.emplace_back(l, w);
    return words;
}

// A file that stops anywhere in a section or a load case gives a model whose
// save gives it back: what the window holds after the stop is what the saved
// file opens into, table by table. A stop once left a steel-shape name the
// save wrote as "None", and kept-constant flags and factor rows the save lost.
TEST_F(StoppedReading, WhatAStopLeavesIsWhatItsSaveGivesBack) {
    const TLines bent = Fixture(kBent);
    ASSERT_TRUE(Open(BentWithPushOver(bent)));
    ASSERT_TRUE(Messages.Texts().empty()) << Messages.Texts().front();
    const struct {
        const char* Name;
        TLines Lines;
        const char* Block;
    } files[] = {{"sections", bent, "* Pile Cross Sections"},
                 {"push-over", BentWithPushOver(bent), "* Load Cases"}};
    for (const auto& file : files)
        for (const auto& [line, word] : WordsOfBlock(file.Lines, file.Block)) {
            TLines lines = file.Lines;
            std::vector<std::string> words = Words(lines[line]);
            words[word] = "x";
            lines[line] = JoinWords(words);
            SCOPED_TRACE(std::string(file.Name) + ": line " + std::to_string(line + 1) + " \"" +
                         lines[line] + "\"");
            auto model = Open(lines);
            ASSERT_TRUE(model);
            std::vector<std::string> held = MainTableCells();
            std::sort(held.begin(), held.end());
            model->FileName = Path("saved.tv12d");
            ASSERT_NO_THROW(model->Save());
            ASSERT_TRUE(TGroupData::CreateFromFile(model->FileName, 1));
            std::vector<std::string> back = MainTableCells();
            std::sort(back.begin(), back.end());
            std::vector<std::string> onlyHeld, onlyBack;
            std::set_difference(held.begin(), held.end(), back.begin(), back.end(),
                                std::back_inserter(onlyHeld));
            std::set_difference(back.begin(), back.end(), held.begin(), held.end(),
                                std::back_inserter(onlyBack));
            auto some = [](const std::vector<std::string>& cells) {
                return ::testing::PrintToString(std::vector<std::string>(
                    cells.begin(), cells.begin() + std::min<size_t>(cells.size(), 4)));
            };
            EXPECT_TRUE(onlyHeld.empty() && onlyBack.empty())
                << "held " << some(onlyHeld) << "\nread back " << some(onlyBack);
        }
}

// What the main window keeps while it opens another file: the tables of the
// model as its file holds them, read back without a message when the other
// file opens nothing. A model that cannot be saved gives no snapshot.
TEST_F(StoppedReading, ASnapshotGivesTheTablesBack) {
    auto model = TGroupData::CreateFromFile(FixturePath(kFlexibleCap), 1);
    const std::optional<TModelSnapshot> snapshot = TModelSnapshot::Take(*model);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(model->Version, "TORVI2022.12.6");
    TLines lines = Fixture(kVersion9);
    *LineAfter(lines, "* Pile Properties", "10 20 2 25000000 1 1  ") = "10 20 3 25000000 1 1  ";
    EXPECT_EQ(Open(lines), nullptr);
    Messages.Clear();
    EXPECT_TRUE(snapshot->Restore());
    EXPECT_TRUE(Messages.Texts().empty());
    model->FileName = Path("restored.tv12d");
    model->Save();
    EXPECT_EQ(ReadFileBytes(model->FileName), ReadFileBytes(FixturePath(kFlexibleCap)));

    MainTables().PIleSets2->SetStringValue(0, 1, "TWO WORDS");
    EXPECT_FALSE(TModelSnapshot::Take(*model));
}

// The reader of versions 8 and 9 sets the count columns of loads and
// combinations from the rows read, as the current reader does: no load is
// lost and the model saves.
TEST_F(StoppedReading, Version9CountColumnsFollowTheRowsRead) {
    TLines lines = Fixture(kVersion9);
    // The case's option line claims no loads; its count lines hold one
    // concentrated and one distributed load.
    *LineAfter(lines, "* Load Cases", "12 0 0 0 1 1 0 1  ") = "12 0 0 0 0 0 0 1  ";
    // The combination claims three cases and holds one.
    *LineAfter(lines, "* Load Combinations", "1.4 0 1 ") = "1.4 0 3 ";
    auto model = Open(lines);
    ASSERT_TRUE(model);
    EXPECT_TRUE(Messages.Texts().empty());
    const TGridTable& cases = *MainTables().LoadCases;
    EXPECT_EQ(cases.GetIntValue(16, 0), 1);
    EXPECT_EQ(cases.GetIntValue(17, 0), 1);
    EXPECT_EQ(MainTables().LoadComb->GetIntValue(14, 0), 1);
    model->FileName = Path("counts.tv12d");
    model->Save();
    EXPECT_EQ(ReadFileBytes(model->FileName),
              ReadFileBytes(FixturePath("model/fixtures/Version9SI3D.tv12d")));
}

// A version-9 section that the upgrade makes nonlinear takes the type its
// record gives, as the reader of the current file derives it: the type stays
// the same through a save and a reopen.
TEST_F(StoppedReading, AnUpgradedSectionKeepsItsTypeThroughASave) {
    TLines lines = Fixture(kVersion9);
    *LineAfter(lines, "* Pile Cross Sections", "0 0 0  ") = "0 0 1  ";
    auto model = Open(lines);
    ASSERT_TRUE(model);
    EXPECT_EQ(MainTables().Sections->GetIntValue(44, 0), 1);
    EXPECT_EQ(MainTables().Sections->GetIntValue(1, 0), 0);
    ExpectSavesAndReadsBack(*model);
}

} // namespace
