/*
 * Measures opening and saving a very large model against bare number parsing and formatting of the
 * same file. A small fixture is opened, its tables are grown row by row, and the resulting bytes
 * are written once to a temporary file that the benchmarks share through LargestFile(). Each
 * benchmark calls Ready first, which builds that file before any timing starts and skips the run
 * if the fixture failed to open. Replaced global new and delete keep a running total and a peak of
 * heap use, from which the open benchmark derives the reader's extra memory.
 */
#include "model/GrpData.h"
#include "platform/TextFile.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

// The largest model the tables allow: 10,000 cap nodes, plates and beams,
// 10,000 nodal springs and 2,500 piles, about 4 MB of numbers. Opening and
// saving it are measured beside a plain std::from_chars pass over the same
// bytes and a plain std::to_chars pass over the same values: the program's
// rate should stay within a few times of theirs (compare the items rates of
// the Open/Parse and the Save/Format pairs). ReaderPeakOverFile is the
// reader's peak memory beyond the model it reads, in sizes of the file.

// ---- Heap use of the whole process, for the reader's peak --------------------

namespace {

// Both counters are constant-initialised, so allocations made by static constructors that run
// earlier are already counted properly.
std::atomic<long long> heapInUse{0};
std::atomic<long long> heapPeak{0};

void* Allocate(std::size_t size) {
    // malloc(0) may return null, which would be mistaken for running out of memory, so an empty
    // request takes one byte.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block)
        throw std::bad_alloc();
    // fetch_add returns the total before the addition, so the block's size is added once more:
    // 1000 in use plus a block of 24 gives 1024.
    const long long now =
        heapInUse.fetch_add(static_cast<long long>(malloc_usable_size(block))) +
        static_cast<long long>(malloc_usable_size(block));
    long long peak = heapPeak.load();
    // A failed exchange reloads peak with the value another thread stored, so the loop ends once
    // this total is recorded or a peak at least as high is in place.
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
    return block;
}

void Release(void* block) {
    if (!block)
        return;
    // The size is asked of the allocator, as in Allocate, so additions and subtractions balance
    // even for the delete forms that are given no size. It must be read before the block is freed.
    heapInUse.fetch_sub(static_cast<long long>(malloc_usable_size(block)));
    std::free(block);
}

} // namespace

// Replacement operators have to be global, which is why the unnamed namespace is closed around
// them. The whole set goes together: a block from one of these must be returned through Release,
// or the total would drift.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }

namespace {

constexpr int kMeshRows = 10000;
constexpr int kSprings = 10000;
constexpr int kPiles = 2500;
constexpr int kNodesPerRow = 100;

std::string FixturePath() {
    return std::string(TORVI_SOURCE_DIR) + "/tests/model/fixtures/FlexibleCap3D.tv12d";
}

std::string BenchFile() {
    return (std::filesystem::temp_directory_path() /
            ("torvi-throughput-" + std::to_string(getpid()) + ".tv12d"))
        .string();
}

// Values with all 15 digits of the long form, as a generated mesh has them.
double Coordinate(int i, int k) {
    // The thirds and the quotient give long decimal fractions, where round values would make the
    // file shorter and cheaper to parse. For i = 0 and k = 1 the result is about -2.095; the
    // divisor stays positive for any row number from 0 up.
    return 0.1 * i + k / 3.0 - 17.0 / (i + 7);
}

// Every row of a grown table copies the cells of its first row.
void CopyFirstRow(TGridTable& table, int rows, int firstCol, int lastCol, bool real) {
    table.SetRowCount(rows);
    for (int row = 1; row < rows; ++row)
        for (int col = firstCol; col <= lastCol; ++col) {
            // Real cells get a small step per row so that the rows differ: row 2000 holds the
            // first row's value plus 2. Integer cells are repeated unchanged.
            if (real)
                table.SetFloatValue(col, row, table.GetFloatValue(col, 0) + 0.001 * row);
            else
                table.SetIntValue(col, row, table.GetIntValue(col, 0));
        }
}

void GrowPiles(TMainTables& t, TGroupData& model) {
    TGridTable& piles = *t.PileGroup3D;
    for (auto [first, last] : {std::pair{0, 5}, {13, 14}, {17, 18}})
        CopyFirstRow(piles, kPiles, first, last, false);
    CopyFirstRow(piles, kPiles, 6, 12, true);
    TGridTable& heads = *t.Pile3Dxyzt;
    heads.SetRowCount(kPiles);
    for (int row = 0; row < kPiles; ++row) {
        heads.SetFloatValue(0, row, 0.0);
        // The heads form a grid of 50 by 50, which matches kPiles = 2500: both columns run from
        // -18 to 18.75. Changing kPiles alone would leave the grid no longer square.
        heads.SetFloatValue(1, row, 0.75 * (row % 50) - 18.0);
        heads.SetFloatValue(2, row, 0.75 * (row / 50) - 18.0);
    }
    model.NPILEST = kPiles;
}

void GrowMesh(TMainTables& t, TGroupData& model) {
    TGridTable& nodes = *t.NodeCoordinates;
    nodes.SetRowCount(kMeshRows);
    for (int n = 0; n < kMeshRows; ++n) {
        nodes.SetIntValue(0, n, n + 1);
        for (int k = 1; k <= 3; ++k)
            nodes.SetFloatValue(k, n, Coordinate(n, k));
    }
    model.NNODESC = kMeshRows;
    TGridTable& plates = *t.PlateConnect;
    plates.SetRowCount(kMeshRows);
    for (int p = 0; p < kMeshRows; ++p) {
        plates.SetIntValue(0, p, p + 1);
        plates.SetIntValue(1, p, 1);
        for (int corner = 0; corner < 4; ++corner)
            plates.SetIntValue(2 + corner, p, (p + corner * kNodesPerRow) % kMeshRows + 1);
        plates.SetFloatValue(6, p, Coordinate(p, 4));
    }
    model.NPLATES = kMeshRows;
    TGridTable& beams = *t.BeamConnect;
    beams.SetRowCount(kMeshRows);
    for (int b = 0; b < kMeshRows; ++b) {
        beams.SetIntValue(0, b, b + 1);
        beams.SetIntValue(1, b, 1);
        beams.SetIntValue(2, b, b % kMeshRows + 1);
        // The last beam closes the ring: b = 9999 runs from node 10,000 to node 1, not to a node
        // 10,001 that is not in the table.
        beams.SetIntValue(3, b, (b + 1) % kMeshRows + 1);
        beams.SetFloatValue(4, b, 0.75);
        beams.SetFloatValue(9, b, Coordinate(b, 5));
    }
    model.NBEAMS = kMeshRows;
}

void GrowSprings(TMainTables& t, TGroupData& model) {
    TGridTable& springs = *t.NodalConcSprings;
    springs.SetRowCount(kSprings);
    for (int s = 0; s < kSprings; ++s) {
        springs.SetStringValue(0, s, std::to_string(s + 1));
        springs.SetIntValue(1, s, 0);
        springs.SetIntValue(2, s, 0);
        // Of columns 3 to 8 just column 7 is non-zero, rising from 25000 to 34999, so each spring
        // row also carries five zeros.
        for (int k = 3; k <= 8; ++k)
            springs.SetFloatValue(k, s, k == 7 ? 25000.0 + s : 0.0);
    }
    model.NSPRNODE = kSprings;
}

std::unique_ptr<TGroupData> LargestModel() {
    std::unique_ptr<TGroupData> model = TGroupData::CreateFromFile(FixturePath(), 1);
    if (!model)
        return nullptr;
    TMainTables& t = MainTables();
    GrowPiles(t, *model);
    GrowMesh(t, *model);
    GrowSprings(t, *model);
    // The name is moved off the fixture, so that writing under the model's FileName goes to the
    // temporary file and leaves the source tree alone.
    model->FileName = BenchFile();
    return model;
}

// The file of the largest model, written once per run, and its numbers.
class TLargestFile {
public:
    TLargestFile() {
        std::unique_ptr<TGroupData> model = LargestModel();
        // An unset fPath marks the object as invalid; Valid() and the destructor both rely on
        // that.
        if (!model)
            return;
        fBytes = model->FileBytes();
        fPath = model->FileName;
        WriteFileBytesAtomically(fPath, fBytes);
        ForEachWord([&](std::string_view word) {
            double value = 0;
            auto result = std::from_chars(word.data(), word.data() + word.size(), value);
            // A word counts as a number when it is consumed whole, so "12.5" is kept while "12abc"
            // and plain text are left out. This list sets the item count for all the benchmarks
            // here.
            if (result.ec == std::errc() && result.ptr == word.data() + word.size())
                fValues.push_back(value);
        });
    }
    ~TLargestFile() {
        if (!fPath.empty())
            std::filesystem::remove(fPath);
    }

    bool Valid() const { return !fPath.empty(); }
    const std::string& Path() const { return fPath; }
    const std::string& Bytes() const { return fBytes; }
    const std::vector<double>& Values() const { return fValues; }
    long long Numbers() const { return static_cast<long long>(fValues.size()); }

    // Calls word for each run of bytes above the space character; control characters, line ends
    // included, separate words just as spaces do. The cast to unsigned char keeps bytes of 0x80
    // and up inside words where char is signed. The views point into fBytes, so they must not
    // outlive this object.
    template <class F> void ForEachWord(F word) const {
        const char* at = fBytes.data();
        const char* end = at + fBytes.size();
        while (at < end) {
            while (at < end && static_cast<unsigned char>(*at) <= ' ')
                ++at;
            const char* start = at;
            while (at < end && static_cast<unsigned char>(*at) > ' ')
                ++at;
            // Trailing blanks bring the scan to the end with nothing collected, and no empty word
            // is passed on.
            if (at > start)
                word(std::string_view(start, static_cast<size_t>(at - start)));
        }
    }

private:
    std::string fPath;
    std::string fBytes;
    std::vector<double> fValues;
};

const TLargestFile& LargestFile() {
    // Built on the first call and kept until the process exits, when its destructor removes the
    // file.
    static const TLargestFile file;
    return file;
}

bool Ready(benchmark::State& state) {
    if (LargestFile().Valid())
        return true;
    state.SkipWithError("the fixture of the largest model did not open");
    return false;
}

void CountNumbers(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * LargestFile().Numbers());
    // The byte rate is based on the size of the file for every benchmark, even where the text
    // produced has another length, as in the std::to_chars pass.
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(LargestFile().Bytes().size()));
}

void BM_OpenLargestModel(benchmark::State& state) {
    if (!Ready(state))
        return;
    const TLargestFile& file = LargestFile();
    double overhead = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The tables start empty, so that what the open leaves is the model.
        std::unique_ptr<TGroupData> empty = TGroupData::Create();
        empty.reset();
        // The peak restarts from the present use, so earlier allocations, such as those made while
        // building the file, do not show in it.
        heapPeak.store(heapInUse.load());
        state.ResumeTiming();
        std::unique_ptr<TGroupData> opened = TGroupData::CreateFromFile(file.Path(), 1);
        state.PauseTiming();
        if (!opened || opened->NNODESC != kMeshRows || opened->NSPRNODE != kSprings ||
            opened->NPILEST != kPiles) {
            state.SkipWithError("the largest model did not read back");
            break;
        }
        // Taken while the opened model is still alive, so its own memory cancels out: a peak of 70
        // MB with 60 MB still in use leaves 10 MB of working memory. The counter reports the last
        // pass.
        overhead = static_cast<double>(heapPeak.load() - heapInUse.load());
        // Freed while the clock is stopped; left to the end of the scope, the teardown would be
        // timed as part of opening.
        opened.reset();
        state.ResumeTiming();
    }
    state.counters["ReaderPeakOverFile"] = overhead / static_cast<double>(file.Bytes().size());
    CountNumbers(state);
}
BENCHMARK(BM_OpenLargestModel)->Unit(benchmark::kMillisecond);

// The baseline of opening: every word of the same bytes through std::from_chars.
void BM_ParseLargestFileFromChars(benchmark::State& state) {
    if (!Ready(state))
        return;
    for (auto _ : state) {
        double sum = 0;
        LargestFile().ForEachWord([&](std::string_view word) {
            // std::from_chars leaves the value untouched when a word is no number, so the zero
            // makes such words add nothing to the sum.
            double value = 0;
            std::from_chars(word.data(), word.data() + word.size(), value);
            sum += value;
        });
        benchmark::DoNotOptimize(sum);
    }
    CountNumbers(state);
}
BENCHMARK(BM_ParseLargestFileFromChars)->Unit(benchmark::kMillisecond);

// Saving formats the file in memory; BM_SaveLargestModelToFile adds the disk.
void BM_SaveLargestModel(benchmark::State& state) {
    if (!Ready(state))
        return;
    std::unique_ptr<TGroupData> model = TGroupData::CreateFromFile(LargestFile().Path(), 1);
    for (auto _ : state) {
        const std::string bytes = model->FileBytes();
        // Compares the length alone, a cheap check that what was read back is written at the same
        // size.
        if (bytes.size() != LargestFile().Bytes().size()) {
            state.SkipWithError("the largest model saved other bytes");
            break;
        }
    }
    CountNumbers(state);
}
BENCHMARK(BM_SaveLargestModel)->Unit(benchmark::kMillisecond);

void BM_SaveLargestModelToFile(benchmark::State& state) {
    if (!Ready(state))
        return;
    std::unique_ptr<TGroupData> model = TGroupData::CreateFromFile(LargestFile().Path(), 1);
    // A separate name keeps the shared file intact for the benchmarks that open or parse it.
    model->FileName = LargestFile().Path() + ".saved.tv12d";
    for (auto _ : state)
        model->Save();
    std::filesystem::remove(model->FileName);
    CountNumbers(state);
}
BENCHMARK(BM_SaveLargestModelToFile)->Unit(benchmark::kMillisecond);

// The baseline of saving: the same values through std::to_chars into one buffer.
void BM_FormatLargestFileToChars(benchmark::State& state) {
    if (!Ready(state))
        return;
    const std::vector<double>& values = LargestFile().Values();
    std::string out;
    for (auto _ : state) {
        out.clear();
        // The shortest form of a double that reads back exactly takes at most 24 characters, so 32
        // are enough and the error code need not be looked at.
        char buffer[32];
        for (double value : values) {
            auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
            out.append(buffer, result.ptr);
            out += ' ';
        }
        benchmark::DoNotOptimize(out.data());
    }
    CountNumbers(state);
}
BENCHMARK(BM_FormatLargestFileToChars)->Unit(benchmark::kMillisecond);

} // namespace
