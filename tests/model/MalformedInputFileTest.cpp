#include "ModelFileSupport.h"
#include "SectionFileSupport.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using TLines = TFileTest::TLines;

const char* const kBent = "model/fixtures/Bent2DSI.tv12d";

// Files whose values disagree with each other: each opens, and what opens
// saves and opens again to the same file.
class MalformedInputFile : public ::testing::Test, public TFileTest {
protected:
    // The saved file reopens with no message.
    void ExpectSavesBackUnchanged(TGroupData& model) {
        ExpectSavesAndReadsBack(model);
        EXPECT_TRUE(Messages.Texts().empty());
    }
};

// The number of loads on a load case's option line and the count line before
// the loads disagree: the loads the file holds are the ones kept, and the
// case's count follows them.
TEST_F(MalformedInputFile, LoadCountsFollowTheLoadsTheFileHolds) {
    struct TCase {
        const char* Name;
        const char* OptionLine; // columns 12 to 18 and 31
        TLines Loads;           // the concentrated-load count line and its rows
        int Count;
    };
    const TCase cases[] = {
        {"count column above the rows", "0 0 0 0 2 0 0 0  ", {"0 "}, 0},
        {"count column below the rows", "0 0 0 0 0 0 0 0  ", {"1 ", "1 2 3 4 5 6 7 8 9  "}, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TLines lines = FileLines(FixturePath(kBent));
        *LineAfter(lines, "Load Case ", "0 0 0 0 0 0 0 0  ") = c.OptionLine;
        auto count =
            LineAfter(lines, "0 1 1 0 0 0 0 0 1 1 0 1 1 0 1 1 0 0 1 1 1 0 0 1 1 0 0 0 0 ", "0 ");
        count = lines.erase(count);
        lines.insert(count, c.Loads.begin(), c.Loads.end());
        auto model = Open(lines);
        EXPECT_TRUE(Messages.Texts().empty());
        TGridTable& loadCases = *MainTables().LoadCases;
        EXPECT_EQ(loadCases.GetIntValue(16, 0), c.Count);
        EXPECT_EQ(loadCases.GetDataValue(19, 0)->RowCount(), c.Count);
        ExpectSavesBackUnchanged(*model);
        EXPECT_EQ(MainTables().LoadCases->GetIntValue(16, 0), c.Count);
    }
}

TEST_F(MalformedInputFile, CombinedCaseCountFollowsTheCasesTheFileHolds) {
    const struct {
        const char* CountColumns; // columns 12 to 14
        TLines Cases;             // the count line and its rows
        int Count;
    } cases[] = {
        {"1 1 3 ", {"1 ", "1 1.5  "}, 1},
        {"1 1 0 ", {"2 ", "1 1.5  ", "1 0.5  "}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.CountColumns);
        TLines lines = FileLines(FixturePath(kBent));
        auto combinations = LineAfter(lines, "* Load Combinations", "0 0 1 1 0");
        *combinations = "1 0 1 1 0";
        TLines block = {"0 0 1 1 2 100 100  ",
                        "0.0001 0.0001 1 1  ",
                        "Combination ",
                        c.CountColumns,
                        "0 0 0 0 0 0 0 0  ",
                        "1 ",
                        "0 1 1 0 0 0 0 0 1 1 0 1 1 0 1 1 0 0 1 1 1 0 0 1 1 "};
        block.insert(block.end(), c.Cases.begin(), c.Cases.end());
        lines.insert(combinations + 1, block.begin(), block.end());
        auto model = Open(lines);
        EXPECT_TRUE(Messages.Texts().empty());
        EXPECT_EQ(model->NLCOMBS, 1);
        TGridTable& combs = *MainTables().LoadComb;
        EXPECT_EQ(combs.GetIntValue(14, 0), c.Count);
        EXPECT_EQ(combs.GetDataValue(15, 0)->RowCount(), c.Count);
        ExpectSavesBackUnchanged(*model);
    }
}

} // namespace
