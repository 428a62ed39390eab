// Rendering pages into the help window's HTML field: the first help page repeated 16 times, and a page of
// 2000 bold elements, as ratios against the first help page alone, measured in the same run. Rendering
// that grows linearly with the page keeps the first ratio near 16.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/testing/test_runtime.h"
#include "ratio_reporter.h"
#include "shell/startup.h"
#include "shell/texts/textos.h"
#include "windows/ayuda.h"
#include "windows/html_field.h"

namespace {

// The program started on the fakes with its help window shown.
class Program {
 public:
  Program() {
    run_.Start(cyclora::Startup);
    cyclora::ayuda::ayuda_();
    run_.Drain();
  }
  cyclora::HTMLField& Page() { return cyclora::ayuda::ayuda_().Get<cyclora::HTMLField>("HTMLField1"); }
  void Drain() { run_.Drain(); }

 private:
  platform::testing::TestRuntime run_;
};

std::string Repeated(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// Each run includes the repaint of the page.
void Render(benchmark::State& state, const std::string& html) {
  Program program;
  cyclora::HTMLField& page = program.Page();
  for (auto _ : state) {
    page.Render(html);
    program.Drain();
  }
  state.counters["bytes"] = static_cast<double>(html.size());
}

void BM_HelpPage(benchmark::State& state) {
  Render(state, cyclora::Textos::kayuda00());
}

void BM_HelpPage16(benchmark::State& state) {
  Render(state, Repeated(cyclora::Textos::kayuda00(), 16));
}

// 2000 elements of 12 bytes: a page of 24 KB with as many style ranges.
void BM_Bold2000(benchmark::State& state) {
  Render(state, Repeated("<b>bold</b> ", 2000));
}

BENCHMARK(BM_HelpPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpPage16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bold2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWindowBenchmarksWithRatios(argc, argv,
                                       {{"BM_HelpPage16", "BM_HelpPage"}, {"BM_Bold2000", "BM_HelpPage"}});
}
