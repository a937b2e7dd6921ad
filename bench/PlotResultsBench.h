#pragma once

// The shared parts of the plot benchmarks: a results file of piles of equal
// increments written into the temporary folder and removed at exit, and the
// curves a plot's assignment leaves, with the plain scaled copy of them that
// the conversion is measured against.

#include "plots/GraphPlot.h"
#include "results/ResultsFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

// The file's head up to the first load case: the piles, each of one section
// of `increments` increments over 720 inches.
inline void WriteResultsHead(std::ofstream& out, int piles, int increments, int cases) {
    out << "TORVI ENGINE RESULTS\r\nFORMAT 1\r\nUNITS 1\r\nDIMENSION 3\r\nNDOF 6\r\nPILES " << piles
        << "\r\n";
    for (int p = 1; p <= piles; ++p)
        out << "PILE " << p << " COUNT 1 INCREMENTS " << increments << " LENGTH 720 STRESS 1\r\n";
    out << "** COMPUTATION RESULTS **\r\nLOAD CASES RESULTS " << cases << "\r\n";
}

inline std::string TempResultsPath(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

struct TBenchResultsFile {
    std::string Path;
    ~TBenchResultsFile() { std::filesystem::remove(Path); }
};

inline TResultExpectation EqualPilesExpectation(int piles, int increments) {
    TResultExpectation e;
    e.Piles = piles;
    e.Increments.assign(piles, increments);
    return e;
}

// `curves` curves of increments + 1 points, as the assignment leaves them.
inline void FillGraph(TGraphPlot& graph, int curves, int increments) {
    graph.SetLineCount(curves);
    for (int q = 0; q < curves; ++q) {
        TLine& line = graph.Lines(q);
        line.SetCount(increments + 1);
        for (int j = 0; j <= increments; ++j)
            line.Data(j) = {1000.0 * q + j, 7.2 * j};
    }
}

// The baseline of a conversion: the same points scaled into curves of the
// same sizes.
inline void PlainScaledCopy(benchmark::State& state, int curves, int increments) {
    TGraphPlot graph("SpecialPlot", 0, "");
    FillGraph(graph, curves, increments);
    std::vector<std::vector<TFloatPoint>> copy(curves, std::vector<TFloatPoint>(increments + 1));
    const double fx = 0.001 / 12, fy = 1.0 / 12;
    for (auto _ : state) {
        for (int q = 0; q < curves; ++q) {
            const std::span<const TFloatPoint> from = graph.Points(q);
            for (std::size_t j = 0; j < from.size(); ++j)
                copy[q][j] = {from[j].x * fx, from[j].y * fy};
        }
        benchmark::DoNotOptimize(copy.data());
    }
}
