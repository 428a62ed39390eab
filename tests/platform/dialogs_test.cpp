/*
 * Checks the free functions and the printer setup through which program code reaches its dialogs,
 * with fakes recording what arrives. Calls find their services through the live ProgramContext, so
 * the fixture keeps one for each test, and the last test runs without any to show that the calls
 * then have no effect.
 */
#include "platform/core/dialogs.h"

#include <gtest/gtest.h>

#include "platform/core/program_context.h"
#include "platform/testing/fakes.h"

namespace platform {
namespace {

class DialogsTest : public ::testing::Test {
 protected:
  testing::FakeServices fakes;
  // Members are initialised in declaration order, so fakes has to come first. The services move
  // into the context, but pointers such as fakes.messages still reach the same objects.
  ProgramContext context{std::move(fakes.services)};
};

TEST_F(DialogsTest, MsgBoxGoesToTheMessagePresenter) {
  MsgBox("Failed to load Sparkle framework");
  MsgBox("two\rlines");
  EXPECT_EQ(fakes.messages->Messages(),
            (std::vector<std::string>{"Failed to load Sparkle framework", "two\rlines"}));
}

TEST_F(DialogsTest, ShowURLHandsOverOnlyWebAddresses) {
  struct Case {
    const char* url;
    bool handedOver;
  };
  const Case cases[] = {
      {"http://www.cyclora.example/", true},
      {"https://www.cyclora.example/help?page=1#top", true},
      {"HTTPS://WWW.CYCLORA.EXAMPLE/", true},
      {"ftp://www.cyclora.example/file", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:info@cyclora.example", false},
      {"http://", false},
      {"http:no-host", false},
      {"www.cyclora.example", false},
      {"", false},
      {"  ", false},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    ShowURL(c.url);
    if (c.handedOver) expected.push_back(c.url);
  }
  // One comparison of the whole list catches refused addresses that got through as well as lost,
  // altered or reordered ones.
  EXPECT_EQ(fakes.urls->Urls(), expected);
}

TEST_F(DialogsTest, PageSetupKeepsTheLastConfirmedSetup) {
  struct Answer {
    bool accepted;
    const char* setup;
  };
  struct Case {
    const char* name;
    std::vector<Answer> answers;
    std::string finalSetup;
  };
  const Case cases[] = {
      {"confirmed twice", {{true, "paper=A4"}, {true, "paper=Letter"}}, "paper=Letter"},
      {"confirmed, then cancelled", {{true, "paper=A4"}, {false, "paper=Letter"}}, "paper=A4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ScriptedPageSetup& script = *fakes.pageSetup;
    // Both cases share one script whose runs pile up, so each counts from its own start: the
    // second case begins at 2 and looks at runs 2 and 3.
    const std::size_t before = script.Runs().size();
    PrinterSetup setup;
    std::vector<bool> results;
    for (const Answer& a : c.answers) {
      script.Queue(a.accepted, a.setup);
      results.push_back(setup.PageSetupDialog());
    }
    EXPECT_EQ(results, (std::vector<bool>{true, c.answers[1].accepted}));
    EXPECT_EQ(setup.SetupString(), c.finalSetup);
    ASSERT_EQ(script.Runs().size(), before + 2);
    EXPECT_EQ(script.Runs()[before].given, "");
    EXPECT_EQ(script.Runs()[before + 1].given, "paper=A4") << "the dialog starts from the current setup";
  }
  // The loop has used up every queued answer, so this dialog finds none.
  PrinterSetup unanswered;
  unanswered.SetSetupString("paper=A5");
  EXPECT_FALSE(unanswered.PageSetupDialog()) << "nothing queued: cancelled";
  EXPECT_EQ(unanswered.SetupString(), "paper=A5");
}

TEST(DialogsOutsideARun, DoNothing) {
  MsgBox("nobody sees this");
  ShowURL("https://www.cyclora.example/");
  PrinterSetup setup;
  EXPECT_FALSE(setup.PageSetupDialog());
}

}  // namespace
}  // namespace platform
