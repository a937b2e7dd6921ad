// Writes the model workbook frame for the checks of other producers' readers
// and writers, and reads workbooks back as the imports read them:
//   WorkbookProbe frame si-3d-flex|en-2d|en-3d-kips OUT.xlsx
//       writes the frame of such a model and prints the model's Version after;
//   WorkbookProbe dump IN.xlsx
//       prints every non-empty cell ("cell", sheet, cell, n/s/e, text, formula)
//       and every link ("link", sheet, cell, place), a line each, tab-separated;
//   WorkbookProbe check IN.xlsx 2|3 EN|SI
//       checks the Parameters sheet for a model of that mode and units and
//       prints "passed" or the message;
//   WorkbookProbe layout OUT.xlsx
//       writes the layout workbook of the flexible cap that other producers
//       save again (an English model in kips);
//   WorkbookProbe loading OUT.xlsx
//       writes the loading workbook that other producers save again (a 3-D
//       rigid-cap English model).
#include "exchange/CellReferences.h"
#include "exchange/ImportCells.h"
#include "exchange/LayoutWorkbook.h"
#include "exchange/LoadingWorkbook.h"
#include "exchange/ModelWorkbook.h"
#include "exchange/ModelWorkbookImport.h"
#include "exchange/WorkbookReader.h"
#include "model/GrpData.h"
#include "platform/Exception.h"
#include "support/FileModel.h"
#include "support/LayoutWorkbookModels.h"
#include "support/LoadingWorkbookModels.h"
#include "tables/MainTables.h"

#include <iostream>
#include <string>

namespace {

const char* const kTexts[] = {"=SUM(A1:A3)", "1E3", "007", "ALL"};

void WriteDataSheet(TModelWorkbook& book, TWorksheet& sheet) {
    std::vector<TColumnHeading> headings{{1, {"N"}}};
    for (int q = 0; q < WorkbookQuantityCount; ++q)
        headings.push_back({q + 2, {"Quantity " + std::to_string(q), "", TWorkbookQuantity(q)}});
    book.WriteHeadings(sheet, headings);
    TModelWorkbook::FormatHeadings(sheet, {4, 2, 6, WorkbookQuantityCount + 1});
    for (int i = 0; i < int(std::size(kTexts)); ++i) {
        WriteRunningNumber(sheet, FirstDataRow + i, i + 1);
        WriteText(sheet, FirstDataRow + i, 2, kTexts[i]);
        WriteReal(sheet, FirstDataRow + i, 3, 0.1234567891 * (i + 1));
        WriteInteger(sheet, FirstDataRow + i, 4, 10 * i);
    }
}

int Frame(const std::string& variant, const std::string& path) {
    GroupData = TGroupData::Create();
    TGroupData& model = *GroupData;
    model.SetSIUnits(variant == "si-3d-flex");
    model.K2D3D = variant == "en-2d" ? 2 : 3;
    model.FLEXCAP = variant == "si-3d-flex" ? 1 : 0;
    model.UseKipsLoading = variant == "en-3d-kips" ? 1 : 0;
    TModelWorkbook book(variant == "en-2d" ? TModelWorkbookKind::Loading : TModelWorkbookKind::Layout,
                        model);
    if (variant == "en-2d") {
        TWorksheet& comments = book.AddCommentsSheet(13);
        const TWorkbookNote notes[] = {{"i", "Enter 0 for a static load"}, {"", "or 1 for a cyclic one"}};
        TModelWorkbook::WriteNotes(comments, notes);
    }
    for (const char* name : {"X", "Y", "Z"})
        book.AddSheet(name);
    WriteDataSheet(book, *book.Workbook().Worksheet("X"));
    book.WriteSummary();
    book.MarkData("X");
    book.Save(path);
    std::cout << model.Version << "\n";
    return 0;
}

const char* Kind(const TReadCell& cell) {
    return cell.IsNumber ? "n" : cell.IsError ? "e" : "s";
}

int Dump(const std::string& path) {
    const TWorkbookReader reader(path);
    for (const TReadSheet& sheet : reader.Sheets()) {
        std::cout << "sheet\t" << sheet.Name << "\n";
        for (const auto& [place, cell] : sheet.Cells) {
            const std::string text = ImportText(cell);
            if (text.empty() && cell.Formula.empty())
                continue;
            std::cout << "cell\t" << sheet.Name << "\t" << CellName(place.first, place.second) << "\t"
                      << Kind(cell) << "\t" << text << "\t" << cell.Formula << "\n";
        }
        for (const auto& [cell, place] : sheet.Links)
            std::cout << "link\t" << sheet.Name << "\t" << cell << "\t" << place << "\n";
    }
    return 0;
}

int Check(const std::string& path, const std::string& mode, const std::string& units) {
    GroupData = TGroupData::Create();
    GroupData->K2D3D = mode == "2" ? 2 : 3;
    GroupData->SetSIUnits(units == "SI");
    try {
        const TModelWorkbookImport workbook(path, *GroupData);
        std::cout << "passed\n";
    } catch (const Exception& e) {
        std::cout << e.Message() << "\n";
    }
    return 0;
}

int Layout(const std::string& path) {
    GroupData = NewFileModel();
    GroupData->UseKipsLoading = 1;
    FillFlexibleCap(*GroupData, RoundTripCap);
    return GroupLayoutToExcel(*GroupData, MainTables(), path) ? 0 : 1;
}

int Loading(const std::string& path) {
    GroupData = NewFileModel();
    GroupData->K2D3D = 3;
    FillLoading(*GroupData, ForeignLoading);
    return LoadingToExcel(*GroupData, MainTables(), path) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    try {
        if (command == "frame" && argc == 4)
            return Frame(argv[2], argv[3]);
        if (command == "dump" && argc == 3)
            return Dump(argv[2]);
        if (command == "check" && argc == 5)
            return Check(argv[2], argv[3], argv[4]);
        if (command == "layout" && argc == 3)
            return Layout(argv[2]);
        if (command == "loading" && argc == 3)
            return Loading(argv[2]);
    } catch (const Exception& e) {
        std::cerr << e.Message() << "\n";
        return 1;
    }
    std::cerr << "usage: WorkbookProbe frame VARIANT OUT | dump IN | check IN MODE UNITS | "
                 "layout OUT | loading OUT\n";
    return 2;
}
