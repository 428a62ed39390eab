/*
 * Checks a link label that styles itself, changes colour with the pointer and the button, and
 * hands its address to the URL opener when the button is released inside it. LinkWindow holds the
 * label, and the program-wide Holder tells its Open handler what to set and keeps what the handler
 * saw. A test that changes Holder does so after making its TestRuntime and before OpenLink,
 * because the values are read as the window opens. The last two tests throw from the holder's
 * handler and from the opener and compare the reported exceptions.
 */
#include "windows/static_url.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QPoint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/exceptions.h"
#include "platform/core/program_context.h"
#include "platform/testing/test_runtime.h"
#include "platform/testing/ui_driver.h"
#include "platform/widgets/window.h"

namespace cyclora::testing {
namespace {

using platform::Color;
using platform::testing::ReportedException;
using platform::testing::TestRuntime;
using platform::testing::UiDriver;

// The label is expected blue at rest, magenta with the pointer over it and red while the button is
// down.
constexpr Color kBlue = Color::FromRgb(0x0000FF);
constexpr Color kMagenta = Color::FromRgb(0xFF00FF);
constexpr Color kRed = Color::FromRgb(0xFF0000);

// What the holder's Open handler does, and what it saw of the label.
struct Holder {
  // The text has no slash at the end and the address below has one, so the address that was opened
  // shows which of the two was used.
  std::string text = "https://www.cyclora.example";
  std::string url = "https://www.cyclora.example/";
  // Empty means that the handler does not fail.
  std::function<void()> fail;
  Color colourSeen{};
  bool underlineSeen = false;
};

// A window holding one link label, 120 x 16, prepared in its Open event as a holder does.
class LinkWindow : public platform::Window {
 public:
  StaticURL& link() const { return Get<StaticURL>("link"); }

 protected:
  void Layout() override { SetProperties(platform::WindowDesign{.width = 200, .height = 60, .frame = 3}); }
  void CreateControls() override {
    auto& link = New<StaticURL>();
    AddControl("link", link);
    // The colour 0x0000CC and the missing underline differ from the 0x0000FF and the underline
    // that the label gives itself. That difference lets the first test see the label's own styling
    // take place.
    SetProperties(link, platform::StaticTextDesign{
                            .control = {.name = "link", .left = 40, .top = 20, .width = 120, .height = 16},
                            .text = "design text",
                            .textColor = Color::FromRgb(0x0000CC),
                            .underline = false,
                            .textAlign = 1});
    link.OnOpen([](StaticURL& me) {
      Holder& holder = platform::ProgramGlobal<Holder>();
      // What the label looks like is noted before anything else, so that it is still kept when the
      // failure below is thrown.
      holder.colourSeen = me.TextColor();
      holder.underlineSeen = me.Underline();
      // Throws before the text and the address are set, so a failing holder leaves the label with
      // its design text.
      if (holder.fail) holder.fail();
      me.SetText(holder.text);
      me.SetURL(holder.url);
    });
  }
};

// Getting the window from its slot makes it and runs the label's Open handler, so Holder has to be
// filled in before this call.
StaticURL& OpenLink() {
  return platform::ProgramGlobal<platform::WindowSlot<LinkWindow>>().Get().link();
}

TEST(StaticURL, StylesItselfThenLetsItsHolderPrepareIt) {
  TestRuntime run;
  StaticURL& link = OpenLink();
  const Holder& holder = platform::ProgramGlobal<Holder>();
  EXPECT_EQ(holder.colourSeen, kBlue) << "the design colour is replaced before the holder runs";
  EXPECT_TRUE(holder.underlineSeen);
  EXPECT_EQ(link.TextColor(), kBlue);
  EXPECT_TRUE(link.Underline());
  EXPECT_EQ(link.Text(), "https://www.cyclora.example");
  EXPECT_EQ(link.URL(), "https://www.cyclora.example/");
  EXPECT_EQ(link.MouseCursor(), platform::MouseCursor::FingerPointer);
  UiDriver ui;
  // The property above says what the label asks for; the pointer has to be over the label for the
  // cursor really shown to be checked.
  ui.Hover(link);
  EXPECT_EQ(ui.PointerCursor(), Qt::PointingHandCursor);
}

TEST(StaticURL, ColourFollowsThePointerAndTheButton) {
  TestRuntime run;
  StaticURL& link = OpenLink();
  UiDriver ui;
  // The middle of the label, which is 120 wide and 16 high.
  const QPoint inside(60, 8);
  struct Step {
    const char* what;
    std::function<void()> act;
    Color colour;
  };
  // The steps share one label, and each starts from the state the one before it left. After the
  // release the label is blue although the pointer is still over it; magenta returns when the
  // pointer leaves and comes back.
  const Step steps[] = {
      {"pointer comes over it", [&] { ui.Hover(link); }, kMagenta},
      {"button pressed", [&] { ui.Press(link, inside); }, kRed},
      {"released over it", [&] { ui.Release(link, inside); }, kBlue},
      {"pointer leaves", [&] { ui.Unhover(link); }, kBlue},
      {"pointer comes back", [&] { ui.Hover(link); }, kMagenta},
      {"pointer leaves again", [&] { ui.Unhover(link); }, kBlue},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(link.TextColor(), step.colour) << step.what;
  }
  // One address for the whole sequence: hovering and pressing open nothing, and the one release
  // opens it once.
  EXPECT_EQ(run.Urls().Urls(), std::vector<std::string>{"https://www.cyclora.example/"});
}

// The press lands in the middle; the pointer then moves, button held, to where it is released.
TEST(StaticURL, OnlyAReleaseStrictlyInsideOpensTheAddress) {
  struct Release {
    QPoint at;
    bool opens;
  };
  // Points are counted from the label's top left corner, and one opens the address when 0 < x <
  // 120 and 0 < y < 16. The corners 1, 1 and 119, 15 are just inside; 0, 120 and 16 lie on an edge
  // and do not count.
  const Release releases[] = {
      {{0, 8}, false},   {{60, 0}, false},  {{119, 15}, true}, {{1, 1}, true},
      {{120, 8}, false}, {{60, 16}, false}, {{-30, 8}, false}, {{60, 40}, false},
  };
  for (const Release& r : releases) {
    // A new runtime for each point, so that the list of opened addresses starts out empty.
    TestRuntime run;
    StaticURL& link = OpenLink();
    UiDriver ui;
    ui.Press(link);
    // The pointer is moved with the button still down, so the press itself was inside in every
    // case.
    ui.DragTo(link, r.at);
    ui.Release(link, r.at);
    EXPECT_EQ(run.Urls().Urls().size(), r.opens ? 1u : 0u) << r.at.x() << ", " << r.at.y();
    // The label goes back to blue wherever the button is released, whether or not the address was
    // opened.
    EXPECT_EQ(link.TextColor(), kBlue) << r.at.x() << ", " << r.at.y();
  }
}

TEST(StaticURL, OpensItsAddressOrElseItsTextAndOnlyAWebAddress) {
  struct Case {
    std::string url, text;
    std::vector<std::string> opened;
  };
  // In the last case the text is a web address and still nothing opens: an address that is set but
  // not opened does not make the label fall back to its text.
  const Case cases[] = {
      {"https://www.cyclora.example/", "www.cyclora.example", {"https://www.cyclora.example/"}},
      {"", "http://www.cyclora.example", {"http://www.cyclora.example"}},
      {"", "", {}},
      {"file:///etc/passwd", "https://www.cyclora.example", {}},
  };
  for (const Case& c : cases) {
    TestRuntime run;
    platform::ProgramGlobal<Holder>().url = c.url;
    platform::ProgramGlobal<Holder>().text = c.text;
    StaticURL& link = OpenLink();
    UiDriver ui;
    ui.Click(link);
    EXPECT_EQ(run.Urls().Urls(), c.opened) << "URL \"" << c.url << "\", text \"" << c.text << "\"";
  }
}

// An exception to throw and the form in which it is expected to be reported.
struct Failure {
  const char* what;
  std::function<void()> raise;
  const char* className;
  bool decorated;  // a framework error carries the handler's context
};

// The class names are written as the report gives them: without a namespace for the framework's
// own exception and with it for the standard one.
const Failure kFailures[] = {
    {"framework error", [] { throw platform::IOException("no browser"); }, "IOException", true},
    {"other exception", [] { throw std::runtime_error("no browser"); }, "std::runtime_error", false},
};

// Exactly one report is expected. For the framework error in Open its message is "no browser", a
// carriage return and "StaticURL.Open"; the other exception keeps its bare message.
std::vector<ReportedException> ReportOf(const Failure& f, const std::string& context) {
  return {{f.className, f.decorated ? "no browser\r" + context : "no browser"}};
}

TEST(StaticURL, ErrorInTheHoldersOpenPassesThroughTheLabelsOpen) {
  for (const Failure& f : kFailures) {
    TestRuntime run;
    // Announced before the window is opened, since the exception comes up during that step.
    run.ExpectUnhandledException();
    platform::ProgramGlobal<Holder>().fail = f.raise;
    // The window is opened as a delivered event, so that the exception ends up in the program's
    // report, which is read below, instead of leaving the test body.
    run.GetDispatcher().Deliver([] { OpenLink(); });
    run.Drain();
    EXPECT_EQ(run.Messages().UnhandledExceptions(), ReportOf(f, "StaticURL.Open")) << f.what;
  }
}

// A browser hand-off that fails.
class FailingUrlOpener : public platform::UrlOpener {
 public:
  explicit FailingUrlOpener(std::function<void()> raise) : raise_(std::move(raise)) {}
  // The address is ignored. The failure comes from whatever function the test passed in.
  void Open(const std::string&) override { raise_(); }

 private:
  std::function<void()> raise_;
};

TEST(StaticURL, ErrorWhileOpeningTheAddressNamesTheRelease) {
  for (const Failure& f : kFailures) {
    platform::testing::FakeServices fakes;
    // The opener has to be exchanged before the runtime is made, because the services are moved
    // into it.
    fakes.services.urls = std::make_unique<FailingUrlOpener>(f.raise);
    // Cleared because the opener in the services is now the failing one and records no addresses.
    // The test therefore reads the messages and not the list of addresses.
    fakes.urls = nullptr;
    TestRuntime run(std::move(fakes));
    run.ExpectUnhandledException();
    StaticURL& link = OpenLink();
    UiDriver ui;
    ui.Click(link);
    // The context is MouseUp and not the press, because the address is handed over when the button
    // is released.
    EXPECT_EQ(run.Messages().UnhandledExceptions(), ReportOf(f, "StaticURL.MouseUp")) << f.what;
  }
}

}  // namespace
}  // namespace cyclora::testing
