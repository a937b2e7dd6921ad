#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>

#include <functional>

// The main of a window benchmark: the application on the given platform
// unless one is named in QT_QPA_PLATFORM ("xcb" for the benchmarks that
// draw with OpenGL under xvfb-run, "offscreen" for the others), then the
// benchmarks, after setUp, reported to reporter when one is given.
inline int RunWindowBenchmarks(int argc, char** argv, const char* platform,
                               const std::function<void()>& setUp = {},
                               benchmark::BenchmarkReporter* reporter = nullptr) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", platform);
    QApplication application(argc, argv);
    if (setUp)
        setUp();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (reporter)
        benchmark::RunSpecifiedBenchmarks(reporter);
    else
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
