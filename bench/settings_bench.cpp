// Loading and saving the full settings table, as ratios against plain Qt file I/O of the same bytes.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "platform/core/folder_item.h"
#include "platform/core/program_context.h"
#include "settings/bdictionary.h"
#include "settings/bprefs.h"

#include "ratio_reporter.h"

namespace {

class DirFolders : public platform::Folders {
 public:
  explicit DirFolders(std::string path) : path_(std::move(path)) {}
  platform::FolderItemPtr Preferences() override { return platform::FolderItem::At(path_); }
  platform::FolderItemPtr Resources() override { return nullptr; }
  platform::FolderItemPtr Executable() override { return nullptr; }

 private:
  std::string path_;
};

// A run of the program whose preferences folder is the given one.
std::unique_ptr<platform::ProgramContext> NewRun(const QTemporaryDir& folder) {
  platform::Services services;
  services.folders = std::make_unique<DirFolders>(folder.path().toStdString());
  return std::make_unique<platform::ProgramContext>(std::move(services));
}

// The fourteen keys, as the windows store them.
void StoreFullTable() {
  cyclora::BPrefs::SetValue("durciclo", "28");
  cyclora::BPrefs::SetValue("luteo", "14");
  cyclora::BPrefs::SetValue("fechamens1", "9/5/09");
  for (const char* key : {"rbevitar", "rbnino", "rbnina"}) cyclora::BPrefs::SetValue(key, false);
  for (const char* key : {"rbconcebir", "disclaimer", "helptip", "ckupdt"})
    cyclora::BPrefs::SetValue(key, true);
  cyclora::BPrefs::SetValue("durmens", 2);
  cyclora::BPrefs::SetValue("fertpre", 2);
  cyclora::BPrefs::SetValue("fertpost", 1);
}

// Saves the full table once and returns the file's bytes.
std::string SavedFile(const QTemporaryDir& folder) {
  const auto run = NewRun(folder);
  StoreFullTable();
  cyclora::BPrefs::Save();
  return *cyclora::BPrefs::SaveToBytes(cyclora::BPrefs::mPrefs());
}

void BM_Save(benchmark::State& state) {
  const QTemporaryDir folder;
  const auto run = NewRun(folder);
  StoreFullTable();
  for (auto _ : state) cyclora::BPrefs::Save();
}

void BM_Load(benchmark::State& state) {
  const QTemporaryDir folder;
  SavedFile(folder);
  for (auto _ : state) {
    const auto run = NewRun(folder);
    cyclora::BPrefs::InitPrefs();
    benchmark::DoNotOptimize(cyclora::BPrefs::mPrefs()->Count());
  }
}

void BM_SaveToBytes(benchmark::State& state) {
  const QTemporaryDir folder;
  const auto run = NewRun(folder);
  StoreFullTable();
  const platform::DictionaryPtr table = cyclora::BPrefs::mPrefs();
  for (auto _ : state) benchmark::DoNotOptimize(cyclora::BPrefs::SaveToBytes(table));
}

void BM_LoadFromBytes(benchmark::State& state) {
  const QTemporaryDir folder;
  const std::string bytes = SavedFile(folder);
  for (auto _ : state) benchmark::DoNotOptimize(cyclora::BPrefs::LoadFromBytes(bytes));
}

void BM_QSaveFileWrite(benchmark::State& state) {
  const QTemporaryDir folder;
  const QByteArray bytes = QByteArray::fromStdString(SavedFile(folder));
  for (auto _ : state) {
    QSaveFile file(folder.filePath("reference"));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    benchmark::DoNotOptimize(file.commit());
  }
}

void BM_QFileWrite(benchmark::State& state) {
  const QTemporaryDir folder;
  const QByteArray bytes = QByteArray::fromStdString(SavedFile(folder));
  for (auto _ : state) {
    QFile file(folder.filePath("reference"));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    benchmark::DoNotOptimize(file.write(bytes));
  }
}

void BM_QFileRead(benchmark::State& state) {
  const QTemporaryDir folder;
  const QByteArray bytes = QByteArray::fromStdString(SavedFile(folder));
  {
    QFile file(folder.filePath("reference"));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
  }
  for (auto _ : state) {
    QFile file(folder.filePath("reference"));
    file.open(QIODevice::ReadOnly);
    benchmark::DoNotOptimize(file.readAll());
  }
}

BENCHMARK(BM_Save);
BENCHMARK(BM_Load);
BENCHMARK(BM_SaveToBytes);
BENCHMARK(BM_LoadFromBytes);
BENCHMARK(BM_QSaveFileWrite);
BENCHMARK(BM_QFileWrite);
BENCHMARK(BM_QFileRead);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter({{"BM_Save", "BM_QSaveFileWrite"}, {"BM_Save", "BM_QFileWrite"}, {"BM_Load", "BM_QFileRead"}, {"BM_SaveToBytes", "BM_QFileWrite"}, {"BM_LoadFromBytes", "BM_QFileRead"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
