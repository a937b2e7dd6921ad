/*
 * Builds in memory the workbook that carries a model out of the program, and touches the disk only
 * in Save. The constructor fills the Parameters sheet, and the units and kips flag it takes from
 * the model also give the unit captions their results. Callers then add sheets, headings and data
 * rows, call WriteSummary once the set of sheets is final, and MarkData for sheets that received
 * data. That order matters because a summary row is found from a sheet's position, which a later
 * AddSheet would shift. The free functions at the end write single cells and keep no state.
 */
#include "exchange/ModelWorkbook.h"

#include "exchange/UnitCaptions.h"
#include "model/GrpData.h"
#include "model/InputFileWriter.h"
#include "model/VersionTags.h"
#include "platform/Numbers.h"

#include <cmath>

namespace {

const char* const kParameters = "Parameters";
constexpr int kLabelColumn = 2, kValueColumn = 3, kNoteColumn = 4;

// The summary block: its title row, its heading row, sheet i in row 14 + i.
constexpr int kSummaryTitleRow = 12;
constexpr int kSummaryHeadingRow = 14;
// The longest sheet name of the model workbooks, which the summary's column
// widths are fitted to.
const char* const kWidestSheetName = "Conc.Springs_Nodes";

const char* ModeNote(TModelWorkbookKind kind) {
    return kind == TModelWorkbookKind::Layout
               ? "(Enter 2D for 2D-Analysis, or 3D for 3D-Analysis,, or 3D-Flex for 3D-Analysis "
                 "with a Flexible Pile-Cap)"
               : "(Enter 2D for 2D-Analysis, or 3D for 3D-Analysis)";
}

// K2D3D is tested first, so a 2-D model gives "2D" whatever its FLEXCAP holds. These three texts
// are also the ones CheckParameters accepts in C3.
std::string AnalysisMode(const TGroupData& model) {
    if (model.K2D3D == 2)
        return "2D";
    return model.FLEXCAP >= 1 ? "3D-Flex" : "3D";
}

} // namespace

TModelWorkbook::TModelWorkbook(TModelWorkbookKind kind, TGroupData& model)
    : fUnits(model.SIUnits() ? "SI" : "EN"), fKips(model.UseKipsLoading != 0) {
    // The tag is stored before WriteParameters runs, because that method copies model.Version into
    // C2; the other way round C2 would show the model's former tag.
    model.Version = GetProgramVersionUpdateReleaseUpper();
    fWorkbook.AddWorksheet(kParameters);
    WriteParameters(kind, model);
}

void TModelWorkbook::WriteParameters(TModelWorkbookKind kind, const TGroupData& model) {
    TWorksheet& p = Parameters();
    p.SetText(2, kLabelColumn, "Version  ");
    p.SetText(3, kLabelColumn, "Analysis Mode ");
    p.SetText(4, kLabelColumn, "Units  ");
    p.SetText(5, kLabelColumn, "Use KIPS  ");
    p.SetText(2, kValueColumn, model.Version);
    p.SetText(3, kValueColumn, AnalysisMode(model));
    p.SetText(4, kValueColumn, fUnits);
    WriteInteger(p, 5, kValueColumn, model.UseKipsLoading);
    p.SetText(3, kNoteColumn, ModeNote(kind));
    p.SetText(4, kNoteColumn, "(Enter EN for English Units, or SI for Standard International Units)");
    p.SetText(5, kNoteColumn,
              "(For English Units, enter 1 to define KIPS as units of force, or 0 for LBS )");
    p.SetBold(TCellBlock::Named("B2:B10"));
    p.CentreVertically(TCellBlock::Named("B2:C10"));
    p.FitColumns(kLabelColumn, kValueColumn);
}

TWorksheet& TModelWorkbook::Parameters() {
    return *fWorkbook.Worksheet(kParameters);
}

TWorksheet& TModelWorkbook::AddSheet(const std::string& name) {
    // Position 2 pushes the earlier sheets back, so adding A and then B gives the order
    // Parameters, B, A.
    TWorksheet& sheet = fWorkbook.InsertWorksheet(2, name);
    sheet.AddInternalLink(1, 1, kParameters, "A1");
    return sheet;
}

TWorksheet& TModelWorkbook::AddCommentsSheet(int lastCentredRow) {
    TWorksheet& comments = AddSheet("Comments");
    comments.SetText(2, 2, "Note");
    comments.SetText(2, 3, "Comment");
    comments.SetBold(TCellBlock::Named("B2:C2"));
    comments.CentreVertically({2, 2, lastCentredRow, 2});
    return comments;
}

void TModelWorkbook::WriteNotes(TWorksheet& comments, std::span<const TWorkbookNote> notes) {
    int row = 3;
    for (const TWorkbookNote& note : notes) {
        if (!note.Label.empty())
            comments.SetText(row, 2, note.Label);
        comments.SetText(row, 3, note.Text);
        // The row advances for a note without a label too, so each text keeps a row of its own.
        ++row;
    }
}

void TModelWorkbook::WriteSummary() {
    TWorksheet& p = Parameters();
    p.SetText(kSummaryTitleRow, 2, "Summary  ");
    // The long name stands in the heading cell only while FitColumns measures column B, and "Page
    // " replaces it afterwards. Fitting after that replacement would size the column to the short
    // headings.
    p.SetText(kSummaryHeadingRow, 2, kWidestSheetName);
    p.SetText(kSummaryHeadingRow, 3, "Data  ");
    p.SetText(kSummaryHeadingRow, 4, kWidestSheetName);
    const TCellBlock block{kSummaryTitleRow, 2, kSummaryHeadingRow, 4};
    p.SetBold(block);
    p.CentreVertically(block);
    // Column B wide enough for the sheet names listed below the headings.
    p.FitColumns(2, 3);
    p.SetText(kSummaryHeadingRow, 2, "Page  ");
    p.SetText(kSummaryHeadingRow, 4, "Link  ");
    for (int i = 2; i <= fWorkbook.SheetCount(); ++i) {
        const std::string& name = fWorkbook.Sheets()[std::size_t(i - 1)].Name;
        // Sheet 2 goes to row 16 and sheet 3 to row 17, so row 15 stays free below the headings.
        // The counter i numbers sheets from 1 while Sheets() is indexed from 0, hence i - 1 above.
        const int row = kSummaryHeadingRow + i;
        p.SetText(row, 2, name);
        p.SetText(row, 3, " None ");
        p.AddInternalLink(row, 4, name, "A1");
    }
    fSummaryWritten = true;
}

void TModelWorkbook::MarkData(const std::string& name) {
    // Until WriteSummary has run, the flag keeps this loop from starting, and the call ends in the
    // same exception as an unknown name. The row comes from the sheet's present position, not from
    // the text in column B.
    for (int i = 2; fSummaryWritten && i <= fWorkbook.SheetCount(); ++i)
        if (fWorkbook.Sheets()[std::size_t(i - 1)].Name == name) {
            Parameters().SetText(kSummaryHeadingRow + i, 3, " Yes ");
            return;
        }
    throw EWorkbookError("The summary lists no sheet \"" + name + "\"");
}

void TModelWorkbook::WriteCaption(TWorksheet& sheet, int row, int column,
                                  TWorkbookQuantity quantity) const {
    sheet.SetFormula(row, column, UnitCaptionFormula(quantity),
                     UnitCaptionResult(quantity, fUnits, fKips));
}

void TModelWorkbook::WriteHeadings(TWorksheet& sheet,
                                   std::span<const TColumnHeading> headings) const {
    for (const TColumnHeading& heading : headings) {
        int row = FirstHeadingRow;
        // An empty text writes nothing but still takes its row: the lines "", a caption and "x"
        // leave row 4 empty and fill rows 5 and 6.
        for (const THeadingLine& line : heading.Lines) {
            if (const auto* quantity = std::get_if<TWorkbookQuantity>(&line))
                WriteCaption(sheet, row, heading.Column, *quantity);
            else if (const std::string& text = std::get<std::string>(line); !text.empty())
                sheet.SetText(row, heading.Column, text);
            ++row;
        }
    }
}

void TModelWorkbook::FormatHeadings(TWorksheet& sheet, const TCellBlock& headings,
                                    std::optional<TCellBlock> fitted) {
    sheet.SetBold(headings);
    sheet.CentreVertically(headings);
    sheet.CentreHorizontally(headings);
    // Only the column range of the block counts here; its rows play no part in the fitting.
    const TCellBlock& columns = fitted ? *fitted : headings;
    sheet.FitColumns(columns.FirstColumn, columns.LastColumn);
}

void TModelWorkbook::Save(const std::string& path) {
    fWorkbook.SetActiveSheet(1);
    SaveWorkbook(fWorkbook, path);
}

void WriteRunningNumber(TWorksheet& sheet, int row, int number) {
    WriteInteger(sheet, row, 1, number);
}

void WriteReal(TWorksheet& sheet, int row, int column, double value) {
    // A value that is not finite skips the round trip through text below and reaches SetNumber
    // unchanged.
    if (!std::isfinite(value)) {
        sheet.SetNumber(row, column, value);
        return;
    }
    // Going through text drops the digits after the eighth: 1.23456789 is stored as 1.2345679.
    sheet.SetNumber(row, column, TextToFloat(FloatToStrG8(value)));
}

void WriteInteger(TWorksheet& sheet, int row, int column, long long value) {
    // A double holds integers exactly up to 2^53 in magnitude, so codes and counts of ordinary
    // size pass unchanged.
    sheet.SetNumber(row, column, double(value));
}

void WriteText(TWorksheet& sheet, int row, int column, const std::string& text) {
    sheet.SetText(row, column, text);
}
