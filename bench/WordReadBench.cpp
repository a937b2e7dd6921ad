#include "tables/WordRead.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// The largest input files hold about 50 MB of lines of numbers; reading and
// splitting one must take well under a second.

namespace {

constexpr size_t kFileBytes = 50u << 20;

// A 50 MB file of lines like those of an input file, written once per run.
class TLargeFile {
public:
    TLargeFile()
        : fPath((std::filesystem::temp_directory_path() /
                 ("torvi-bench-" + std::to_string(getpid()) + ".tv12d"))
                    .string()) {
        std::ofstream out(fPath, std::ios::binary);
        const std::string line =
            "   12    1.2345679E+02   -0.0032808399   2.54E-3   1   0   100.5\r\n";
        for (size_t written = 0; written < kFileBytes; written += line.size())
            out << line;
    }
    ~TLargeFile() { std::filesystem::remove(fPath); }

    const std::string& Path() const { return fPath; }

private:
    std::string fPath;
};

const TLargeFile& LargeFile() {
    static const TLargeFile file;
    return file;
}

void BM_ReadAndSplit50MB(benchmark::State& state) {
    const std::string& path = LargeFile().Path();
    for (auto _ : state) {
        TWordReader reader(path);
        benchmark::DoNotOptimize(reader.LineCount());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileBytes));
}
BENCHMARK(BM_ReadAndSplit50MB)->Unit(benchmark::kMillisecond);

// Reading and splitting followed by every value, as a file reader does.
void BM_ReadEveryValue50MB(benchmark::State& state) {
    const std::string& path = LargeFile().Path();
    for (auto _ : state) {
        TWordReader reader(path);
        double sum = 0;
        while (!reader.Eof()) {
            sum += reader.ReadInteger();
            for (int k = 0; k < 3; ++k)
                sum += reader.ReadFloat();
            for (int k = 0; k < 2; ++k)
                sum += reader.ReadInteger();
            sum += reader.ReadFloat();
            reader.ReadLine();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileBytes));
}
BENCHMARK(BM_ReadEveryValue50MB)->Unit(benchmark::kMillisecond);

} // namespace
