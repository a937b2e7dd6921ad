// A Korvan 2022 input file of 20 user moment-curvature sections, each with
// curves of 399 points at 25 axial thrusts (with the origin the largest curve
// a set of nonlinear EI takes), and 20 soil layers, imported into a new model
// as the import window does, against only reading the file's words with the
// same word reader, the part of the work no import can avoid. Goal: import
// within 4 times the words alone, and within 0.1 s on a machine with no other
// job (the load average is printed beside the times).
#include "exchange/KorvanVersion12Import.h"
#include "model/GrpData.h"
#include "support/FileModel.h"
#include "support/KorvanInputFiles.h"
#include "tables/MainTables.h"
#include "tables/WordRead.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace {

constexpr int kSections = 20, kThrusts = 25, kPoints = 399, kLayers = 20;

std::string InputFileText() {
    std::vector<TKorvanTestSection> sections;
    for (int k = 0; k < kSections; ++k) {
        std::vector<double> thrusts;
        std::vector<std::vector<std::pair<double, double>>> curves;
        for (int t = 0; t < kThrusts; ++t) {
            thrusts.push_back(100.0 * (t + 1));
            std::vector<std::pair<double, double>> curve;
            for (int p = 1; p <= kPoints; ++p)
                curve.emplace_back(125.5 * p + t + 0.01 * k, 1.5e-6 * p + 1e-8 * t);
            curves.push_back(std::move(curve));
        }
        sections.push_back({-13, KorvanRecord::UserCurves(10 + k, 36, thrusts, curves)});
    }
    std::vector<TKorvanTestLayer> layers;
    for (int i = 0; i < kLayers; ++i)
        layers.push_back({6, 5.0 * i, 5.0 * (i + 1), {"62.4 32.5 90", "62.5 33 95"}});
    return "Units US\n" + KorvanSectionsBlock(sections) + KorvanSoilBlock(layers) + "END\n";
}

class TInputFile {
public:
    TInputFile()
        : fPath((std::filesystem::temp_directory_path() /
                 ("torvi-bench-" + std::to_string(getpid()) + ".kv12d"))
                    .string()) {
        std::ofstream(fPath, std::ios::binary) << InputFileText();
    }
    ~TInputFile() { std::filesystem::remove(fPath); }
    const std::string& Path() const { return fPath; }

private:
    std::string fPath;
};

const TInputFile& InputFile() {
    static const TInputFile file;
    return file;
}

std::size_t WordsAlone(const std::string& path) {
    TWordReader words(path);
    std::size_t bytes = 0;
    while (!words.Eof()) {
        const int n = words.CurrentLineWordCount();
        for (int i = 0; i < n; ++i)
            bytes += words.ReadWord().size();
        words.ReadLine();
    }
    return bytes;
}

std::size_t Import(const std::string& path) {
    const TKorvanInputResult result = ImportSP12(*GroupData, MainTables(), {path, true, true, 1});
    if (!result.Imported)
        throw std::runtime_error("the input file was not imported: " + result.Message);
    return static_cast<std::size_t>(GroupData->NSECTPR);
}

double LoadAverage() {
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

void BM_KorvanInputWordsAlone(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(WordsAlone(InputFile().Path()));
}
BENCHMARK(BM_KorvanInputWordsAlone)->Unit(benchmark::kMillisecond);

// The two in turn, each import into a new model made outside the time.
void BM_KorvanInputImport(benchmark::State& state) {
    const std::string& path = InputFile().Path();
    using TClock = std::chrono::steady_clock;
    double words = 0, import = 0;
    auto time = [&](double& total, auto run) {
        const auto start = TClock::now();
        benchmark::DoNotOptimize(run(path));
        total += std::chrono::duration<double, std::milli>(TClock::now() - start).count();
    };
    for (auto _ : state) {
        state.PauseTiming();
        GroupData = NewFileModel();
        state.ResumeTiming();
        time(words, WordsAlone);
        time(import, Import);
    }
    GroupData.reset();
    const double n = double(state.iterations());
    state.counters["words_ms"] = words / n;
    state.counters["import_ms"] = import / n;
    state.counters["import_to_words"] = import / words;
    state.counters["load_average"] = LoadAverage();
}
BENCHMARK(BM_KorvanInputImport)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
