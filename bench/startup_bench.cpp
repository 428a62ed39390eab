// Start-up of the whole program, from process start until its main window is on screen and then quit,
// against a bare Qt Widgets window started the same way, the two launched in turns. Each launch is a
// child process with the offscreen platform and a fresh configuration folder (a first start); wall
// time, the whole process's CPU time (user and system) and peak resident memory (wait4's ru_maxrss)
// are taken per launch, and the ratios of their medians are printed. So is the time until the window
// has first been painted, which each probe tells on its standard output: the start-up alone, without
// the way out (the program's Close events and settings writes, and both processes' teardown).
//   startup_bench [--child-platform=xcb] [--launches=N] [--also=NAME=PROBE]... [benchmark flags]
// --child-platform gives the children another Qt platform, e.g. under a virtual X server:
//   xvfb-run -a -s "-screen 0 1024x768x24" startup_bench --child-platform=xcb
// --launches sets how many times each is launched (20). --also adds another build's program probe
// (its build-dir/src/cyclora_startup_probe, beside that build's resources), launched in the same
// turns: each is reported against the bare window and against this build's program, the latter as
// the median of the differences within each turn, with their quartiles, so that a change in the
// machine's load between turns cancels out.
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
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

int launches = 20;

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

struct Probe {
  std::string name;
  std::string executable;
  std::vector<Launch> launches;  // one per turn, in the same turns as every other probe
};

// The bare window first, this build's program second, then the other builds' programs.
std::vector<Probe>& Probes() {
  static std::vector<Probe> probes{{"bare window", BARE_WINDOW_PROBE, {}}, {"program", CYCLORA_PROBE, {}}};
  return probes;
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

// Each iteration is one turn: every probe launched once, one right after the other, in an order
// shuffled anew each turn, so that all see the same load of the machine, every place in the turn
// and every probe before them; the time reported is the program's.
void BM_Startup(benchmark::State& state) {
  std::vector<Probe>& probes = Probes();
  for (Probe& probe : probes) LaunchOnce(probe.executable.c_str());  // warms the file cache; not counted
  std::vector<std::size_t> order(probes.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::mt19937 shuffler(std::random_device{}());
  for (auto _ : state) {
    std::shuffle(order.begin(), order.end(), shuffler);
    std::vector<Launch> turn(probes.size());
    for (std::size_t at : order) turn[at] = LaunchOnce(probes[at].executable.c_str());
    if (!std::all_of(turn.begin(), turn.end(), [](const Launch& l) { return l.ok; })) {
      state.SkipWithError("a probe did not exit with status 0 or did not tell when it was on screen");
      return;
    }
    state.SetIterationTime(turn[1].seconds);
    for (std::size_t i = 0; i < probes.size(); ++i) probes[i].launches.push_back(turn[i]);
  }
  state.counters["peak_KiB"] = probes[1].launches.back().peakKiB;
  state.counters["bare_peak_KiB"] = probes[0].launches.back().peakKiB;
}

double Quantile(std::vector<double> values, double q) {
  std::sort(values.begin(), values.end());
  const double at = q * static_cast<double>(values.size() - 1);
  const auto below = static_cast<std::size_t>(at);
  const std::size_t above = std::min(below + 1, values.size() - 1);
  return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

std::vector<double> Values(const Probe& probe, double Launch::*measure) {
  std::vector<double> values;
  for (const Launch& l : probe.launches) values.push_back(l.*measure);
  return values;
}

struct Measure {
  const char* name;
  double Launch::*member;
  double scale;
  const char* unit;
};

constexpr Measure kMeasures[] = {{"wall time", &Launch::seconds, 1e3, "ms"},
                                 {"on screen", &Launch::onScreenSeconds, 1e3, "ms"},
                                 {"CPU time", &Launch::cpuSeconds, 1e3, "ms"},
                                 {"peak memory", &Launch::peakKiB, 1, "KiB"}};

void PrintRatios() {
  const std::vector<Probe>& probes = Probes();
  if (probes[1].launches.empty()) return;
  const Probe& bare = probes[0];
  std::printf("\nMedians of %zu launches each (same run, platform %s):\n", bare.launches.size(),
              ChildPlatform().c_str());
  // One line per measure and program: the two medians, in the unit's scale, and their ratio.
  for (const Measure& m : kMeasures) {
    const int digits = m.scale > 1 ? 1 : 0;
    const double b = Quantile(Values(bare, m.member), 0.5);
    for (std::size_t i = 1; i < probes.size(); ++i) {
      const double p = Quantile(Values(probes[i], m.member), 0.5);
      std::printf("  %-12s %-12s %8.*f %-4s bare window %8.*f %-4s ratio %5.2f\n", m.name,
                  probes[i].name.c_str(), digits, p * m.scale, m.unit, digits, b * m.scale, m.unit, p / b);
    }
  }
  if (probes.size() < 3) return;
  std::printf("\nAgainst the program, turn by turn (median difference [quartiles]; + is slower, larger):\n");
  const Probe& program = probes[1];
  for (std::size_t i = 2; i < probes.size(); ++i) {
    for (const Measure& m : kMeasures) {
      std::vector<double> differences;
      for (std::size_t t = 0; t < program.launches.size(); ++t) {
        differences.push_back((probes[i].launches[t].*m.member - program.launches[t].*m.member) * m.scale);
      }
      const int digits = m.scale > 1 ? 1 : 0;
      std::printf("  %-12s %-12s %+8.*f %-4s [%+.*f, %+.*f]\n", probes[i].name.c_str(), m.name, digits,
                  Quantile(differences, 0.5), m.unit, digits, Quantile(differences, 0.25), digits,
                  Quantile(differences, 0.75));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string platformFlag = "--child-platform=", launchesFlag = "--launches=", alsoFlag = "--also=";
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.starts_with(platformFlag)) {
      ChildPlatform() = arg.substr(platformFlag.size());
    } else if (arg.starts_with(launchesFlag)) {
      launches = std::max(1, std::atoi(arg.c_str() + launchesFlag.size()));
    } else if (arg.starts_with(alsoFlag) && arg.find('=', alsoFlag.size()) != std::string::npos) {
      const std::size_t equals = arg.find('=', alsoFlag.size());
      Probes().push_back({arg.substr(alsoFlag.size(), equals - alsoFlag.size()), arg.substr(equals + 1), {}});
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RegisterBenchmark("BM_Startup", BM_Startup)
      ->UseManualTime()
      ->Iterations(launches)
      ->Unit(benchmark::kMillisecond);
  benchmark::ConsoleReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintRatios();
  benchmark::Shutdown();
  return 0;
}
