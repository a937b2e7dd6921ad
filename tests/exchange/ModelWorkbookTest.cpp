/*
 * Checks the writing side of the model workbooks by saving them and reading them back: the
 * Parameters sheet that states the model, the unit captions, the summary with its links, and the
 * data sheets. A test sets the global model, builds a TModelWorkbook on it, fills sheets and hands
 * the book to Saved, so most comparisons are made on the file as TWorkbookReader sees it and not
 * on objects in memory. The captions tie the sheets together, since their formulas refer to C4 and
 * C5 of Parameters, which follow the model's units and kips setting.
 */
#include "exchange/ModelWorkbook.h"
#include "exchange/UnitCaptions.h"
#include "exchange/WorkbookReader.h"
#include "model/GrpData.h"
#include "support/TempDir.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

class ModelWorkbook : public ::testing::Test {
protected:
    void SetUp() override { GroupData = TGroupData::Create(); }
    void TearDown() override { GroupData.reset(); }

    static TGroupData& Model() { return *GroupData; }
    // Called before a TModelWorkbook is constructed, so that the workbook is built from these
    // values. All four are set together because a loop over cases keeps one model, where a setting
    // left out would carry over from the case before.
    static void SetModel(bool si, int mode, int flexCap, int kips) {
        Model().SetSIUnits(si);
        Model().K2D3D = mode;
        Model().FLEXCAP = flexCap;
        Model().UseKipsLoading = kips;
    }

    // Writes to one fixed path, so within a test a later book replaces the earlier file. The loop
    // over cases therefore checks each book in full before it saves the next.
    TWorkbookReader Saved(TModelWorkbook& book) {
        const std::string path = fDir.File("Model.xlsx");
        book.Save(path);
        return TWorkbookReader(path);
    }

    TTempDir fDir;
};

TEST_F(ModelWorkbook, TheParametersSheetStatesTheModel) {
    struct TCase {
        const char* Name;
        bool SI;
        int Mode, FlexCap, Kips;
        TModelWorkbookKind Kind;
        // Members named after cells hold what must stand there: C3 the analysis mode, C4 the
        // units, C5 the kips flag as a number, and D3 the note beside the mode.
        const char *C3, *C4;
        double C5;
        const char* D3;
    };
    // The notes are compared character for character, doubled comma included. Their wording
    // follows the kind of workbook: the one for loading does not offer 3D-Flex.
    const char* const layoutNote = "(Enter 2D for 2D-Analysis, or 3D for 3D-Analysis,, or 3D-Flex for "
                                   "3D-Analysis with a Flexible Pile-Cap)";
    const char* const loadingNote = "(Enter 2D for 2D-Analysis, or 3D for 3D-Analysis)";
    // The cap shows only in 3-D: mode 3 with cap 1 gives 3D-Flex, while mode 2 with cap 1 gives
    // plain 2D.
    const TCase cases[] = {
        {"SI 3-D flexible cap", true, 3, 1, 0, TModelWorkbookKind::Layout, "3D-Flex", "SI", 0, layoutNote},
        {"English 2-D loading", false, 2, 1, 0, TModelWorkbookKind::Loading, "2D", "EN", 0, loadingNote},
        {"English kips 3-D rigid", false, 3, 0, 1, TModelWorkbookKind::Layout, "3D", "EN", 1, layoutNote},
    };
    for (const TCase& c : cases) {
        SetModel(c.SI, c.Mode, c.FlexCap, c.Kips);
        // An outdated Version, to show that constructing the workbook already replaces it in the
        // model itself, before anything is saved.
        Model().Version = "TORVI2022.11.3";
        TModelWorkbook book(c.Kind, Model());
        EXPECT_EQ(Model().Version, "TORVI2022.12.6") << c.Name;
        const TWorkbookReader reader = Saved(book);
        ASSERT_EQ(reader.SheetNames(), std::vector<std::string>{"Parameters"}) << c.Name;
        const TReadSheet& p = reader.Sheet("Parameters");
        const char* const labels[] = {"Version  ", "Analysis Mode ", "Units  ", "Use KIPS  "};
        for (int row = 2; row <= 5; ++row) {
            // Row 2 takes labels[0] and row 5 labels[3]. The blanks at the end belong to the
            // labels.
            EXPECT_EQ(p.Text(row, 2), labels[row - 2]) << c.Name;
            EXPECT_TRUE(p.Cell(row, 2)->Bold) << c.Name << row;
        }
        EXPECT_EQ(p.Text(2, 3), "TORVI2022.12.6");
        EXPECT_EQ(p.Text(3, 3), c.C3) << c.Name;
        EXPECT_EQ(p.Text(4, 3), c.C4) << c.Name;
        // C5 has to be a number cell, because the caption formulas compare it with 0 and a text
        // "0" would not be equal to that.
        ASSERT_TRUE(p.Cell(5, 3)->IsNumber) << c.Name;
        EXPECT_EQ(p.Cell(5, 3)->Number, c.C5) << c.Name;
        EXPECT_EQ(p.Text(3, 4), c.D3) << c.Name;
        EXPECT_EQ(p.Text(4, 4), "(Enter EN for English Units, or SI for Standard International Units)");
        EXPECT_EQ(p.Text(5, 4),
                  "(For English Units, enter 1 to define KIPS as units of force, or 0 for LBS )");
        // B2:B10 bold and B2:C10 centred vertically, empty cells included.
        for (int row = 2; row <= 10; ++row)
            for (int column = 2; column <= 3; ++column) {
                // Cell gives null where the file has no cell, so the pointer is asserted before
                // use. Cells without a value must still be in the file here, as they carry the
                // format.
                const TReadCell* cell = p.Cell(row, column);
                ASSERT_NE(cell, nullptr) << c.Name << row << column;
                EXPECT_TRUE(cell->VerticalCentre) << c.Name << row << column;
                EXPECT_EQ(cell->Bold, column == 2) << c.Name << row << column;
            }
        EXPECT_FALSE(p.Cell(3, 4)->Bold);
        // Only B and C have a width of their own; the long notes in D do not widen their column.
        EXPECT_TRUE(p.ColumnWidths.count(2) && p.ColumnWidths.count(3)) << c.Name;
        EXPECT_FALSE(p.ColumnWidths.count(4)) << c.Name;
        EXPECT_EQ(book.Workbook().ActiveSheet(), 1);
    }
}

TEST_F(ModelWorkbook, UnitCaptionsAreTheFormulasWithTheirResults) {
    struct TCase {
        TWorkbookQuantity Quantity;
        const char* Formula;
        const char *Pounds, *Kips, *SI;
    };
    // The raw strings need the delimiter f, because the formulas contain a closing bracket
    // followed by a quote, which would end a plain raw string. Take Moment: EN with C5 = 0 gives
    // (lb-in), EN with 1 gives (kips-in), SI gives (kN-m), and any other C4 gives Unknown. The two
    // lengths leave C5 out, whereas Displacement and Rotation test it although both branches name
    // the same unit.
    const TCase cases[] = {
        {TWorkbookQuantity::LengthFeet,
         R"f(=IF(Parameters!$C$4="EN","(ft)",IF(Parameters!$C$4="SI","(m)","Unknown")))f", "(ft)", "(ft)", "(m)"},
        {TWorkbookQuantity::LengthInches,
         R"f(=IF(Parameters!$C$4="EN","(in)",IF(Parameters!$C$4="SI","(m)","Unknown")))f", "(in)", "(in)", "(m)"},
        {TWorkbookQuantity::Displacement,
         R"f(=IF(Parameters!$C$4="EN",IF(Parameters!$C$5=0,"(in)","(in)"),IF(Parameters!$C$4="SI","(m)","Unknown")))f",
         "(in)", "(in)", "(m)"},
        {TWorkbookQuantity::Rotation,
         R"f(=IF(Parameters!$C$4="EN",IF(Parameters!$C$5=0,"(rad)","(rad)"),IF(Parameters!$C$4="SI","(rad)","Unknown")))f",
         "(rad)", "(rad)", "(rad)"},
        {TWorkbookQuantity::Force,
         R"f(=IF(Parameters!$C$4="EN",IF(Parameters!$C$5=0,"(lb)","(kips)"),IF(Parameters!$C$4="SI","(kN)","Unknown")))f",
         "(lb)", "(kips)", "(kN)"},
        {TWorkbookQuantity::Moment,
         R"f(=IF(Parameters!$C$4="EN",IF(Parameters!$C$5=0,"(lb-in)","(kips-in)"),IF(Parameters!$C$4="SI","(kN-m)","Unknown")))f",
         "(lb-in)", "(kips-in)", "(kN-m)"},
        {TWorkbookQuantity::RotationalSpring,
         R"f(=IF(Parameters!$C$4="EN",IF(Parameters!$C$5=0,"(lb-in/rad)","(kips-in/rad)"),IF(Parameters!$C$4="SI","(kN-m/rad)","Unknown")))f",
         "(lb-in/rad)", "(kips-in/rad)", "(kN-m/rad)"},
        {TWorkbookQuantity::SpringPerLength,
         R"f(=IF(Parameters!$C$4="EN",IF(Parameters!$C$5=0,"(lb/in)","(kips/in)"),IF(Parameters!$C$4="SI","(kN/m)","Unknown")))f",
         "(lb/in)", "(kips/in)", "(kN/m)"},
        {TWorkbookQuantity::SpringPerArea,
         R"f(=IF(Parameters!$C$4="EN",IF(Parameters!$C$5=0,"(lb/in/in)","(kips/in/in)"),IF(Parameters!$C$4="SI","(kN/m/m)","Unknown")))f",
         "(lb/in/in)", "(kips/in/in)", "(kN/m/m)"},
        {TWorkbookQuantity::SpringPerVolume,
         R"f(=IF(Parameters!$C$4="EN",IF(Parameters!$C$5=0,"(lb/in/in^2)","(kips/in/in^2)"),IF(Parameters!$C$4="SI","(kN/m/m^2)","Unknown")))f",
         "(lb/in/in^2)", "(kips/in/in^2)", "(kN/m/m^2)"},
        {TWorkbookQuantity::RotationalSpringPerLength,
         R"f(=IF(Parameters!$C$4="EN",IF(Parameters!$C$5=0,"(lb-in/in)","(kips-in/in)"),IF(Parameters!$C$4="SI","(kN-m/m)","Unknown")))f",
         "(lb-in/in)", "(kips-in/in)", "(kN-m/m)"},
        {TWorkbookQuantity::RotationalSpringPerArea,
         R"f(=IF(Parameters!$C$4="EN",IF(Parameters!$C$5=0,"(lb-in/in^2)","(kips-in/in^2)"),IF(Parameters!$C$4="SI","(kN-m/m^2)","Unknown")))f",
         "(lb-in/in^2)", "(kips-in/in^2)", "(kN-m/m^2)"},
        {TWorkbookQuantity::Pressure,
         R"f(=IF(Parameters!$C$4="EN",IF(Parameters!$C$5=0,"(lb/in^2)","(kips/in^2)"),IF(Parameters!$C$4="SI","(kN/m^2)","Unknown")))f",
         "(lb/in^2)", "(kips/in^2)", "(kN/m^2)"},
    };
    // Stops the build when a quantity is added without a row here. Only the counts are compared,
    // so each quantity must be listed once.
    static_assert(std::size(cases) == WorkbookQuantityCount);
    for (const TCase& c : cases) {
        EXPECT_EQ(UnitCaptionFormula(c.Quantity), c.Formula);
        EXPECT_EQ(UnitCaptionResult(c.Quantity, "EN", false), c.Pounds) << c.Formula;
        EXPECT_EQ(UnitCaptionResult(c.Quantity, "EN", true), c.Kips) << c.Formula;
        // Kips is true on purpose: under SI the flag must make no difference.
        EXPECT_EQ(UnitCaptionResult(c.Quantity, "SI", true), c.SI) << c.Formula;
        // The units are matched with their case, so "si" is not SI.
        EXPECT_EQ(UnitCaptionResult(c.Quantity, "si", false), "Unknown") << c.Formula;
    }

    // In a workbook: the formula and the result for the workbook's own C4 and C5.
    SetModel(false, 3, 0, 1);
    // The model is English with kips, so the results stored beside the formulas must be (kips-in)
    // for the moment and still (ft) for the length.
    TModelWorkbook book(TModelWorkbookKind::Loading, Model());
    TWorksheet& sheet = book.AddSheet("Load_Cases");
    book.WriteCaption(sheet, 6, 2, TWorkbookQuantity::Moment);
    book.WriteCaption(sheet, 6, 3, TWorkbookQuantity::LengthFeet);
    const TWorkbookReader reader = Saved(book);
    const TReadSheet& read = reader.Sheet("Load_Cases");
    EXPECT_EQ(read.Cell(6, 2)->Formula, UnitCaptionFormula(TWorkbookQuantity::Moment));
    EXPECT_EQ(read.Text(6, 2), "(kips-in)");
    EXPECT_EQ(read.Text(6, 3), "(ft)");
}

TEST_F(ModelWorkbook, TheSummaryListsTheSheetsNewestFirstWithLinks) {
    SetModel(true, 3, 1, 0);
    TModelWorkbook book(TModelWorkbookKind::Layout, Model());
    // Each new sheet goes in directly behind Parameters, so adding X, Y and Z gives the order Z,
    // Y, X.
    for (const char* name : {"X", "Y", "Z"})
        book.AddSheet(name);
    EXPECT_THROW(book.MarkData("Y"), EWorkbookError); // no summary yet
    book.WriteSummary();
    // Marking changes a line of the summary, so it needs WriteSummary first and a sheet that is
    // listed there. Parameters itself and the unknown W both throw.
    book.MarkData("Y");
    EXPECT_THROW(book.MarkData("Parameters"), EWorkbookError);
    EXPECT_THROW(book.MarkData("W"), EWorkbookError);
    const TWorkbookReader reader = Saved(book);

    EXPECT_EQ(reader.SheetNames(), (std::vector<std::string>{"Parameters", "Z", "Y", "X"}));
    const TReadSheet& p = reader.Sheet("Parameters");
    EXPECT_EQ(p.Text(12, 2), "Summary  ");
    EXPECT_EQ(p.Text(14, 2), "Page  ");
    EXPECT_EQ(p.Text(14, 3), "Data  ");
    EXPECT_EQ(p.Text(14, 4), "Link  ");
    for (int row = 12; row <= 14; ++row)
        for (int column = 2; column <= 4; ++column) {
            const TReadCell* cell = p.Cell(row, column);
            ASSERT_NE(cell, nullptr) << row << column;
            EXPECT_TRUE(cell->Bold && cell->VerticalCentre) << row << column;
        }
    const char* const names[] = {"Z", "Y", "X"};
    // The list starts two rows below its headings, with Z in row 16, Y in 17 and X in 18. Only Y,
    // at i = 1, was marked and says Yes. D16 leads to Z!A1, and A1 of that sheet leads back to
    // Parameters.
    for (int i = 0; i < 3; ++i) {
        const int row = 16 + i;
        EXPECT_EQ(p.Text(row, 2), names[i]);
        EXPECT_EQ(p.Text(row, 3), i == 1 ? " Yes " : " None ");
        EXPECT_EQ(p.Links.at("D" + std::to_string(row)), std::string(names[i]) + "!A1");
        EXPECT_FALSE(p.Cell(row, 2)->Bold);
        const TReadSheet& sheet = reader.Sheet(names[i]);
        EXPECT_EQ(sheet.Links.at("A1"), "Parameters!A1");
    }
    // Row 19 follows the last entry and must hold nothing, so the list ends with the sheets there
    // are.
    EXPECT_EQ(p.Cell(19, 2), nullptr);

    // Column B is as wide as the widest sheet name of the model workbooks makes it.
    TWorkbook widest;
    // A reference sheet holds that name in bold and is fitted and saved. Its width must equal that
    // of column B in Parameters, although the sheets there are only called X, Y and Z. Both widths
    // are read from a file, so any rounding in saving affects them alike.
    TWorksheet& w = widest.AddWorksheet("W");
    w.SetText(14, 2, "Conc.Springs_Nodes");
    w.SetBold({14, 2, 14, 2});
    w.FitColumns(2, 2);
    SaveWorkbook(widest, fDir.File("Widest.xlsx"));
    EXPECT_EQ(p.ColumnWidths.at(2), TWorkbookReader(fDir.File("Widest.xlsx")).Sheet("W").ColumnWidths.at(2));
}

TEST_F(ModelWorkbook, DataSheetsHoldHeadingsAndRowsOfTextsAndNumbers) {
    SetModel(true, 3, 0, 0);
    TModelWorkbook book(TModelWorkbookKind::Layout, Model());
    TWorksheet& comments = book.AddCommentsSheet(10);
    // A note with an empty mark continues the one above it. The notes go below the headings of row
    // 2, so these three land in rows 3, 4 and 5.
    const TWorkbookNote notes[] = {{"i", "Enter 1 for pinned connection"},
                                   {"", "Enter 2 for fixed connection"},
                                   {"ii", "Enter soil resistance (p-y) set if defined; otherwise, enter 0"}};
    TModelWorkbook::WriteNotes(comments, notes);
    TWorksheet& data = book.AddSheet("3D_Layout");
    // Each entry gives a column and its lines from row 4 downwards, with the unit caption in the
    // row after the last text. Column 2 has two texts and its caption in row 6; column 4 has one
    // text and its caption in row 5.
    const TColumnHeading headings[] = {
        {1, {"N"}},
        {2, {"Pile-Top Vertical", "X-Coordinates", TWorkbookQuantity::LengthFeet}},
        {3, {"Pile Head", "Connection z-z (i)", ""}},
        {4, {" Spring X ", TWorkbookQuantity::SpringPerLength}},
    };
    book.WriteHeadings(data, headings);
    // The first block gets the bold and centred format, the second the fitted widths. Column A
    // lies only in the second, so its "N" stays plain while the column is still fitted.
    TModelWorkbook::FormatHeadings(data, TCellBlock::Named("B4:D6"), TCellBlock::Named("A4:E6"));
    // Texts that a spreadsheet could take for something else: a formula, a number with an
    // exponent, a number whose leading zeros would be lost, and one with blanks around it. They
    // must come back as unchanged texts without a formula.
    const char* const texts[] = {"=SUM(A1:A3)", "1E3", "007", "ALL", " 12.5 "};
    for (int i = 0; i < 5; ++i) {
        WriteRunningNumber(data, FirstDataRow + i, i + 1);
        WriteText(data, FirstDataRow + i, 3, texts[i]);
    }
    // Reals are kept to eight significant digits, not eight decimals: 0.1234567891 becomes
    // 0.12345679, -1234567891 becomes -1234567900, and 2.5e-12 stays as it is. A NaN leaves no
    // cell at all.
    WriteReal(data, 7, 2, 0.1234567891);
    WriteReal(data, 8, 2, -1234567891.0);
    WriteReal(data, 9, 2, 2.5e-12);
    WriteReal(data, 10, 2, std::nan(""));
    WriteInteger(data, 7, 4, 10000);
    book.WriteSummary();
    const TWorkbookReader reader = Saved(book);

    // Comments was added first and therefore stands last, behind the newer 3D_Layout.
    EXPECT_EQ(reader.SheetNames(), (std::vector<std::string>{"Parameters", "3D_Layout", "Comments"}));
    const TReadSheet& c = reader.Sheet("Comments");
    EXPECT_EQ(c.Links.at("A1"), "Parameters!A1");
    EXPECT_EQ(c.Text(2, 2), "Note");
    EXPECT_EQ(c.Text(2, 3), "Comment");
    EXPECT_TRUE(c.Cell(2, 2)->Bold && c.Cell(2, 3)->Bold);
    // The 10 given to AddCommentsSheet is the last formatted row: rows 2 to 10 are centred, with
    // or without a note, and row 11 has no cell in this column.
    for (int row = 2; row <= 10; ++row)
        EXPECT_TRUE(c.Cell(row, 2)->VerticalCentre) << row;
    EXPECT_EQ(c.Cell(11, 2), nullptr);
    EXPECT_EQ(c.Text(3, 2), "i");
    EXPECT_EQ(c.Text(4, 2), "");
    EXPECT_EQ(c.Text(4, 3), "Enter 2 for fixed connection");
    EXPECT_EQ(c.Text(5, 2), "ii");

    const TReadSheet& d = reader.Sheet("3D_Layout");
    EXPECT_EQ(d.Text(4, 2), "Pile-Top Vertical");
    EXPECT_EQ(d.Text(5, 2), "X-Coordinates");
    EXPECT_EQ(d.Cell(6, 2)->Formula, UnitCaptionFormula(TWorkbookQuantity::LengthFeet));
    EXPECT_EQ(d.Text(6, 2), "(m)");
    EXPECT_EQ(d.Cell(5, 4)->Formula, UnitCaptionFormula(TWorkbookQuantity::SpringPerLength));
    EXPECT_EQ(d.Text(5, 4), "(kN/m)");
    for (int row = 4; row <= 6; ++row)
        for (int column = 2; column <= 4; ++column) {
            const TReadCell* cell = d.Cell(row, column);
            ASSERT_NE(cell, nullptr) << row << column;
            EXPECT_TRUE(cell->Bold && cell->VerticalCentre && cell->HorizontalCentre) << row << column;
        }
    EXPECT_FALSE(d.Cell(4, 1)->Bold); // "N" lies outside the heading range
    for (int column = 1; column <= 4; ++column)
        EXPECT_TRUE(d.ColumnWidths.count(column)) << column;
    for (int i = 0; i < 5; ++i) {
        const TReadCell* number = d.Cell(FirstDataRow + i, 1);
        ASSERT_TRUE(number && number->IsNumber) << i;
        EXPECT_EQ(number->Number, i + 1);
        const TReadCell* text = d.Cell(FirstDataRow + i, 3);
        ASSERT_NE(text, nullptr) << texts[i];
        EXPECT_FALSE(text->IsNumber) << texts[i];
        EXPECT_EQ(text->Text, texts[i]);
        EXPECT_EQ(text->Formula, "") << texts[i];
    }
    EXPECT_EQ(d.Cell(7, 2)->Number, 0.12345679);
    EXPECT_EQ(d.Cell(8, 2)->Number, -1234567900.0);
    EXPECT_EQ(d.Cell(9, 2)->Number, 2.5e-12);
    EXPECT_EQ(d.Cell(10, 2), nullptr);
    EXPECT_EQ(d.Cell(7, 4)->Number, 10000);
}

} // namespace
