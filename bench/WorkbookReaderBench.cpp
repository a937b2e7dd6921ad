// Reading one sheet of a model workbook as the imports do: a full node or
// plate sheet of 10,000 rows of 11 number columns. The reader must be no
// slower than the hand-written parser it replaced (the baseline, kept in
// baseline/), and is compared with only unpacking the sheet's entry, the part
// of the work no parser can avoid.
#include "baseline/LandedXmlParser.h"
#include "exchange/CellReferences.h"
#include "exchange/Workbook.h"
#include "exchange/WorkbookReader.h"
#include "exchange/ZipArchive.h"
#include "platform/Numbers.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <map>
#include <unistd.h>

namespace {

constexpr int kRows = 10000, kColumns = 11, kFirstRow = 7;
const char* const kSheet = "Node_Coordinates";
const char* const kSheetPart = "xl/worksheets/sheet1.xml";

class TSheetFile {
public:
    TSheetFile()
        : fPath((std::filesystem::temp_directory_path() /
                 ("torvi-bench-" + std::to_string(getpid()) + ".xlsx"))
                    .string()) {
        TWorkbook book;
        TWorksheet& sheet = book.AddWorksheet(kSheet);
        for (int r = 0; r < kRows; ++r) {
            sheet.SetNumber(kFirstRow + r, 1, r + 1);
            for (int c = 2; c <= kColumns; ++c)
                sheet.SetNumber(kFirstRow + r, c, TextToFloat(FloatToTextGeneral(r * 1.2345678901 + c / 7.0, 8)));
        }
        SaveWorkbook(book, fPath);
    }
    ~TSheetFile() { std::filesystem::remove(fPath); }
    const std::string& Path() const { return fPath; }

private:
    std::string fPath;
};

const TSheetFile& SheetFile() {
    static const TSheetFile file;
    return file;
}

// The cells as the reader kept them before: each number cell by its place.
struct TLandedCell {
    double Number = 0;
    bool IsNumber = false;
};

std::size_t ReadWithLandedParser(const std::string& path) {
    const TZipArchive zip = TZipArchive::FromFile(path);
    const landed::TXmlElement root = landed::ParseXml(zip.Read(kSheetPart), kSheetPart);
    std::map<std::pair<int, int>, TLandedCell> cells;
    if (const landed::TXmlElement* data = root.Child("sheetData"))
        for (const landed::TXmlElement* row : data->ChildrenNamed("row"))
            for (const landed::TXmlElement* c : row->ChildrenNamed("c")) {
                int r = 0, column = 0;
                const std::string* ref = c->Attribute("r");
                if (!ref || !ParseCellName(*ref, r, column))
                    continue;
                TLandedCell cell;
                if (const landed::TXmlElement* v = c->Child("v"))
                    cell.IsNumber = TryTextToFloat(v->Text, cell.Number);
                cells[{r, column}] = cell;
            }
    return cells.size();
}

std::size_t ReadWithReader(const std::string& path) {
    const TWorkbookReader reader(path);
    return reader.Sheet(kSheet).Cells.size();
}

std::size_t InflateOnly(const std::string& path) {
    return TZipArchive::FromFile(path).Read(kSheetPart).size();
}

template <class TRead>
void Measure(benchmark::State& state, TRead read) {
    const std::string& path = SheetFile().Path();
    for (auto _ : state)
        benchmark::DoNotOptimize(read(path));
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}

void BM_InflateSheetEntry(benchmark::State& state) {
    Measure(state, InflateOnly);
}
BENCHMARK(BM_InflateSheetEntry)->Unit(benchmark::kMillisecond);

void BM_ReadSheetLandedParser(benchmark::State& state) {
    Measure(state, ReadWithLandedParser);
}
BENCHMARK(BM_ReadSheetLandedParser)->Unit(benchmark::kMillisecond);

void BM_ReadSheet(benchmark::State& state) {
    Measure(state, ReadWithReader);
}
BENCHMARK(BM_ReadSheet)->Unit(benchmark::kMillisecond);

// The three in turn, the same number of times each, with the ratios the
// reader's goal is stated in: reader / landed at most 1.
void BM_ReadSheetRatios(benchmark::State& state) {
    const std::string& path = SheetFile().Path();
    using TClock = std::chrono::steady_clock;
    double reader = 0, landed = 0, inflate = 0;
    auto time = [&](double& total, auto read) {
        const auto start = TClock::now();
        benchmark::DoNotOptimize(read(path));
        total += std::chrono::duration<double, std::milli>(TClock::now() - start).count();
    };
    for (auto _ : state) {
        time(landed, ReadWithLandedParser);
        time(reader, ReadWithReader);
        time(inflate, InflateOnly);
    }
    const double n = double(state.iterations());
    state.counters["landed_ms"] = landed / n;
    state.counters["reader_ms"] = reader / n;
    state.counters["inflate_ms"] = inflate / n;
    state.counters["reader_to_landed"] = reader / landed;
    state.counters["reader_to_inflate"] = reader / inflate;
}
BENCHMARK(BM_ReadSheetRatios)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
