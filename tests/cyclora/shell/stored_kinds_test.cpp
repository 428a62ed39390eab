// A settings file is not always one this program wrote: a value of another kind under a key must never
// stop the program, and the way out must leave a file the next start can read.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "mainwindow/layout/main_window.h"
#include "platform/core/color.h"
#include "platform/core/date.h"
#include "platform/core/dictionary.h"
#include "platform/core/memory_block.h"
#include "platform/core/variant.h"
#include "settings/bprefs.h"
#include "shell/update_check.h"
#include "shell_support.h"

namespace cyclora::testing {
namespace {

using platform::Variant;
using platform::testing::CheckKind;

// What the program itself writes under each key it reads, on a first start quit at once: the design
// values of the controls, the first start's disclaimer, the short date of the fake clock's today.
struct SoundValue {
  const char* key;
  Variant value;
};

std::vector<SoundValue> SoundValues() {
  return {
      {"durciclo", "28"},   {"luteo", "14"},   {"fechamens1", "9/5/09"}, {"rbevitar", false},
      {"rbconcebir", true}, {"rbnino", false}, {"rbnina", false},        {"disclaimer", true},
      {"helptip", true},    {"ckupdt", true},  {"durmens", 2},           {"fertpre", 2},
      {"fertpost", 1},
  };
}

// A value of every kind a settings file can carry.
std::vector<Variant> ValuesAFileCanHold() {
  return {
      Variant(std::int32_t{1}),
      Variant("yes"),
      Variant(1.5),
      Variant::Nil(),
      Variant(true),
      Variant(platform::Date(2009, 3, 2)),
      Variant(platform::Color::FromRgb(0x102030)),
      Variant(std::make_shared<platform::Dictionary>()),
      Variant(platform::MemoryBlock::FromBytes("\x01\x02")),
      Variant(platform::FolderItem::At("/nowhere/file")),
  };
}

// Kinds that only the table in memory can hold: the writer refuses them.
std::vector<Variant> ValuesOnlyMemoryCanHold() {
  return {Variant(), Variant(std::int64_t{1}), Variant(1.5f), Variant(platform::Currency{10000})};
}

struct Case {
  std::string what;
  const char* key;
  Variant stored;
  bool inFile;
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  const auto add = [&cases](const char* key, const Variant& value, bool inFile) {
    cases.push_back({std::string(key) + " stored as kind " + std::to_string(value.VarType()) +
                         (inFile ? " in the file" : " in memory"),
                     key, value, inFile});
  };
  // "ckupdt" as every other kind there is.
  for (const Variant& value : ValuesAFileCanHold())
    if (value.Type() != Variant::Kind::Boolean) add("ckupdt", value, true);
  for (const Variant& value : ValuesOnlyMemoryCanHold()) add("ckupdt", value, false);
  // Every other key the program reads, as a neighbouring kind and as nil.
  for (const SoundValue& sound : SoundValues()) {
    if (std::string(sound.key) == "ckupdt") continue;
    const bool text = sound.value.Type() == Variant::Kind::String;
    const bool integer = sound.value.Type() == Variant::Kind::Integer;
    add(sound.key,
        text      ? Variant(std::int32_t{30})
        : integer ? Variant("2")
                  : Variant(std::int32_t{1}),
        true);
    add(sound.key, Variant::Nil(), true);
  }
  return cases;
}

// The program starts, shows its main window, answers Check for Updates, quits with status 0, and the
// file it leaves behind holds only values of the program's own kinds.
TEST(StoredValuesOfAnotherKind, NeverStopTheProgramAndLeaveASoundFile) {
  for (const Case& c : Cases()) {
    TestRuntime run;
    PutFramework(run);
    if (c.inFile) PutSettings(run, {{c.key, c.stored}});
    run.Start([&c] {
      if (!c.inFile) BPrefs::SetValue(c.key, c.stored);
      Startup();
    });
    ASSERT_EQ(run.Messages().UnhandledExceptions().size(), 0u)
        << c.what << ": " << run.Messages().UnhandledExceptions().front().className << ": "
        << run.Messages().UnhandledExceptions().front().message;
    ASSERT_NE(MainWindow::IfExists(), nullptr) << c.what;
    EXPECT_TRUE(MainWindow::main_().Visible()) << c.what;
    ASSERT_EQ(run.Updates().Checks().size(), 1u) << c.what << ": the check at start";
    EXPECT_EQ(run.Updates().Checks()[0].kind, CheckKind::Background) << c.what;

    UiDriver ui;
    EXPECT_TRUE(ui.ChooseMenu(MainWindow::main_(), "ckupdt")) << c.what;
    ASSERT_EQ(run.Updates().Checks().size(), 2u) << c.what << ": Check for Updates";
    EXPECT_EQ(run.Updates().Checks()[1].kind, CheckKind::Interactive) << c.what;
    EXPECT_EQ(Module1::ckupmenu(), 0) << c.what;

    ui.ChooseMenu(MainWindow::main_(), "FileQuit");
    EXPECT_TRUE(run.GetRuntime().HasEnded()) << c.what;
    EXPECT_EQ(run.GetRuntime().ExitStatus(), 0) << c.what;
    EXPECT_EQ(run.Messages().UnhandledExceptions().size(), 0u) << c.what;
    EXPECT_TRUE(run.Messages().Messages().empty()) << c.what;

    const platform::DictionaryPtr saved = SettingsLeftBehind(run);
    EXPECT_TRUE(saved->HasKey(c.key)) << c.what << ": the program's own value takes the bad one's place";
    for (const SoundValue& sound : SoundValues()) {
      if (!saved->HasKey(sound.key)) continue;
      const Variant left = saved->Value(sound.key);
      EXPECT_TRUE(platform::KeyEquals(left, sound.value))
          << c.what << ": " << sound.key << " left as kind " << left.VarType();
    }
  }
}

}  // namespace
}  // namespace cyclora::testing
