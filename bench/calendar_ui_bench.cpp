// Calculate and a month arrow on the built main window, as ratios against building a month grid alone
// and against resetting the 42 cells' colours by hand, measured in the same run.
#include <benchmark/benchmark.h>

#include <QImage>
#include <string>
#include <vector>

#include "mainwindow/calendar/dates/mical.h"
#include "mainwindow/calendar/month_grid.h"
#include "mainwindow/layout/main_window.h"
#include "platform/core/date.h"
#include "platform/testing/test_runtime.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/shapes.h"
#include "ratio_reporter.h"
#include "shell/startup.h"

namespace {

using cyclora::MainWindow;

// The program started on the fakes, its month grid showing March 2009 and a date of last menstruation
// selected in it; every goal picture is there to be set.
class Program {
 public:
  Program() {
    for (const char* file : {"heart.png", "forbid.png", "male.png", "female.png"}) {
      QImage image(24, 24, QImage::Format_ARGB32);
      image.fill(0xFFC04060);
      run_.Folders().PutPicture(file, image);
    }
    run_.Start(cyclora::Startup);
    cyclora::mical::micaldatesel() = platform::Date(2009, 3, 10, 14, 35, 9);
    cyclora::Module1::calend("3/1/09");
    Window().Get<platform::PushButton>("calcular").Push();
    run_.Drain();
  }
  MainWindow& Window() { return MainWindow::main_(); }
  void Drain() { run_.Drain(); }

 private:
  platform::testing::TestRuntime run_;
};

// Each run includes the repaint of what changed.
void BM_Calculate(benchmark::State& state) {
  Program program;
  auto& calculate = program.Window().Get<platform::PushButton>("calcular");
  for (auto _ : state) {
    calculate.Push();
    program.Drain();
  }
}

void BM_MonthArrow(benchmark::State& state) {
  Program program;
  MainWindow& window = program.Window();
  auto& next = window.Get<platform::Canvas>("mesproximo");
  for (auto _ : state) {
    benchmark::DoNotOptimize(window.mesproximo_MouseDown(next, 7, 7));
    program.Drain();
  }
}

void BM_Calend(benchmark::State& state) {
  Program program;
  for (auto _ : state) {
    cyclora::Module1::calend("3/1/09");
    program.Drain();
  }
}

// The plainest repaint of the grid: every cell's background, band and picture set once.
void BM_ResetCells(benchmark::State& state) {
  Program program;
  MainWindow& window = program.Window();
  std::vector<platform::Rectangle*> backgrounds;
  std::vector<platform::RoundRectangle*> bands;
  std::vector<platform::Canvas*> pictures;
  for (int i = 0; i < 42; ++i) {
    backgrounds.push_back(&window.Get<platform::Rectangle>("bg", i));
    bands.push_back(&window.Get<platform::RoundRectangle>("recfondofecha", i));
    pictures.push_back(&window.Get<platform::Canvas>("Cansex", i));
  }
  const platform::Color colour = platform::Color::FromRgb(0xE1FFCF);
  for (auto _ : state) {
    for (int i = 0; i < 42; ++i) {
      backgrounds[i]->SetFillColor(colour);
      backgrounds[i]->SetBorderWidth(0);
      bands[i]->SetFillColor(colour);
      bands[i]->SetBorderColor(colour);
      pictures[i]->SetBackdrop(nullptr);
    }
    program.Drain();
  }
}

BENCHMARK(BM_Calculate);
BENCHMARK(BM_MonthArrow);
BENCHMARK(BM_Calend);
BENCHMARK(BM_ResetCells);

}  // namespace

int main(int argc, char** argv) {
  return RunWindowBenchmarksWithRatios(argc, argv,
                                       {{"BM_Calculate", "BM_Calend"},
                                        {"BM_Calculate", "BM_ResetCells"},
                                        {"BM_MonthArrow", "BM_Calend"},
                                        {"BM_MonthArrow", "BM_ResetCells"}});
}
