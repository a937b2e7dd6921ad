#include "tables/GridClipboard.h"

#include "loads/PileLoads.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

TLoadGrid PileGrid(int K2D3D) {
    TLoadGrid grid(PileLoadColumns(TPileLoadKind::DistributedLoads, K2D3D), 100);
    return grid;
}

std::string Repeat(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += line;
    return text;
}

TEST(MinZero, GivesTheSmallestPositionThatIsNotZero) {
    struct TCase {
        int i, j, k, l, expected;
    };
    for (const TCase& c : std::vector<TCase>{{0, 0, 0, 0, 0},
                                             {3, 0, 0, 0, 3},
                                             {0, 0, 0, 4, 4},
                                             {5, 2, 7, 0, 2},
                                             {0, 6, 1, 9, 1},
                                             {8, 8, 8, 8, 8}})
        EXPECT_EQ(MinZero(c.i, c.j, c.k, c.l), c.expected)
            << c.i << " " << c.j << " " << c.k << " " << c.l;
}

TEST(Get2Values, ReadsTheValuesOfOneLine) {
    struct TCase {
        const char* Line;
        char Separator;
        char Decimal;
        Texts Expected;
    };
    const std::vector<TCase> cases = {
        // Numbers in the general number format, texts as they stand.
        {"1,ALL,0,0,2,1.50\r", ',', '.', {"1", "ALL", "0", "0", "2", "1.5"}},
        {"2.0,x,3\r", ',', '.', {"2", "x", "3"}},
        // Tabs from a spreadsheet; leading blanks and tabs of a value skipped.
        {"0\tP1\t 4\t\t5\r", ',', '.', {"0", "P1", "4", "5"}},
        {"  0, S2,1\r", ',', '.', {"0", "S2", "1"}},
        // A blank separates values: a two-word designator leaves its second
        // word in a numeric position.
        {"0,my set,1\r", ',', '.', {"0", "my"}},
        // An empty text value is a value; an empty number ends the reading.
        {"0,,1\r", ',', '.', {"0", "", "1"}},
        {"0,A,,1\r", ',', '.', {"0", "A"}},
        // A blank before a comma leaves an empty value after it.
        {"0,A,1 ,2\r", ',', '.', {"0", "A", "1"}},
        // A word or a number with the other decimal separator ends it.
        {"0,A,one,2\r", ',', '.', {"0", "A"}},
        {"0,A,1,5\r", ';', ',', {}},
        // With the decimal comma the values are separated by ";".
        {"0;A;1,5;2\r", ';', ',', {"0", "A", "1,5", "2"}},
        // A heading line stops at its first word; a blank line gives nothing.
        {"Direction,Pile,End\r", ',', '.', {}},
        {"\r", ',', '.', {}},
        // Without a CR the last value ends the line.
        {"0,A,7", ',', '.', {"0", "A", "7"}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Get2Values(c.Line, "FSFFFFFF", c.Separator, c.Decimal), c.Expected) << c.Line;
}

TEST(Get2Values, ReadsAtMostFifteenValues) {
    const Texts values = Get2Values(Repeat("1,", 20) + "\r", "", ',', '.');
    EXPECT_EQ(values.size(), 15u);
}

TEST(ClipboardLines, EveryKindOfLineEndEndsALine) {
    EXPECT_EQ(ClipboardLines("a\r\nb\r\n"), (Texts{"a\r", "b\r"}));
    EXPECT_EQ(ClipboardLines("a\rb\r"), (Texts{"a\r", "b\r"}));
    EXPECT_EQ(ClipboardLines("a\nb\n"), (Texts{"a\r", "b\r"}));
    // The last line without a line break is read too.
    EXPECT_EQ(ClipboardLines("a\r\nb"), (Texts{"a\r", "b\r"}));
    EXPECT_EQ(ClipboardLines("a\n\nb"), (Texts{"a\r", "\r", "b\r"}));
    EXPECT_EQ(ClipboardLines(""), Texts{});
}

TEST(GridClipboardText, JoinsTheValuesOfEveryRow) {
    TLoadGrid grid = PileGrid(2);
    grid.AddRow();
    grid.AddRow();
    grid.SetCell(2, 1, "ALL");
    grid.SetCell(6, 2, "1.5");
    EXPECT_EQ(GridClipboardText(grid, '.'), "0,ALL,0,0,0,1\r\n0,0,0,0,0,1.5\r\n");
    grid.SetCell(6, 2, "1,5");
    EXPECT_EQ(GridClipboardText(grid, ','), "0;ALL;0;0;0;1\r\n0;0;0;0;0;1,5\r\n");
    EXPECT_EQ(GridClipboardText(PileGrid(2), '.'), "");
}

TEST(PastedRows, TakesTheLinesThatFitTheGrid) {
    const TLoadGrid grid = PileGrid(2);
    const std::string text = "Direction\tPile\tEnd\tIncr\tSet\tFactor\r\n"
                             "1\tALL\t0\t0\t2\t1.25\r\n"
                             "0,5,9,2,1,1\r\n"
                             "0,5,9,2,1\r\n"     // one value short
                             "0,5,9,2,1,1,7\r\n" // one too many
                             "0,5,9.5,2,1,1\r\n" // a fraction as the pile end
                             "2,5,9,2,1,1\r\n"   // no such direction
                             "0.0,5,9,2,1.0,0.5\r\n";
    EXPECT_EQ(PastedRows(grid, text, '.'), (std::vector<Texts>{{"1", "ALL", "0", "0", "2", "1.25"},
                                                               {"0", "5", "9", "2", "1", "1"},
                                                               {"0", "5", "9", "2", "1", "0.5"}}));
}

TEST(PastedRows, KeepsAtMostTheRowLimit) {
    const auto rows = PastedRows(PileGrid(2), Repeat("0,ALL,0,0,1,1\r\n", 150), '.');
    EXPECT_EQ(rows.size(), 100u);
}

TEST(PastedRows, LinesOfTheOtherModelKindDoNotFit) {
    EXPECT_TRUE(PastedRows(PileGrid(2), "0,ALL,0,0,1,1,2,1\r\n", '.').empty());
    EXPECT_TRUE(PastedRows(PileGrid(3), "0,ALL,0,0,1,1\r\n", '.').empty());
}

// Copied rows paste back as they were, with either decimal separator.
TEST(PastedRows, CopiedRowsPasteBack) {
    for (char decimal : {'.', ','}) {
        TLoadGrid grid = PileGrid(3);
        grid.AddRow();
        grid.AddRow();
        grid.SetCell(1, 1, "1");
        grid.SetCell(2, 1, "PILESET");
        grid.SetCell(6, 1, decimal == '.' ? "1.5" : "1,5");
        grid.SetCell(8, 2, decimal == '.' ? "-0.25" : "-0,25");
        const auto rows = PastedRows(grid, GridClipboardText(grid, decimal), decimal);
        ASSERT_EQ(rows.size(), 2u) << decimal;
        EXPECT_EQ(rows[0], grid.RowValues(1));
        EXPECT_EQ(rows[1], grid.RowValues(2));
    }
}

} // namespace
