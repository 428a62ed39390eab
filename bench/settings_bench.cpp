// Loading and saving the full settings table, and loading a file near the size cap, as ratios against plain
// Qt file I/O of the same bytes.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "platform/core/folder_item.h"
#include "platform/core/program_context.h"
#include "ratio_reporter.h"
#include "settings/bdictionary.h"
#include "settings/bprefs.h"

namespace {

// Only the preferences folder is real here. The null resources and executable folders limit these
// benchmarks to code that needs neither.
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
  // Folders is the only service filled in. Services is moved into the context, which owns the
  // DirFolders from then on. Callers keep the returned pointer in a local while they use the
  // stored settings, because the BPrefs functions are not handed a context.
  platform::Services services;
  services.folders = std::make_unique<DirFolders>(folder.path().toStdString());
  return std::make_unique<platform::ProgramContext>(std::move(services));
}

// The fourteen keys, as the windows store them.
void StoreFullTable() {
  // The table mixes three texts, seven booleans and three integers, so saving and loading go
  // through more than one kind of value. Of the four keys starting with "rb", only rbconcebir is
  // true.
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
  // The run ends on return, but the file outlives it because the folder belongs to the caller. The
  // returned bytes come from converting the table in memory a second time, not from reading the
  // file back.
  const auto run = NewRun(folder);
  StoreFullTable();
  cyclora::BPrefs::Save();
  return *cyclora::BPrefs::SaveToBytes(cyclora::BPrefs::mPrefs());
}

// The run and its table are made before the loop, so the time covers Save alone, repeated on an
// unchanged table.
void BM_Save(benchmark::State& state) {
  const QTemporaryDir folder;
  const auto run = NewRun(folder);
  StoreFullTable();
  for (auto _ : state) cyclora::BPrefs::Save();
}

void BM_Load(benchmark::State& state) {
  const QTemporaryDir folder;
  // Called for the file it leaves in the folder; the returned bytes are not needed.
  SavedFile(folder);
  for (auto _ : state) {
    // A new context per iteration makes InitPrefs start without the table of the previous one.
    // Building and destroying that context is part of the measured time.
    const auto run = NewRun(folder);
    cyclora::BPrefs::InitPrefs();
    benchmark::DoNotOptimize(cyclora::BPrefs::mPrefs()->Count());
  }
}

// The conversion to bytes without the file, to show how much of BM_Save is not disk work.
void BM_SaveToBytes(benchmark::State& state) {
  const QTemporaryDir folder;
  const auto run = NewRun(folder);
  StoreFullTable();
  const platform::DictionaryPtr table = cyclora::BPrefs::mPrefs();
  for (auto _ : state) benchmark::DoNotOptimize(cyclora::BPrefs::SaveToBytes(table));
}

// Parsing alone, from bytes already in memory. The run inside SavedFile has ended by then, and no
// other is started.
void BM_LoadFromBytes(benchmark::State& state) {
  const QTemporaryDir folder;
  const std::string bytes = SavedFile(folder);
  for (auto _ : state) benchmark::DoNotOptimize(cyclora::BPrefs::LoadFromBytes(bytes));
}

// QSaveFile writes to a temporary file and renames it over the target on commit, so this is the
// reference for a replacing save. Without the commit the written data would be discarded.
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
    // The write may stay in QFile's buffer. The destructor flushes and closes the file at the end
    // of the iteration, still inside the measured time.
    benchmark::DoNotOptimize(file.write(bytes));
  }
}

void BM_QFileRead(benchmark::State& state) {
  const QTemporaryDir folder;
  const QByteArray bytes = QByteArray::fromStdString(SavedFile(folder));
  {
    // The inner block closes the file, and so flushes it, before the loop starts reading.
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

// A file near the size cap with as many entries as the loader takes: long mixed-case keys alike up to their
// last characters, the hardest case for the key compare, and long text values.
std::string LargeFile() {
  auto table = std::make_shared<platform::Dictionary>();
  const std::string prefix(4000, 'K');
  for (int i = 0; i < cyclora::BDictionary::kMaxEntries; ++i) {
    // For i = 7 the key has 4000 + 3 + 1 = 4004 characters and the value 4100, and keys differ
    // only after the first 4003.
    table->SetValue(prefix + "ey " + std::to_string(i), std::string(4100, 'v'));
  }
  // SaveToBytes gives no value for a table over the size cap, so longer keys or values here could
  // leave nothing to dereference.
  return *cyclora::BPrefs::SaveToBytes(table);
}

void PutFile(const QTemporaryDir& folder, const QString& name, const std::string& bytes) {
  QFile file(folder.filePath(name));
  file.open(QIODevice::WriteOnly | QIODevice::Truncate);
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void BM_Load1MiB(benchmark::State& state) {
  const QTemporaryDir folder;
  const std::string bytes = LargeFile();
  PutFile(folder, cyclora::BPrefs::kFileName, bytes);
  for (auto _ : state) {
    const auto run = NewRun(folder);
    cyclora::BPrefs::InitPrefs();
    // A file that was refused or cut short would load quickly and give a flattering time, so a
    // wrong entry count fails the benchmark.
    if (cyclora::BPrefs::mPrefs()->Count() != cyclora::BDictionary::kMaxEntries)
      state.SkipWithError("unread");
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}

void BM_QFileRead1MiB(benchmark::State& state) {
  const QTemporaryDir folder;
  // LargeFile builds the same bytes on each call, so this reads exactly what BM_Load1MiB loads.
  PutFile(folder, "reference", LargeFile());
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
BENCHMARK(BM_Load1MiB);
BENCHMARK(BM_QFileRead1MiB);

}  // namespace

int main(int argc, char** argv) {
  // Names must match the registered benchmarks exactly. A pair with a side that did not run, for
  // example because of a filter, is left out of the ratios.
  return RunBenchmarksWithRatios(argc, argv,
                                 {{"BM_Save", "BM_QSaveFileWrite"},
                                  {"BM_Save", "BM_QFileWrite"},
                                  {"BM_Load", "BM_QFileRead"},
                                  {"BM_SaveToBytes", "BM_QFileWrite"},
                                  {"BM_LoadFromBytes", "BM_QFileRead"},
                                  {"BM_Load1MiB", "BM_QFileRead1MiB"}});
}
