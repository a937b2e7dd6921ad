// Workbooks as other producers write them: parts by hand, and the files of
// other programs that are no workbook of the format read.
#include "exchange/ImportCells.h"
#include "exchange/Workbook.h"
#include "exchange/WorkbookReader.h"
#include "platform/TextFile.h"
#include "support/HandMadeWorkbook.h"
#include "support/StoredZip.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class ForeignWorkbook : public ::testing::Test {
protected:
    // Puts the bytes in a file of the test's directory as they are and gives back its path, so a
    // test can make files that the program's own writer would not.
    std::string Written(const std::string& name, const std::string& bytes) {
        const std::string path = fDir.File(name);
        WriteFileBytesAtomically(path, bytes);
        return path;
    }

    TTempDir fDir;
};

TEST_F(ForeignWorkbook, CellsOfEveryFormReadAsWritten) {
    // String 0 is plain. String 1 is made of two runs, and its text is "Rich " with the blank at
    // the end kept; the phonetic text is a reading aid and not part of it.
    const std::string strings =
        "<si><t>plain</t></si>"
        "<si><r><rPr><b/></rPr><t>Ri</t></r><r><t xml:space=\"preserve\">ch </t></r>"
        "<rPh sb=\"0\" eb=\"1\"><t>phonetic</t></rPh></si>";
    // Places are left out on purpose: the cell after B2 is C2, the row after row 2 is row 3 and
    // starts at A3, and the cells after C4 are D4 and E4. Row 5 does not occur at all.
    const std::string rows =
        "<row r=\"2\"><c r=\"B2\" t=\"s\"><v>0</v></c><c t=\"s\"><v>1</v></c>" +
        InlineStringCell("D2", "in&amp;line") +
        "</row>"
        // A row and cells without their place take the next ones.
        "<row><c><v>3.0E0</v></c><c><v>1.5E-5</v></c><c t=\"e\"><v>#N/A</v></c>"
        "<c t=\"inlineStr\"><is><r><t>a</t></r><r><t>b</t></r></is></c></row>"
        "<row><c r=\"C4\" t=\"b\"><v>1</v></c><c><v>0.1</v></c><c><v>-2.5e+3</v></c></row>"
        "<row r=\"6\"><c r=\"A6\" t=\"str\"><f>\"x\"&amp;\"y\"</f><v>xy</v></c>"
        "<c r=\"B6\"><f>1+2</f><v>3</v></c><c r=\"C6\" s=\"0\"/></row>";
    const std::string path = Written("Foreign.xlsx", HandMadeWorkbook({{"Data", rows}}, strings));
    const TWorkbookReader reader(path);
    const TReadSheet& sheet = reader.Sheet("Data");
    const TImportSheet cells(sheet);

    struct TCase {
        const char* Cell;
        int Row, Column;
        std::string Text; // as the imports read it
        bool IsNumber = false;
        std::string Formula = "";
    };
    // Numbers are written anew and do not keep the file's form: 3.0E0 reads as 3 and -2.5e+3 as
    // -2500. A truth value reads as 1 but does not count as a number, and a formula gives its
    // stored result as text with the formula beside it.
    const TCase cases[] = {
        {"B2 shared", 2, 2, "plain"},
        {"C2 rich runs", 2, 3, "Rich "},
        {"D2 inline", 2, 4, "in&line"},
        {"A3 whole real", 3, 1, "3", true},
        {"B3 exponent", 3, 2, "1.5E-05", true},
        {"C3 error", 3, 3, "#N/A"},
        {"D3 inline runs", 3, 4, "ab"},
        {"C4 truth", 4, 3, "1"},
        {"D4 after C4", 4, 4, "0.1", true},
        {"E4", 4, 5, "-2500", true},
        {"A6 text formula", 6, 1, "xy", false, "=\"x\"&\"y\""},
        {"B6 number formula", 6, 2, "3", true, "=1+2"},
    };
    for (const TCase& c : cases) {
        // Rows and columns count from 1, so B2 is (2, 2).
        const TReadCell* cell = sheet.Cell(c.Row, c.Column);
        ASSERT_NE(cell, nullptr) << c.Cell;
        EXPECT_EQ(ImportText(*cell), c.Text) << c.Cell;
        EXPECT_EQ(cell->IsNumber, c.IsNumber) << c.Cell;
        EXPECT_EQ(cell->Formula, c.Formula) << c.Cell;
        EXPECT_FALSE(cells.IsEmpty(c.Row, c.Column)) << c.Cell;
    }
    // An error cell keeps its text like any other; only this mark tells it from a string "#N/A".
    EXPECT_TRUE(sheet.Cell(3, 3)->IsError);
    EXPECT_DOUBLE_EQ(cells.Real(3, 2), 1.5e-5);
    EXPECT_EQ(cells.Integer(3, 1), 3);
    // A formatted blank is empty; so are cells never written.
    EXPECT_TRUE(cells.IsEmpty(6, 3));
    EXPECT_TRUE(cells.IsEmpty(5, 1));
    // Cell gives null for a place that is not in the file, so callers have to test the pointer
    // before they read through it.
    EXPECT_EQ(sheet.Cell(5, 1), nullptr);
}

TEST_F(ForeignWorkbook, ChartAndHiddenSheetsKeepTheirPlacesAndSheetsAreReadWhenAsked) {
    const std::string path = Written(
        "Order.xlsx", HandMadeWorkbook({{"R&amp;D", "<row>" + InlineStringCell("A1", "first") + "</row>"},
                                        {"Chart1", "", true},
                                        {"Hidden", "<row>" + InlineStringCell("A1", "hidden") + "</row>",
                                         false, "hidden"},
                                        {"Data", "<row><c><v>oops"}}));
    // Opening must succeed although the last sheet's XML breaks off in the middle of a cell and
    // the chart sheet has no drawing.
    const TWorkbookReader reader(path);
    EXPECT_EQ(reader.SheetNames(),
              (std::vector<std::string>{"R&D", "Chart1", "Hidden", "Data"}));
    EXPECT_EQ(reader.Sheet("R&D").Text(1, 1), "first");
    // Sheets count from 1 and the chart sheet takes a place, so the hidden sheet is the third, not
    // the second.
    const TReadSheet& hidden = reader.SheetAt(3);
    EXPECT_EQ(hidden.Name, "Hidden");
    EXPECT_TRUE(hidden.Hidden);
    EXPECT_EQ(hidden.Text(1, 1), "hidden");
    // Names are matched by case: the sheet is called "Data". A name not found gives null here and
    // does not throw.
    EXPECT_EQ(reader.FindSheet("data"), nullptr);
    // A chart sheet whose drawing is missing, and a damaged sheet, are
    // reported when they are read, and only then.
    for (const char* damaged : {"Chart1", "Data"})
        try {
            reader.Sheet(damaged);
            ADD_FAILURE() << damaged << " was read";
        } catch (const EFileError& e) {
            // The message has to name the file and the damaged place: the part sheet4.xml for the
            // fourth sheet, the sheet's name for the chart.
            EXPECT_NE(e.Message().find(path), std::string::npos) << e.Message();
            EXPECT_NE(e.Message().find(damaged == std::string("Data") ? "sheet4.xml" : "Chart1"),
                      std::string::npos)
                << e.Message();
        }
    // The workbook has four sheets, so place 5 is past the end.
    EXPECT_THROW(reader.SheetAt(5), EFileError);
}

TEST_F(ForeignWorkbook, FilesThatAreNoWorkbookAreRefusedByName) {
    TWorkbook book;
    book.AddWorksheet("Parameters").SetText(2, 3, "TORVI2022.12.6");
    SaveWorkbook(book, fDir.File("Good.xlsx"));
    // Read back only to be cut in half below. The directory of a ZIP file stands at its end, so
    // the first half has none.
    const std::string good = ReadFileBytes(fDir.File("Good.xlsx"));
    struct TCase {
        const char* Name;
        std::string Bytes;
        const char* Says;
    };
    // The .xls, .ods and .xlsb cases are spreadsheets of a known kind, and the message must name
    // that kind; the empty, cut and plain text files get the general wording.
    const TCase cases[] = {
        {"Empty.xlsx", "", "not a readable workbook"},
        {"Old.xls", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(504, '\0'),
         "Excel 97-2003 workbook (.xls)"},
        {"Cut.xlsx", good.substr(0, good.size() / 2), "not a readable workbook"},
        {"Calc.ods",
         StoredZip({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                    {"content.xml", "<office:document-content/>"}}),
         "OpenDocument spreadsheet (.ods)"},
        {"Binary.xlsb",
         StoredZip({{"_rels/.rels",
                     "<Relationships><Relationship Id=\"rId1\" "
                     "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                     "officeDocument\" Target=\"xl/workbook.bin\"/></Relationships>"},
                    {"xl/workbook.bin", "\x83\x01"}}),
         "Excel binary workbook (.xlsb)"},
        {"Text.xlsx", "Version  TORVI2022.12.6", "not a readable workbook"},
    };
    for (const TCase& c : cases) {
        const std::string path = Written(c.Name, c.Bytes);
        // The constructor itself must throw here, unlike for a damaged sheet, which is reported
        // only when that sheet is read.
        try {
            TWorkbookReader reader(path);
            ADD_FAILURE() << c.Name << " was read";
        } catch (const EFileError& e) {
            // The path must stand in quotes in the message, so the user can tell which file was
            // refused.
            EXPECT_NE(e.Message().find("\"" + path + "\""), std::string::npos) << e.Message();
            EXPECT_NE(e.Message().find(c.Says), std::string::npos) << e.Message();
        }
    }
}

} // namespace
