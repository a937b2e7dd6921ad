/*
 * Checks the exchange of table values as text: splitting lines into numbers, collecting rows,
 * importing them into a table and exporting them again. Text passes through ReadLineValues and
 * ReadValueRows to ImportValueRows, and ExportValueRows goes the opposite way. The number format
 * supplies both the decimal sign and the list separator, so reader and writer must be given the
 * same one. Import works on visible columns and either takes over all rows or leaves the table as
 * it was.
 */
#include "TestColumns.h"
#include "support/UserNumberFormat.h"

#include "tables/Evaluate.h"
#include "tables/ValueExchange.h"

#include <gtest/gtest.h>

namespace {

// The decimal sign comes first, the list separator second.
const TNumberFormat kPoint{'.', ','};
const TNumberFormat kComma{',', ';'};

using TRows = std::vector<std::vector<double>>;

// A curve table: two real columns, cell (c, r) holding (r + 1) * 10 + c.
void MakeCurve(TGridTable& table, int rows) {
    table.AddColumn(TFloatColumn::Class);
    table.AddColumn(TFloatColumn::Class);
    table.SetRowCount(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 2; ++c)
            table.SetFloatValue(c, r, (r + 1) * 10 + c);
}

// Halves and whole numbers are exact in binary, so they can be compared with ==. They also differ
// from MakeCurve's cells, which are whole in column 0 and odd in column 1, so a row that was not
// overwritten shows up.
TRows Rows(int count) {
    TRows rows;
    for (int r = 0; r < count; ++r)
        rows.push_back({r + 0.5, r * 2.0});
    return rows;
}

TEST(ValueExchange, FirstSeparatorIsTheSmallestPositionPresent) {
    // Positions count from 1 and 0 means that the separator does not occur, so zeros must be left
    // out of the minimum: 3, 0, 2, 0 gives 2.
    EXPECT_EQ(FirstSeparator(0, 0, 0, 0), 0);
    EXPECT_EQ(FirstSeparator(3, 0, 2, 0), 2);
    EXPECT_EQ(FirstSeparator(5, 1, 0, 7), 1);
    EXPECT_EQ(FirstSeparator(0, 0, 0, 4), 4);
}

TEST(ValueExchange, ReadsTheValuesOfALine) {
    struct Case {
        const char* line;
        TNumberFormat format;
        std::vector<double> values;
    };
    // Reading stops at the first piece that is no number and keeps what came before. Runs of
    // blanks count as one separator, and a blank may follow a comma, but two commas enclose an
    // empty piece and end the line.
    const Case cases[] = {
        {"1.5,2.25", kPoint, {1.5, 2.25}},
        {"1.5 2.25", kPoint, {1.5, 2.25}},
        {"1.5\t2.25", kPoint, {1.5, 2.25}},
        {"  1.5   2.25  ", kPoint, {1.5, 2.25}},
        {"1.5, 2.25", kPoint, {1.5, 2.25}},
        {"1,5;2,25", kComma, {1.5, 2.25}},
        {"-1e3;2", kComma, {-1000, 2}},
        {"1.5,,2", kPoint, {1.5}},   // consecutive separators end the line
        {"1 2 x 3", kPoint, {1, 2}}, // so does a text that is no number
        {"Load\tDisp", kPoint, {}},  // a heading line
        {"1,5;2,25", kPoint, {1}},   // "5;2" is no number with "."
        {"", kPoint, {}},
        {"7\r", kPoint, {7}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadLineValues(c.line, c.format), c.values) << c.line;

    // Seventeen numbers are offered, and those beyond kMaxLineValues are dropped without an error.
    std::string many;
    for (int i = 1; i <= 17; ++i)
        many += std::to_string(i) + " ";
    EXPECT_EQ(ReadLineValues(many, kPoint).size(), static_cast<size_t>(kMaxLineValues));
}

TEST(ValueExchange, ReadsTheLinesWithTheRightNumberOfValues) {
    // The heading line yields no values, so it fails the test for two values and is skipped like
    // any other unfitting line.
    const std::string spreadsheet = "Load\tDisp\r\n1\t0.1\r\n2\t0.2\r\n3\t0.3\r\n4\t0.4\r\n";
    const TRows expected{{1, 0.1}, {2, 0.2}, {3, 0.3}, {4, 0.4}};
    EXPECT_EQ(ReadValueRows(spreadsheet, 2, 0, kPoint), expected);
    // A last line without a line break and line feeds alone are read too.
    EXPECT_EQ(ReadValueRows(spreadsheet.substr(0, spreadsheet.size() - 2), 2, 0, kPoint), expected);
    EXPECT_EQ(ReadValueRows("1 0.1\n2 0.2\n3 0.3\n4 0.4", 2, 0, kPoint), expected);
    // Lines of three values do not fit two columns.
    EXPECT_TRUE(ReadValueRows("1 2 3\r\n4 5 6\r\n", 2, 0, kPoint).empty());

    std::string twenty;
    for (int i = 0; i < 20; ++i)
        twenty += std::to_string(i) + ";" + std::to_string(i) + ",5\r\n";
    // The third argument limits the number of rows; 0 means no limit, as the next call shows with
    // all twenty.
    EXPECT_EQ(ReadValueRows(twenty, 2, 15, kComma).size(), 15u);
    EXPECT_EQ(ReadValueRows(twenty, 2, 0, kComma).size(), 20u);
    EXPECT_EQ(ReadValueRows(twenty, 2, 0, kComma)[3], (std::vector<double>{3, 3.5}));
}

TEST(ValueExchange, ImportEndsWithTheRowsRead) {
    struct Case {
        int before;
        int read;
    };
    // The three cases shrink the table, grow it, and reduce it to a single row.
    for (const Case c : {Case{5, 3}, Case{5, 8}, Case{2, 1}}) {
        TGridTable table;
        MakeCurve(table, c.before);
        ImportValueRows(table, Rows(c.read));
        ASSERT_EQ(table.RowCount(), c.read);
        for (int r = 0; r < c.read; ++r) {
            EXPECT_EQ(table.GetFloatValue(0, r), r + 0.5);
            EXPECT_EQ(table.GetFloatValue(1, r), r * 2.0);
        }
        // An import leaves the table marked as unchanged.
        EXPECT_FALSE(table.Changed());
    }
    TGridTable unchanged;
    MakeCurve(unchanged, 3);
    // An empty list of rows does nothing; it does not clear the table.
    ImportValueRows(unchanged, {});
    EXPECT_EQ(FloatColumnValues(unchanged, 0), (std::vector<double>{10, 20, 30}));
}

TEST(ValueExchange, ImportOfFewerRowsThanMinRowsPadsWithDefaults) {
    TGridTable table;
    MakeCurve(table, 5);
    table.SetMinRows(4);
    FloatColumn(table, 1).SetDefault(-1);
    // Two rows are read but four are required. Rows 2 and 3 get the column defaults, 0 and -1, and
    // not the values they held before.
    ImportValueRows(table, Rows(2));
    EXPECT_EQ(FloatColumnValues(table, 0), (std::vector<double>{0.5, 1.5, 0, 0}));
    EXPECT_EQ(FloatColumnValues(table, 1), (std::vector<double>{0, 2, -1, -1}));
}

TEST(ValueExchange, ARefusedValueLeavesTheTableAsItWas) {
    // A layer table: depth pair in columns 0 and 1, a choice in column 2.
    for (int refusedRow : {1, 4}) {
        TGridTable table;
        table.AddColumn(TFloatColumn::Class);
        FloatColumn(table, 0).SetTopDepth(true);
        table.AddColumn(TFloatColumn::Class);
        table.AddColumn(TEnumColumn::Class);
        table.SetRowCount(3);
        for (int r = 0; r < 3; ++r) {
            table.SetFloatValue(0, r, r * 10.0);
            table.SetFloatValue(1, r, r * 10.0 + 10);
            table.SetIntValue(2, r, r + 1);
        }
        TRows rows;
        // The choice column refuses 2.5, a value that is no whole number. The depths in the same
        // row are acceptable, so they too must be taken back, along with the rows before.
        for (int r = 0; r < 6; ++r)
            rows.push_back({r * 3.0, r * 3.0 + 3, r == refusedRow ? 2.5 : 1});
        EXPECT_THROW(ImportValueRows(table, rows), EAssignError) << refusedRow;
        EXPECT_EQ(table.RowCount(), 3);
        EXPECT_EQ(FloatColumnValues(table, 0), (std::vector<double>{0, 10, 20}));
        EXPECT_EQ(FloatColumnValues(table, 1), (std::vector<double>{10, 20, 30}));
        EXPECT_EQ(IntColumnValues(table, 2), (std::vector<int>{1, 2, 3}));
    }
}

TEST(ValueExchange, HiddenColumnsTakeNoValuesAndKeepTheirs) {
    TGridTable table;
    table.AddColumn(TFloatColumn::Class);
    table.AddColumn(TIntColumn::Class);
    table.Columns(1).SetVisible(false);
    table.AddColumn(TFloatColumn::Class);
    table.SetRowCount(2);
    table.SetIntValue(1, 0, 7);
    table.SetIntValue(1, 1, 8);
    // Two values per row fill three columns: the second value goes to column 2. The added third
    // row gives the hidden column its default 0.
    ImportValueRows(table, {{1, 2}, {3, 4}, {5, 6}});
    EXPECT_EQ(FloatColumnValues(table, 0), (std::vector<double>{1, 3, 5}));
    EXPECT_EQ(IntColumnValues(table, 1), (std::vector<int>{7, 8, 0}));
    EXPECT_EQ(FloatColumnValues(table, 2), (std::vector<double>{2, 4, 6}));
}

TEST(ValueExchange, ExportWritesTheVisibleColumnsWithTheListSeparator) {
    TGridTable table;
    MakeCurve(table, 3);
    table.SetFloatValue(0, 0, 1.5);
    table.AddColumn(TIntColumn::Class);
    table.Columns(2).SetVisible(false);
    // The hidden column leaves neither a value nor a separator, and the last row ends with a line
    // break too.
    EXPECT_EQ(ExportValueRows(table, kPoint), "1.5,11\r\n20,21\r\n30,31\r\n");
    EXPECT_EQ(ExportValueRows(table, kComma), "1,5;11\r\n20;21\r\n30;31\r\n");
}

TEST(ValueExchange, CopiedRowsPastedBackGiveTheSameTable) {
    for (const TNumberFormat& format : {kPoint, kComma}) {
        TUserNumberFormat user(format);
        TGridTable table;
        table.AddColumn(TIntColumn::Class);
        table.AddColumn(TFloatColumn::Class);
        table.AddColumn(TFloatColumn::Class);
        table.Columns(2).SetVisible(false);
        table.AddColumn(TEnumColumn::Class);
        table.SetRowCount(4);
        for (int r = 0; r < 4; ++r) {
            table.SetIntValue(0, r, r - 2);
            // Small values with endless fractions, such as 1 / 3 * 1e-5, are compared exactly
            // further down, so the export must write enough digits to restore the same double.
            table.SetFloatValue(1, r, 1.0 / (r + 3) * 1e-5);
            table.SetFloatValue(2, r, r + 0.25);
            table.SetIntValue(3, r, r + 1);
        }
        const std::vector<double> reals = FloatColumnValues(table, 1);
        const std::string copied = ExportValueRows(table, format);
        // Three values per line, since one of the four columns is hidden.
        ImportValueRows(table, ReadValueRows(copied, 3, 0, format));
        EXPECT_EQ(IntColumnValues(table, 0), (std::vector<int>{-2, -1, 0, 1}));
        EXPECT_EQ(FloatColumnValues(table, 1), reals);
        // The hidden column is not in the text; its values survive because the import leaves it
        // alone.
        EXPECT_EQ(FloatColumnValues(table, 2), (std::vector<double>{0.25, 1.25, 2.25, 3.25}));
        EXPECT_EQ(IntColumnValues(table, 3), (std::vector<int>{1, 2, 3, 4}));
        EXPECT_EQ(ExportValueRows(table, format), copied);
    }
}

} // namespace
