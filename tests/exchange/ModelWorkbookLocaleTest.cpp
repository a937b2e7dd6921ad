// The user's locale is no part of a workbook: numbers are written and read
// with "." whatever the process's locale and the user's separators.
#include "exchange/ImportCells.h"
#include "exchange/ModelWorkbook.h"
#include "exchange/WorkbookReader.h"
#include "exchange/ZipArchive.h"
#include "model/GrpData.h"
#include "platform/Numbers.h"
#include "support/TempDir.h"
#include "support/UserNumberFormat.h"

#include <clocale>
#include <gtest/gtest.h>
#include <locale>
#include <map>

namespace {

// Every part of the file but its creation time, and every cell as read.
struct TWrittenAndRead {
    std::map<std::string, std::string> Parts;
    std::map<std::string, std::string> Cells;
    bool operator==(const TWrittenAndRead&) const = default;
};

TWrittenAndRead WriteAndRead(const std::string& path) {
    GroupData = TGroupData::Create();
    GroupData->UseKipsLoading = 1;
    TModelWorkbook book(TModelWorkbookKind::Loading, *GroupData);
    TWorksheet& sheet = book.AddSheet("Load_Cases");
    book.WriteCaption(sheet, 6, 2, TWorkbookQuantity::Moment);
    const double values[] = {0.1234567891, -1.5e-5, 1234.5, 6.02214076e23, 0.5};
    for (int i = 0; i < int(std::size(values)); ++i) {
        WriteRunningNumber(sheet, FirstDataRow + i, i + 1);
        WriteReal(sheet, FirstDataRow + i, 2, values[i]);
    }
    WriteText(sheet, FirstDataRow, 3, "12.5");
    book.WriteSummary();
    book.Save(path);
    GroupData.reset();

    TWrittenAndRead result;
    const TZipArchive zip = TZipArchive::FromFile(path);
    for (const std::string& entry : zip.EntryNames())
        if (entry != "docProps/core.xml")
            result.Parts[entry] = zip.Read(entry);
    const TWorkbookReader reader(path);
    for (const TReadSheet& s : reader.Sheets()) {
        const TImportSheet cells(s);
        for (const auto& [place, cell] : s.Cells) {
            std::string read = ImportText(cell);
            if (!cells.IsEmpty(place.first, place.second) && (cell.IsNumber || read == "12.5"))
                read += " = " + FloatToText(cells.Real(place.first, place.second));
            result.Cells[s.Name + "!" + std::to_string(place.first) + "," + std::to_string(place.second)] = read;
        }
    }
    return result;
}

// The process's locale set for the lifetime of the object, as a user's
// desktop sets it.
class TProcessLocale {
public:
    explicit TProcessLocale(const char* name) : fPrevious(std::setlocale(LC_ALL, nullptr)) {
        fSet = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~TProcessLocale() { std::setlocale(LC_ALL, fPrevious.c_str()); }
    TProcessLocale(const TProcessLocale&) = delete;
    TProcessLocale& operator=(const TProcessLocale&) = delete;
    bool Set() const { return fSet; }

private:
    std::string fPrevious;
    bool fSet = false;
};

TEST(ModelWorkbookLocale, ACommaDecimalLocaleChangesNoCellWrittenOrRead) {
    TTempDir dir;
    const TWrittenAndRead plain = WriteAndRead(dir.File("C.xlsx"));
    const TProcessLocale german("de_DE.UTF-8");
    if (!german.Set())
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed";
    // The locale is in force: the C library writes a comma.
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 0.5);
    ASSERT_STREQ(text, "0,5");
    const TUserNumberFormat comma(',');
    const TWrittenAndRead written = WriteAndRead(dir.File("de.xlsx"));
    EXPECT_EQ(written.Cells, plain.Cells);
    for (const auto& [entry, bytes] : plain.Parts)
        EXPECT_EQ(written.Parts.at(entry), bytes) << entry;
    EXPECT_EQ(written.Parts.size(), plain.Parts.size());
}

} // namespace
