/*
 * Checks how updaters reach an update backend through the program context: loading the framework,
 * attaching, asking for checks and hearing the relaunch notice. The fixture moves fake services
 * into a context and reads back what the fake backend recorded. The later tests have no backend,
 * or one that is destroyed before its updater. The scope in which a context lives is therefore
 * part of what they check.
 */
#include "platform/core/updater.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "platform/core/folder_item.h"
#include "platform/core/program_context.h"
#include "platform/core/services.h"
#include "platform/testing/fakes.h"

namespace platform {
namespace {

using testing::CheckKind;
using testing::UpdateCheck;

class CountingUpdater : public Updater {
 public:
  void WillRelaunchApplication() override { ++relaunches; }
  int relaunches = 0;
};

class UpdaterTest : public ::testing::Test {
 protected:
  testing::FakeServices fakes;
  // Members are initialised in declared order, so fakes must come first. backend is taken from
  // fakes.updates, a member apart from the services moved out here.
  ProgramContext context{std::move(fakes.services)};
  testing::FakeUpdateBackend& backend = *fakes.updates;
};

TEST_F(UpdaterTest, LoadFrameworkAsksTheBackendWithTheFolder) {
  FolderItemPtr framework = fakes.folders->Executable()->Parent()->Child("Sparkle.framework");
  EXPECT_TRUE(Updater::LoadFramework(*framework));
  backend.SetLoadResult(false);
  EXPECT_FALSE(Updater::LoadFramework(*framework));
  // The refused load is recorded as well, so the same path is expected twice.
  EXPECT_EQ(backend.Loads(), (std::vector<std::string>{framework->NativePath(), framework->NativePath()}));
  EXPECT_TRUE(backend.Updaters().empty()) << "loading makes no updater";
}

TEST_F(UpdaterTest, UpdatersAttachWhileTheyLiveAndTheirChecksReachTheBackend) {
  EXPECT_FALSE(backend.FireWillRelaunch()) << "no updater to tell";
  auto first = std::make_unique<CountingUpdater>();
  first->CheckForUpdatesInBackground();
  CountingUpdater second;
  second.CheckForUpdates();
  first->CheckForUpdates();
  EXPECT_EQ(backend.Updaters(), (std::vector<Updater*>{first.get(), &second}));
  // Checks are kept in call order, not grouped by updater: first, second, then first again.
  EXPECT_EQ(backend.Checks(), (std::vector<UpdateCheck>{{first.get(), CheckKind::Background},
                                                        {&second, CheckKind::Interactive},
                                                        {first.get(), CheckKind::Interactive}}));

  EXPECT_TRUE(backend.FireWillRelaunch());
  EXPECT_EQ(second.relaunches, 1) << "the newest updater hears the notice";
  EXPECT_EQ(first->relaunches, 0);

  first.reset();
  EXPECT_EQ(backend.Updaters(), std::vector<Updater*>{&second}) << "a released updater detaches";
}

TEST(UpdaterWithoutBackend, DoesNothing) {
  FolderItemPtr folder = FolderItem::At("/nowhere/Sparkle.framework");
  EXPECT_FALSE(Updater::LoadFramework(*folder)) << "no running program";
  // The first call above had no context at all; from here there is a context whose services hold
  // no backend. Both cases must give false.
  ProgramContext context{Services{}};
  EXPECT_FALSE(Updater::LoadFramework(*folder)) << "no backend installed";
  CountingUpdater updater;
  updater.CheckForUpdatesInBackground();
  updater.CheckForUpdates();
  EXPECT_EQ(updater.relaunches, 0);
}

// What a backend was asked, kept by the test, so that it can still be read once the backend has gone with
// its run.
struct BackendLog {
  int attached = 0, detached = 0, checks = 0;
  bool operator==(const BackendLog&) const = default;
};

class LoggingBackend : public UpdateBackend {
 public:
  explicit LoggingBackend(BackendLog& log) : log_(log) {}
  bool Load(const FolderItem&) override { return true; }
  void Attach(Updater&) override { ++log_.attached; }
  void Detach(Updater&) override { ++log_.detached; }
  // Both kinds of check add to one counter, so the log tells how many arrived but not which kind.
  void CheckInBackground(Updater&) override { ++log_.checks; }
  void CheckInteractively(Updater&) override { ++log_.checks; }

 private:
  BackendLog& log_;
};

// An updater that outlives its run reaches no backend: its checks and its release would call one that has
// gone with the run.
TEST(UpdaterWithoutBackend, OutlivingItsRunReachesNoBackend) {
  BackendLog log;
  // Declared outside the block, so the updater is still alive when the block destroys the context
  // and the backend it owns. log is declared earlier still, because the backend writes to it by
  // reference.
  std::unique_ptr<Updater> survivor;
  {
    Services services;
    services.updates = std::make_unique<LoggingBackend>(log);
    ProgramContext context{std::move(services)};
    survivor = std::make_unique<Updater>();
    survivor->CheckForUpdates();
  }
  // Taken after the backend has gone: one attach from the constructor, one check, and no detach
  // because the updater still lives. The final comparison expects the same numbers; a check that
  // got through would make checks 2, and a release that got through would make detached 1.
  ASSERT_EQ(log, (BackendLog{.attached = 1, .detached = 0, .checks = 1}));
  survivor->CheckForUpdates();
  survivor->CheckForUpdatesInBackground();
  survivor.reset();
  EXPECT_EQ(log, (BackendLog{.attached = 1, .detached = 0, .checks = 1}));
}

}  // namespace
}  // namespace platform
