/*
 * Checks how numbers and lines of the input file become bytes: the two float formats, the line
 * forms, rows written straight from a table, and the refusal of values and names. A
 * TInputFileWriter gathers its lines in memory, where Bytes shows them, and Commit puts them on
 * disk, so some tests compare bytes without a file.
 */
#include "model/InputFileRows.h"
#include "model/InputFileWriter.h"
#include "platform/Exception.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "support/TempDir.h"
#include "tables/ColumnTypes.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

TEST(InputFileWriter, G8Forms) {
    struct Case {
        double value;
        const char* text;
    };
    // The form keeps up to eight significant digits, rounded: 12345678.5 gives 12345679. Nine
    // digits before the point switch to an exponent, as 100000000 gives 1E8, and so does 0.00001,
    // while 0.0001 stays plain.
    const Case cases[] = {
        {123456789.0, "1.2345679E8"},
        {0.00001, "1E-5"},
        {0.0001, "0.0001"},
        {-0.5, "-0.5"},
        {12345678, "12345678"},
        {1.0 / 3.0, "0.33333333"},
        {1200, "1200"},
        {0.25, "0.25"},
        {2.5e-6, "2.5E-6"},
        {0, "0"},
        {100000000, "1E8"},
        {12345678.5, "12345679"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStrG8(c.value), c.text) << c.value;
}

// Every finite value is written in a form the readers take back, the
// largest ones included, whose rounding to 15 digits would go past the
// largest double.
TEST(InputFileWriter, LargestValuesReadBack) {
    // denorm_min catches a text that reads back as zero, since the quotient would be 0 instead of
    // 1. The tolerance of 1e-7 leaves room for eight digits, whose rounding error is at most 5e-8
    // of the value.
    const double largest = std::numeric_limits<double>::max();
    for (double value : {largest, -largest, std::nextafter(largest, 0.0), 1.7976931348623e308,
                         std::numeric_limits<double>::denorm_min()}) {
        for (const std::string& text : {FloatToStrG8(value), FloatToStrS23(value)}) {
            double back = 0;
            ASSERT_TRUE(TryTextToFloat(text, back, '.')) << text;
            EXPECT_NEAR(back / value, 1.0, 1e-7) << text;
        }
    }
    // Rounded to 15 digits the mantissa would be 1.79769313486232, which is above the largest
    // double, so the expected last digit is 1 and not 2.
    EXPECT_EQ(FloatToStrS23(-largest), "-1.79769313486231E+0308");
}

TEST(InputFileWriter, LineForms) {
    TTempDir dir;
    const std::string path = dir.File("forms.tv12d");
    TInputFileWriter writer(path);
    writer.T("* Analysis Parameters");
    writer.J({"1", "2", "3"});
    writer.B({"1", "2"});
    writer.BB({"1", "2"});
    writer.J({"7"});
    writer.T("");
    writer.Commit();
    // J puts one blank between values and none at the end, B a blank after each value, and BB one
    // more after the last. T writes its text as it stands, so an empty text gives an empty line.
    EXPECT_EQ(ReadFileBytes(path), "* Analysis Parameters\r\n1 2 3\r\n1 2 \r\n1 2  \r\n7\r\n\r\n");
}

// A line written value by value holds the bytes of the same line written
// from its list of texts, in every form.
TEST(InputFileWriter, RowsWrittenInPlaceMatchTheListsOfTexts) {
    TGridTable table;
    table.AddColumn(TIntColumn::Class);
    for (int c = 0; c < 4; ++c)
        table.AddColumn(TFloatColumn::Class);
    constexpr int kRows = 300;
    table.SetRowCount(kRows);
    std::mt19937_64 random(7);
    for (int row = 0; row < kRows; ++row) {
        table.SetIntValue(0, row, static_cast<int>(random() % 200001) - 100000);
        table.SetFloatValue(1, row, static_cast<double>(random() % 100001) / 1000 - 50);
        table.SetFloatValue(2, row, std::ldexp(static_cast<double>(random() % (1u << 30)),
                                               static_cast<int>(random() % 120) - 60));
        table.SetFloatValue(3, row, row % 7 == 0 ? 0.0 : 1.0 / (row + 0.5));
        table.SetFloatValue(4, row, row % 5 == 0 ? 2.5 * row : -1e-9 * row);
    }
    // Column 4 is in two runs, so its values are written once in each float form.
    static constexpr TCellRun runs[] = {
        {TCellForm::Int, 0, 0}, {TCellForm::G8, 1, 2}, {TCellForm::S23, 3, 4}, {TCellForm::G8, 4, 4}};
    TInputFileWriter lists("lists.tv12d");
    TInputFileWriter inPlace("in-place.tv12d");
    for (int row = 0; row < kRows; ++row) {
        lists.J(RowCells(table, row, runs));
        lists.B(RowCells(table, row, runs));
        lists.BB(RowCells(table, row, runs));
        // Lines without values are compared too; the order B, BB, J has to match the loop over
        // EndLine below.
        lists.B({});
        lists.BB({});
        lists.J({});
        for (TLineForm form : {TLineForm::J, TLineForm::B, TLineForm::BB})
            WriteCells(inPlace, form, table, row, runs);
        for (TLineForm form : {TLineForm::B, TLineForm::BB, TLineForm::J})
            inPlace.EndLine(form);
    }
    EXPECT_EQ(inPlace.Bytes(), lists.Bytes());
}

// A value that no file may hold raises and leaves no part of its line behind.
TEST(InputFileWriter, ARefusedValueDiscardsItsLine) {
    TInputFileWriter writer("refused.tv12d");
    writer.AddInt(3);
    writer.AddS23(1.5);
    EXPECT_THROW(writer.AddG8(std::nan("")), EConvertError);
    // The 3 and the 1.5 went with the refused value, so 4 starts a fresh line with no blank before
    // it.
    writer.AddInt(4);
    writer.EndLine(TLineForm::J);
    EXPECT_EQ(writer.Bytes(), "4\r\n");
}

TEST(InputFileWriter, NothingIsWrittenBeforeCommit) {
    TTempDir dir;
    const std::string path = dir.File("model.tv12d");
    WriteFileBytesAtomically(path, "previous");
    {
        // The inner block destroys the writer without a Commit, and the old file has to survive
        // that.
        TInputFileWriter writer(path);
        writer.T("New Group");
    }
    EXPECT_EQ(ReadFileBytes(path), "previous");
}

TEST(InputFileWriter, NamesMustBeOneWord) {
    EXPECT_EQ(OneWordName("ALL", "a pile set"), "ALL");
    EXPECT_THROW(OneWordName("", "a pile set"), EInvalidName);
    try {
        OneWordName("Row A", "a pile set");
        FAIL();
    } catch (const EInvalidName& error) {
        EXPECT_NE(error.Message().find("\"Row A\""), std::string::npos);
        EXPECT_NE(error.Message().find("a pile set"), std::string::npos);
    }
    EXPECT_THROW(OneWordName("A\tB", "a node set"), EInvalidName);
}

} // namespace
