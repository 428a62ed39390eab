#pragma once

// Prints the benchmarks as usual, then each measured time as a ratio of a reference measured in the
// same run: the figures that mean something on any machine.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Pairs of (measured, reference) benchmark names.
  explicit RatioReporter(std::vector<std::pair<std::string, std::string>> ratios)
      : ConsoleReporter(OO_Tabular), ratios_(std::move(ratios)) {}  // plain text: the figures go into logs

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
  }

  void PrintRatios() const {
    std::printf("\nRatios (time per iteration, same run):\n");
    for (const auto& [measured, reference] : ratios_) {
      const auto m = times_.find(measured);
      const auto r = times_.find(reference);
      if (m == times_.end() || r == times_.end() || r->second <= 0) continue;
      std::printf("  %-18s / %-18s = %7.2f\n", measured.c_str(), reference.c_str(), m->second / r->second);
    }
  }

 private:
  std::vector<std::pair<std::string, std::string>> ratios_;
  std::map<std::string, double> times_;
};

// A benchmark program's whole run: the benchmarks named on the command line, then the ratios.
inline int RunBenchmarksWithRatios(int& argc, char** argv,
                                   std::vector<std::pair<std::string, std::string>> ratios) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter(std::move(ratios));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}

// The same for benchmarks of windows: offscreen unless a platform is chosen, with the application they need.
inline int RunWindowBenchmarksWithRatios(int& argc, char** argv,
                                         std::vector<std::pair<std::string, std::string>> ratios) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  return RunBenchmarksWithRatios(argc, argv, std::move(ratios));
}
