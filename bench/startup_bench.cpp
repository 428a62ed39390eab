// Start-up of the whole program, from process start until its main window is on screen and then quit,
// against a bare Qt Widgets window started the same way, the two launched in turns. Each launch is a
// child process with the offscreen platform and a fresh configuration folder (a first start); wall
// time, the whole process's CPU time (user and system) and peak resident memory (wait4's ru_maxrss)
// are taken per launch, and the ratios of their medians are printed.
//   startup_bench [--child-platform=xcb] [benchmark flags]
// --child-platform gives the children another Qt platform, e.g. under a virtual X server:
//   xvfb-run -a -s "-screen 0 1024x768x24" startup_bench --child-platform=xcb
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kLaunches = 20;

struct Launch {
  double seconds = 0;
  double cpuSeconds = 0;
  long peakKiB = 0;
  bool ok = false;
};

std::string& ChildPlatform() {
  static std::string platform = "offscreen";
  return platform;
}

// The parent's environment with the platform and the folders of this launch.
std::vector<std::string> ChildEnvironment(const std::string& configHome, const std::string& runtimeDir) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    if (entry.starts_with("QT_QPA_PLATFORM=") || entry.starts_with("XDG_CONFIG_HOME=") ||
        entry.starts_with("XDG_RUNTIME_DIR="))
      continue;
    env.push_back(entry);
  }
  env.push_back("QT_QPA_PLATFORM=" + ChildPlatform());
  env.push_back("XDG_CONFIG_HOME=" + configHome);
  env.push_back("XDG_RUNTIME_DIR=" + runtimeDir);
  return env;
}

Launch LaunchOnce(const char* executable) {
  const QTemporaryDir config, runtime;  // made owner-only
  std::vector<std::string> env = ChildEnvironment(config.path().toStdString(), runtime.path().toStdString());
  std::vector<char*> envp;
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string path = executable;
  char* argv[] = {path.data(), nullptr};

  Launch launch;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, executable, nullptr, nullptr, argv, envp.data()) != 0) return launch;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return launch;
  launch.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  launch.peakKiB = usage.ru_maxrss;
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  launch.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  launch.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return launch;
}

std::map<std::string, std::vector<Launch>>& Samples() {
  static std::map<std::string, std::vector<Launch>> samples;
  return samples;
}

// Each iteration launches the bare window and the program one right after the other, the order
// alternating, so that both see the same load of the machine; the time reported is the program's.
void BM_Startup(benchmark::State& state) {
  LaunchOnce(BARE_WINDOW_PROBE);  // warms the file cache; not counted
  LaunchOnce(CYCLORA_PROBE);
  std::vector<Launch>& bare = Samples()["bare"];
  std::vector<Launch>& program = Samples()["program"];
  bool programFirst = false;
  for (auto _ : state) {
    Launch b, p;
    if (programFirst) {
      p = LaunchOnce(CYCLORA_PROBE);
      b = LaunchOnce(BARE_WINDOW_PROBE);
    } else {
      b = LaunchOnce(BARE_WINDOW_PROBE);
      p = LaunchOnce(CYCLORA_PROBE);
    }
    programFirst = !programFirst;
    if (!b.ok || !p.ok) {
      state.SkipWithError("a probe did not exit with status 0");
      return;
    }
    state.SetIterationTime(p.seconds);
    bare.push_back(b);
    program.push_back(p);
  }
  state.counters["peak_KiB"] = static_cast<double>(program.back().peakKiB);
  state.counters["bare_peak_KiB"] = static_cast<double>(bare.back().peakKiB);
}

BENCHMARK(BM_Startup)->UseManualTime()->Iterations(kLaunches)->Unit(benchmark::kMillisecond);

template <class F>
double Median(const std::vector<Launch>& launches, F value) {
  std::vector<double> values;
  for (const Launch& l : launches) values.push_back(value(l));
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void PrintRatios() {
  const auto program = Samples().find("program");
  const auto bare = Samples().find("bare");
  if (program == Samples().end() || bare == Samples().end() || program->second.empty() ||
      bare->second.empty())
    return;
  const auto seconds = [](const Launch& l) { return l.seconds; };
  const auto peak = [](const Launch& l) { return static_cast<double>(l.peakKiB); };
  const double pt = Median(program->second, seconds), bt = Median(bare->second, seconds);
  const double pm = Median(program->second, peak), bm = Median(bare->second, peak);
  const auto cpu = [](const Launch& l) { return l.cpuSeconds; };
  const double pc = Median(program->second, cpu), bc = Median(bare->second, cpu);
  std::printf("\nMedians of %zu launches each (same run, platform %s):\n", program->second.size(),
              ChildPlatform().c_str());
  std::printf("  wall time    program %8.1f ms   bare window %8.1f ms   ratio %5.2f\n", pt * 1e3, bt * 1e3,
              pt / bt);
  std::printf("  CPU time     program %8.1f ms   bare window %8.1f ms   ratio %5.2f\n", pc * 1e3, bc * 1e3,
              pc / bc);
  std::printf("  peak memory  program %8.0f KiB  bare window %8.0f KiB  ratio %5.2f\n", pm, bm, pm / bm);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string platformFlag = "--child-platform=";
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.starts_with(platformFlag)) {
      ChildPlatform() = arg.substr(platformFlag.size());
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::ConsoleReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintRatios();
  benchmark::Shutdown();
  return 0;
}
