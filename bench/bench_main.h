#pragma once

// The main of the benchmark programs: a QApplication (offscreen unless the caller chose a
// platform), because the benchmarks measure the real widgets, then Google Benchmark.

#include <QApplication>

#include <benchmark/benchmark.h>

namespace orvanto::bench {

inline int runBenchmarks(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace orvanto::bench
