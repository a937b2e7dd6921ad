/*
 * Checks that workbooks are written to xlsx files and read back unchanged, and that bad input is
 * refused. The round trip tests build a TWorkbook in memory, save it with SaveWorkbook and open
 * the file with TWorkbookReader, so writer and reader are tested against each other. Content the
 * format cannot hold raises EWorkbookError, while trouble with the file itself raises EFileError.
 * The last tests look at what is on disk after a failed save and at how damaged files are
 * reported.
 */
#include "exchange/CellReferences.h"
#include "exchange/Workbook.h"
#include "exchange/WorkbookReader.h"
#include "platform/TextFile.h"
#include "support/TempDir.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(CellReferences, ColumnLettersAndCellNames) {
    // The pairs sit where the letters roll over. There is no zero digit: 52 is 1 * 26 + 26 and
    // gives AZ, 53 is 2 * 26 + 1 and gives BA. XFD is the last column.
    const std::pair<int, const char*> columns[] = {{1, "A"},    {26, "Z"},    {27, "AA"},
                                                    {52, "AZ"},  {53, "BA"},   {702, "ZZ"},
                                                    {703, "AAA"}, {16384, "XFD"}};
    for (const auto& [index, letters] : columns) {
        EXPECT_EQ(GetExcelCol(index), letters);
        int row = 0, column = 0;
        // The dollar signs of an absolute reference are accepted and do not change the result.
        ASSERT_TRUE(ParseCellName(std::string("$") + letters + "$7", row, column)) << letters;
        EXPECT_EQ(column, index);
        EXPECT_EQ(row, 7);
    }
    EXPECT_THROW(GetExcelCol(0), EWorkbookError);
    EXPECT_THROW(GetExcelCol(16385), EWorkbookError);
    int row = 0, column = 0;
    // XFE and row 1048577 lie one past the last column and row. Lower case letters, row 0 and
    // ranges are not cell names either.
    for (const char* bad : {"", "A", "7", "a1", "A0", "XFE1", "A1048577", "A1:B2", "A-1"})
        EXPECT_FALSE(ParseCellName(bad, row, column)) << bad;
    EXPECT_EQ(SheetReference("Page_1"), "Page_1");
    EXPECT_EQ(SheetReference("My sheet"), "'My sheet'");
    // An apostrophe inside a quoted sheet name is doubled, as otherwise it would end the name.
    EXPECT_EQ(SheetReference("O'Neil"), "'O''Neil'");
    // This name has no special character but reads like a cell, so it needs quotes as well.
    EXPECT_EQ(SheetReference("AB12"), "'AB12'");
}

class WorkbookRoundTrip : public ::testing::Test {
protected:
    // The test framework makes a new fixture object for each test, so each one gets its own folder
    // object.
    TTempDir fDir;
    std::string File() const { return fDir.File("Book.xlsx"); }
};

TEST_F(WorkbookRoundTrip, CellsFormatsWidthsAndLinksReadBack) {
    TWorkbook book;
    TWorksheet& first = book.AddWorksheet("First");
    // The first sheet's reference is used after this second sheet is added, so the workbook must
    // not move its sheets when it grows.
    TWorksheet& second = book.AddWorksheet("Second sheet");
    // Spaces at both ends must survive, which XML readers do not promise unless the file asks for
    // it.
    first.SetText(2, 2, "  Bold heading  ");
    // Markup characters and quotes have to be escaped, and the last two characters take two and
    // three bytes in UTF-8.
    first.SetText(2, 3, "a < b & \"c\" 'd' \xC2\xB2 \xE2\x82\xAC");
    // The range reaches column 4, which has no text. The format alone has to bring that cell into
    // the file.
    first.SetFormat(2, 2, 2, 4, {true, true, ""});
    // Called after the texts are set, since the widths follow from them. Column 4 is left out and
    // must come back without a width.
    first.FitColumns(2, 3);
    const double numbers[] = {0, -1.5, 1e-300, 6.02214076e23, 0.1, 1.0 / 3, -2.5e-7};
    for (int i = 0; i < int(std::size(numbers)); ++i)
        first.SetNumber(10 + i, 1, numbers[i]);
    first.SetNumber(20, 1, std::nan(""));
    first.SetNumber(21, 1, INFINITY);
    first.SetNumber(22, 2, 1234.5);
    first.SetFormat(22, 2, 22, 2, {false, false, "0.00E+00"});
    first.SetText(5, 4, "Second");
    first.AddInternalLink(5, 4, "Second sheet", "B3");
    second.AddInternalLink(1, 7, "First", "A1");
    // The row works out to 1, so this is the last column of the first row.
    second.SetText(16384 - 16383, 16384, "last column");
    SaveWorkbook(book, File());

    const TWorkbookReader reader(File());
    ASSERT_EQ(reader.Sheets().size(), 2u);
    const TReadSheet& a = reader.Sheet("First");
    EXPECT_EQ(a.Text(2, 2), "  Bold heading  ");
    EXPECT_EQ(a.Text(2, 3), "a < b & \"c\" 'd' \xC2\xB2 \xE2\x82\xAC");
    for (int c = 2; c <= 4; ++c) {
        ASSERT_NE(a.Cell(2, c), nullptr) << c;
        EXPECT_TRUE(a.Cell(2, c)->Bold);
        EXPECT_TRUE(a.Cell(2, c)->VerticalCentre);
    }
    // A cell outside the formatted range must not take over the bold style.
    EXPECT_FALSE(a.Cell(5, 4)->Bold);
    // The padded heading is wider than its text's letters, the long text wider still.
    ASSERT_TRUE(a.ColumnWidths.count(2) && a.ColumnWidths.count(3));
    EXPECT_GT(a.ColumnWidths.at(2), 8);
    EXPECT_GT(a.ColumnWidths.at(3), a.ColumnWidths.at(2));
    EXPECT_FALSE(a.ColumnWidths.count(4));
    for (int i = 0; i < int(std::size(numbers)); ++i) {
        const TReadCell* cell = a.Cell(10 + i, 1);
        ASSERT_TRUE(cell && cell->IsNumber) << i;
        // The tolerance is relative, so 1e-300 is tested as strictly as 6e23, and zero has to come
        // back exactly.
        EXPECT_NEAR(cell->Number, numbers[i], std::fabs(numbers[i]) * 1e-15) << i;
    }
    // No value a workbook can hold: the cells stay empty.
    EXPECT_EQ(a.Cell(20, 1), nullptr);
    EXPECT_EQ(a.Cell(21, 1), nullptr);
    EXPECT_DOUBLE_EQ(a.Cell(22, 2)->Number, 1234.5);
    // The link is stored under its cell's name, row 5 and column 4 being D5, and the sheet name is
    // quoted because of its space.
    EXPECT_EQ(a.Links.at("D5"), "'Second sheet'!B3");
    EXPECT_EQ(a.Text(5, 4), "Second");
    const TReadSheet& b = reader.Sheet("Second sheet");
    EXPECT_EQ(b.Links.at("G1"), "First!A1");
    EXPECT_EQ(b.Text(1, 7), "First!A1"); // an empty cell shows where it leads
    EXPECT_EQ(b.Text(1, 16384), "last column");
}

TEST_F(WorkbookRoundTrip, ChartSheetsKeepTheirPlaceSeriesAndTitles) {
    TWorkbook book;
    TWorksheet& data = book.AddWorksheet("Page 1");
    for (int r = 6; r <= 8; ++r) {
        data.SetNumber(r, 1, r);
        data.SetNumber(r, 2, r * r);
    }
    // The chart is added between two worksheets, so the reader must find it at index 1 of the
    // sheet list.
    TScatterChart& chart = book.AddChartSheet("Plot_1");
    chart.Title = "Moment-Curvature Diagram, Z axis";
    chart.XTitle = "Curvature (rad/in)";
    chart.YTitle = "Moment (in-kips)";
    // A range is given as sheet, first row, first column, last row, last column, so 6, 1, 8, 1
    // becomes $A$6:$A$8. The flag at the end turns markers on.
    chart.AddSeries({"0 kips", {"Page 1", 6, 1, 8, 1}, {"Page 1", 6, 2, 8, 2}, false});
    // A name starting with an equals sign would be taken for a formula, so it is expected back
    // with a space in front.
    chart.AddSeries({"=literal", {"Page 1", 6, 1, 7, 1}, {"Page 1", 6, 2, 7, 2}, true});
    book.AddWorksheet("After");
    SaveWorkbook(book, File());

    const TWorkbookReader reader(File());
    ASSERT_EQ(reader.Sheets().size(), 3u);
    EXPECT_EQ(reader.Sheets()[1].Name, "Plot_1");
    EXPECT_EQ(reader.Sheets()[2].Name, "After");
    const TReadSheet& plot = reader.Sheet("Plot_1");
    ASSERT_TRUE(plot.IsChart);
    const TReadChart& c = plot.Chart;
    EXPECT_EQ(c.Kind, "scatterChart");
    EXPECT_EQ(c.Style, "lineMarker");
    EXPECT_EQ(c.Title, "Moment-Curvature Diagram, Z axis");
    EXPECT_EQ(c.XTitle, "Curvature (rad/in)");
    EXPECT_EQ(c.YTitle, "Moment (in-kips)");
    EXPECT_TRUE(c.XGridlines);
    EXPECT_TRUE(c.YGridlines);
    ASSERT_EQ(c.Series.size(), 2u);
    EXPECT_EQ(c.Series[0].Name, "0 kips");
    EXPECT_EQ(c.Series[0].XValues, "'Page 1'!$A$6:$A$8");
    EXPECT_EQ(c.Series[0].Values, "'Page 1'!$B$6:$B$8");
    EXPECT_FALSE(c.Series[0].Markers);
    // A name that looks like a formula stays a name.
    EXPECT_EQ(c.Series[1].Name, " =literal");
    EXPECT_TRUE(c.Series[1].Markers);
}

TEST(Workbook, RefusesWhatTheFormatCannotHold) {
    TWorkbook book;
    book.AddWorksheet("Legend");
    // Names that differ only in case count as equal, so both spellings of Legend are refused. The
    // last name has 32 characters, one too many, and the 31 below are accepted.
    for (const char* bad : {"", "legend", "LEGEND", "a[1]", "x:y", "what?", "a/b", "a\\b", "*",
                            "'quoted", "quoted'", "12345678901234567890123456789012"})
        EXPECT_THROW(book.AddWorksheet(bad), EWorkbookError) << bad;
    EXPECT_NO_THROW(book.AddWorksheet("1234567890123456789012345678901"));
    TWorksheet& sheet = *book.Worksheet("Legend");
    // Rows and columns count from 1, so row 0 is refused just like a row past the end.
    EXPECT_THROW(sheet.SetText(0, 1, "x"), EWorkbookError);
    EXPECT_THROW(sheet.SetNumber(1, 16385, 1), EWorkbookError);
    EXPECT_THROW(sheet.SetText(1048577, 1, "x"), EWorkbookError);
    TScatterChart& chart = book.AddChartSheet("Chart");
    // The chart takes MaxSeries series, and only the next one is refused.
    for (int s = 0; s < TScatterChart::MaxSeries; ++s)
        chart.AddSeries({});
    EXPECT_THROW(chart.AddSeries({}), EWorkbookError);
}

TEST(Workbook, AFailedSaveLeavesWhatWasThere) {
    TTempDir dir;
    const std::string target = dir.File("Kept.xlsx");
    {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the save is tried.
        std::ofstream(target) << "previous";
    }
    // A chart without series cannot be written: nothing replaces the file.
    TWorkbook empty;
    empty.AddWorksheet("Data");
    empty.AddChartSheet("Chart");
    EXPECT_THROW(SaveWorkbook(empty, target), EWorkbookError);
    EXPECT_EQ(ReadFileBytes(target), "previous");

    TWorkbook book;
    book.AddWorksheet("Data").SetText(1, 1, "x");
    ::chmod(target.c_str(), 0444);
    // Replacing a file by renaming needs write permission for the folder, not the file, so the
    // save cannot leave it to the rename to respect a read-only target.
    try {
        SaveWorkbook(book, target);
        ADD_FAILURE() << "a read-only file was replaced";
    } catch (const EFileError& e) {
        EXPECT_NE(e.Message().find(target), std::string::npos) << e.Message();
    }
    EXPECT_EQ(ReadFileBytes(target), "previous");
    const std::string nowhere = dir.File("missing/Book.xlsx");
    try {
        // A missing folder is reported under the full target path, and the check further down
        // shows that no file appears there.
        SaveWorkbook(book, nowhere);
        ADD_FAILURE() << "no error for a missing folder";
    } catch (const EFileError& e) {
        EXPECT_NE(e.Message().find(nowhere), std::string::npos) << e.Message();
    }
    EXPECT_FALSE(std::filesystem::exists(nowhere));
    // Nothing but the kept file is left in the folder.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        ++files;
    // Three saves have failed by now, so a temporary file left by any of them would raise this
    // count.
    EXPECT_EQ(files, 1);
}

TEST(WorkbookReader, ADamagedFileIsReportedNotRead) {
    TTempDir dir;
    TWorkbook book;
    book.AddWorksheet("Data").SetText(1, 1, "text");
    const std::string good = dir.File("Good.xlsx");
    SaveWorkbook(book, good);
    const std::string bytes = ReadFileBytes(good);
    // The intact file has to open first, or the failures below would prove nothing about the
    // damage.
    ASSERT_NO_THROW(TWorkbookReader{good});

    struct TCase {
        const char* Name;
        std::string Bytes;
    };
    // Corrupt the packed data of the workbook part, which the reader needs.
    std::string flipped = bytes;
    const std::string part = "xl/workbook.xml";
    const std::size_t name = bytes.find(part);
    ASSERT_NE(name, std::string::npos);
    // In a zip local header the length of the extra field is stored in the two bytes before the
    // name, low byte first. Bytes 0x1C and 0x00 would mean 28.
    const std::size_t extra = std::size_t(static_cast<unsigned char>(bytes[name - 2])) |
                              std::size_t(static_cast<unsigned char>(bytes[name - 1])) << 8;
    // The packed data starts after the name and the extra field. The name is 15 bytes long, so an
    // extra field of 28 would put it 43 bytes past the start of the name.
    const std::size_t data = name + part.size() + extra;
    // XOR with a value other than zero changes the byte whatever it was.
    flipped[data + 3] = char(flipped[data + 3] ^ 0x5A);
    // The end record takes the last 22 bytes, and its directory offset starts 6 bytes from the
    // end. Setting the two low bytes to 0xFF makes that offset at least 65535.
    std::string badOffsets = bytes;
    // The end record's directory offset points past the file.
    badOffsets[badOffsets.size() - 6] = char(0xFF);
    badOffsets[badOffsets.size() - 5] = char(0xFF);
    // The case with the end only keeps a well-formed end record, but the directory it points to is
    // gone.
    const TCase cases[] = {
        {"empty", ""},
        {"text", "not a workbook at all"},
        {"truncated", bytes.substr(0, bytes.size() / 2)},
        {"end only", bytes.substr(bytes.size() - 22)},
        {"flipped", flipped},
        {"offsets", badOffsets},
    };
    for (const TCase& c : cases) {
        const std::string path = dir.File(std::string(c.Name) + ".xlsx");
        WriteFileBytesAtomically(path, c.Bytes);
        try {
            TWorkbookReader reader(path);
            ADD_FAILURE() << c.Name << " was read";
        } catch (const EFileError& e) {
            // The message must name the file, so that the user can tell which one could not be
            // read.
            EXPECT_NE(e.Message().find(path), std::string::npos) << c.Name << ": " << e.Message();
        }
    }
    // A file that does not exist is reported with the same exception type as a damaged one.
    EXPECT_THROW(TWorkbookReader{dir.File("none.xlsx")}, EFileError);
}

} // namespace
