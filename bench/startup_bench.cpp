// Start-up of the whole program, from process start until its main window is on screen and then quit,
// against a bare Qt Widgets window started the same way, the two launched in turns. Each launch is a
// child process with the offscreen platform and a fresh configuration folder (a first start); wall
// time, the whole process's CPU time (user and system) and peak resident memory (wait4's ru_maxrss)
// are taken per launch, and the ratios of their medians are printed. So is the time until the window
// has first been painted, which each probe tells on its standard output: the start-up alone, without
// the way out (the program's Close events and settings writes, and both processes' teardown).
//   startup_bench [--child-platform=xcb] [benchmark flags]
// --child-platform gives the children another Qt platform, e.g. under a virtual X server:
//   xvfb-run -a -s "-screen 0 1024x768x24" startup_bench --child-platform=xcb
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kLaunches = 20;

struct Launch {
  double seconds = 0;
  double onScreenSeconds = 0;  // from the launch until the window was first painted
  double cpuSeconds = 0;
  double peakKiB = 0;
  bool ok = false;
};

double MonotonicSeconds() {  // the clock the probes report on
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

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
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return launch;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  const double start = MonotonicSeconds();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, executable, &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  int status = 0;
  rusage usage{};
  // The probe writes one short line, which the pipe holds until it is read here.
  const bool waited = spawned == 0 && wait4(pid, &status, 0, &usage) == pid;
  launch.seconds = MonotonicSeconds() - start;
  std::string told;
  char buffer[256];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
    told.append(buffer, static_cast<std::size_t>(n));
  close(out[0]);
  if (!waited) return launch;
  long long onScreen = 0;
  if (std::sscanf(told.c_str(), "on screen %lld", &onScreen) != 1) return launch;
  launch.onScreenSeconds = static_cast<double>(onScreen) / 1e9 - start;
  launch.peakKiB = static_cast<double>(usage.ru_maxrss);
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
      state.SkipWithError("a probe did not exit with status 0 or did not tell when it was on screen");
      return;
    }
    state.SetIterationTime(p.seconds);
    bare.push_back(b);
    program.push_back(p);
  }
  state.counters["peak_KiB"] = program.back().peakKiB;
  state.counters["bare_peak_KiB"] = bare.back().peakKiB;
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
  // One line per measure: the two medians, in the unit's scale, and their ratio.
  const auto row = [&](const char* name, double Launch::*measure, double scale, const char* unit) {
    const auto value = [measure](const Launch& l) { return l.*measure; };
    const double p = Median(program->second, value), b = Median(bare->second, value);
    std::printf("  %-12s program %8.*f %-4s bare window %8.*f %-4s ratio %5.2f\n", name, scale > 1 ? 1 : 0,
                p * scale, unit, scale > 1 ? 1 : 0, b * scale, unit, p / b);
  };
  std::printf("\nMedians of %zu launches each (same run, platform %s):\n", program->second.size(),
              ChildPlatform().c_str());
  row("wall time", &Launch::seconds, 1e3, "ms");
  row("on screen", &Launch::onScreenSeconds, 1e3, "ms");
  row("CPU time", &Launch::cpuSeconds, 1e3, "ms");
  row("peak memory", &Launch::peakKiB, 1, "KiB");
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
