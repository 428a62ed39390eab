/*
 * Checks how updaters reach the update backend of the running program context, and that they do
 * nothing without one. The fixture moves fake services into a context and keeps a reference to the
 * fake backend, which records loads, attached updaters and checks for the tests to compare.
 * Updaters attach when made and detach when destroyed.
 */
#include "platform/core/updater.h"

#include <gtest/gtest.h>

#include "platform/core/folder_item.h"
#include "platform/core/program_context.h"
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
  // The order of these members matters: context takes its services from fakes, and backend refers
  // to an object reached through fakes, so fakes must be built first and destroyed last.
  testing::FakeServices fakes;
  ProgramContext context{std::move(fakes.services)};
  testing::FakeUpdateBackend& backend = *fakes.updates;
};

TEST_F(UpdaterTest, LoadFrameworkAsksTheBackendWithTheFolder) {
  FolderItemPtr framework = fakes.folders->Executable()->Parent()->Child("Sparkle.framework");
  EXPECT_TRUE(Updater::LoadFramework(*framework));
  backend.SetLoadResult(false);
  EXPECT_FALSE(Updater::LoadFramework(*framework));
  // The backend sees both attempts, including the one that failed.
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
  // Updaters are listed in the order they were made, whereas checks are listed in the order they
  // were called.
  EXPECT_EQ(backend.Updaters(), (std::vector<Updater*>{first.get(), &second}));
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
  // Runs before any context exists; the next check repeats it with a context whose services are
  // empty, and both must return false.
  EXPECT_FALSE(Updater::LoadFramework(*folder)) << "no running program";
  ProgramContext context{Services{}};
  EXPECT_FALSE(Updater::LoadFramework(*folder)) << "no backend installed";
  CountingUpdater updater;
  updater.CheckForUpdatesInBackground();
  updater.CheckForUpdates();
  EXPECT_EQ(updater.relaunches, 0);
}

TEST(UpdaterWithoutBackend, OutlivingItsRunIsSafe) {
  // Declared outside the block so that it outlives the context and the fakes, which end at the
  // closing brace.
  std::unique_ptr<Updater> survivor;
  {
    testing::FakeServices fakes;
    ProgramContext context{std::move(fakes.services)};
    survivor = std::make_unique<Updater>();
  }
  survivor->CheckForUpdates();
  survivor.reset();  // must not reach the backend that went with the run
}

}  // namespace
}  // namespace platform
