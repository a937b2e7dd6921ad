// A selection in a model of 2,500 piles of 100 increments: reading the
// block of one load case from the results file, against reading the bytes of
// the whole file as the baseline.

#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "app/AlongPileGraphs.h"
#include "plots/ResultGraphs.h"
#include "results/ResultState.h"
#include "results/ResultsFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <utility>

namespace {

constexpr int kPiles = 2500;
constexpr int kIncrements = 100;
// 26 column numbers: 0 to 23, then 26 and 27, with 24 and 25 left out. Response repeats the count
// 26 by hand in its PILE line and in its value loop, so a change to this list must change both.
constexpr int kColumns[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,
                            13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 26, 27};

// Writes the body of one load case. The caller passes the case number as scale, so the cases have
// equal layouts but different values: the pile head value at p = 3, i = 4 is 7 in case 1 and 14 in
// case 2.
void Response(std::ofstream& out, double scale) {
    out << "CAP DISPLACEMENTS 1 2 3 4 5 6\r\nCAP FORCES 1 2 3 4 5 6\r\n";
    out << "PILE HEADS " << kPiles << " VALUES 28\r\n";
    for (int p = 1; p <= kPiles; ++p) {
        out << p;
        for (int i = 0; i < 28; ++i)
            out << ' ' << FloatToTextFixedScientific(scale * (p + i), 14, 3);
        out << "\r\n";
    }
    out << "PILES ALONG " << kPiles << "\r\n";
    for (int p = 1; p <= kPiles; ++p) {
        // 100 increments have 101 stations, both ends counted, hence the + 1 here and the <= in
        // the loop below. A case thus holds 2,500 x 101 x 26 = 6,565,000 values along the piles.
        out << "PILE " << p << " STATIONS " << kIncrements + 1 << " COLUMNS 26";
        for (int c : kColumns)
            out << ' ' << c;
        out << "\r\n";
        for (int s = 0; s <= kIncrements; ++s) {
            for (int c = 0; c < 26; ++c)
                out << (c ? " " : "") << FloatToTextFixedScientific(scale * (s + c + p), 8, 3);
            out << "\r\n";
        }
    }
}

std::string WriteResults() {
    const std::string path =
        (std::filesystem::temp_directory_path() / "torvi_results_bench.a").string();
    // Binary mode keeps each \r\n exactly as written, with no translation of line ends.
    std::ofstream out(path, std::ios::binary);
    out << "TORVI ENGINE RESULTS\r\nFORMAT 1\r\nUNITS 1\r\nDIMENSION 3\r\nNDOF 6\r\nPILES " << kPiles
        << "\r\n";
    for (int p = 1; p <= kPiles; ++p)
        out << "PILE " << p << " COUNT 1 INCREMENTS " << kIncrements << " LENGTH 720 STRESS 1\r\n";
    out << "** COMPUTATION RESULTS **\r\nLOAD CASES RESULTS 2\r\n";
    for (int c = 1; c <= 2; ++c) {
        out << "LOAD CASE : " << c << "\r\nNAME Case\r\nSTATUS 1\r\nPRINT 111\r\n";
        Response(out, c);
        out << "END LOAD CASE " << c << "\r\n";
    }
    out << "** END OF RESULTS **\r\n";
    // The stream closes as the function returns, so the file is complete before a caller gets its
    // path.
    return path;
}

// The file, written once before the first timing and removed at the end.
struct TResultsFile {
    std::string Path = WriteResults();
    ~TResultsFile() { std::filesystem::remove(Path); }
};

// The local static writes the file on the first call and removes it when the program ends. Each
// benchmark calls this before its loop, which keeps the writing out of the timings, also when the
// library calls the same benchmark function several times.
const std::string& ResultsPath() {
    static const TResultsFile file;
    return file.Path;
}

// Must describe the same model as the header from WriteResults: both take the piles and increments
// from kPiles and kIncrements.
TResultExpectation Expectation() {
    TResultExpectation e;
    e.Piles = kPiles;
    e.Increments.assign(kPiles, kIncrements);
    return e;
}

void BM_FileBytes(benchmark::State& state) {
    const std::string& path = ResultsPath();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadFileBytes(path).size());
}
BENCHMARK(BM_FileBytes)->Unit(benchmark::kMillisecond);

void BM_SelectionFirstRead(benchmark::State& state) {
    const TResultExpectation e = Expectation();
    TResultData data;
    std::string error;
    const std::string& path = ResultsPath();
    for (auto _ : state) {
        // A new reader in each iteration, so nothing kept from an earlier read can shorten this
        // one. Case 2 is the last in the file, behind the whole block of case 1.
        TResultsFileReader reader;
        if (!reader.Read(path, e, {1, 2, false}, data, error))
            state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_SelectionFirstRead)->Unit(benchmark::kMillisecond);

void BM_SelectionAgain(benchmark::State& state) {
    const TResultExpectation e = Expectation();
    TResultData data;
    std::string error;
    TResultsFileReader reader;
    const std::string& path = ResultsPath();
    // Reads case 1 outside the timing, so the loop measures a reader that has already been through
    // this file once.
    reader.Read(path, e, {1, 1, false}, data, error);
    for (auto _ : state)
        if (!reader.Read(path, e, {1, 2, false}, data, error))
            state.SkipWithError(error.c_str());
}
BENCHMARK(BM_SelectionAgain)->Unit(benchmark::kMillisecond);

// The whole of a selection but the tables: the block, the result state and
// the graphs along the piles.
void BM_SelectionIntoStateAndGraphs(benchmark::State& state) {
    const TResultExpectation e = Expectation();
    TResultData data;
    std::string error;
    TResultsFileReader reader;
    TResultState results;
    TResultGraphs graphs;
    const std::string& path = ResultsPath();
    reader.Read(path, e, {1, 1, false}, data, error);
    for (auto _ : state) {
        if (!reader.Read(path, e, {1, 2, false}, data, error))
            state.SkipWithError(error.c_str());
        // The data is handed over by move, so it must not be used again until the next Read has
        // filled it. The graphs are made from PileResults32D, so Assign has to come first.
        results.Assign(std::move(data), 6);
        AssignGeneralPLots(graphs, results.PileResults32D, e.Increments, true, false);
    }
}
BENCHMARK(BM_SelectionIntoStateAndGraphs)->Unit(benchmark::kMillisecond);

} // namespace
