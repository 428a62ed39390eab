/*
 * Renders small pieces of HTML into a page field and reads back its plain text, character styles,
 * colours and events. Page sets up the run and the field; Render returns the resulting text, At
 * reads the style of one character, and ClicksAt returns the link targets raised by moving the
 * insertion point. Positions count from 0 in the rendered text, not in the markup. At and ClicksAt
 * both move the field's selection, and the handlers append to lists that live as long as the Page,
 * so a test that renders several times sees the events of all its renders.
 */
#include "windows/html_field.h"

#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextEdit>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/program_context.h"
#include "platform/core/text.h"
#include "platform/testing/test_runtime.h"
#include "platform/testing/ui_driver.h"
#include "platform/widgets/application.h"
#include "platform/widgets/window.h"

namespace cyclora::testing {
namespace {

using platform::Color;
using platform::testing::TestRuntime;
using platform::testing::UiDriver;

constexpr Color kBlack = Color::FromRgb(0x000000);
constexpr Color kWhite = Color::FromRgb(0xFFFFFF);
constexpr Color kBlue = Color::FromRgb(0x0000FF);
// The same value as platform::RGB(51, 51, 255), which is what the attribute "#3333ff" is read as.
constexpr Color kHeading = Color::FromRgb(0x3333FF);

// A window holding one field of the help window's size.
class PageWindow : public platform::Window {
 protected:
  void Layout() override {
    SetProperties(platform::WindowDesign{.width = 462, .height = 418, .visible = true});
  }
  void CreateControls() override {
    auto& field = New<HTMLField>();
    // Page looks the field up under this name.
    AddControl("page", field);
    SetProperties(field, platform::TextFieldDesign{
                             .control = {.name = "page", .left = 9, .top = 54, .width = 444, .height = 292},
                             .readOnly = true});
  }
};

// The character styles at one position, read through the field's selection.
struct Style {
  bool bold = false, italic = false;
  Color color{};
  double size = 0;
  std::string font;
};

// A run with an application object (Render turns its wait cursor off and on) and one page field whose
// titles and link clicks are written down.
struct Page {
  TestRuntime run;
  UiDriver ui;
  HTMLField* field = nullptr;
  std::vector<std::string> titles, clicks;

  Page() {
    run.GetRuntime().RegisterApplication(std::make_unique<platform::Application>());
    // The window slot owns the window and its field; Page keeps a bare pointer. The application is
    // registered first because Render reaches for it.
    field = &platform::ProgramGlobal<platform::WindowSlot<PageWindow>>().Get().Get<HTMLField>("page");
    // Both handlers capture this, so a Page must stay where it was built; a copy would leave them
    // writing to the first one's lists.
    field->OnGotTitle([this](HTMLField&, const std::string& title) { titles.push_back(title); });
    field->OnLinkClicked([this](HTMLField&, const std::string& href) { clicks.push_back(href); });
  }
  // The result is a reference, so the tests compare it at once and do not hold it across another
  // render.
  const std::string& Render(const std::string& html) {
    field->Render(html);
    return field->Text();
  }
  Style At(int position) {
    field->SetSelStart(position);
    // One selected character gives the style of exactly that position. The values below must
    // follow the order of Style's members.
    field->SetSelLength(1);
    return {field->SelBold(), field->SelItalic(), field->SelTextColor(), field->SelTextSize(),
            field->SelTextFont()};
  }
  // The user clicks into the field, then puts the insertion point there, coming from the end of the text.
  std::vector<std::string> ClicksAt(int position) {
    ui.Click(*field);
    // Starting from the end makes the next move a change of position. Links met on the way there
    // are dropped by the clear below, so the result holds just those raised at the wanted
    // position.
    ui.SelectText(*field, platform::Len(field->Text()), 0);
    clicks.clear();
    ui.SelectText(*field, position, 0);
    return clicks;
  }
};

TEST(HTMLField, RendersPagesAsPlainText) {
  struct Case {
    const char* html;
    const char* text;
  };
  // The order of replacement shows in "&amp;copy; &amp;eacute; &amp;lt;": "&amp;" is resolved
  // after "&copy;" but before "&eacute;" and "&lt;", so the first stays "&copy;" while the others
  // become a letter and a bracket. Brackets made from entities are text and no longer start a tag.
  // Line breaks in the markup vanish without leaving a space, so "one\rtwo" becomes "onetwo". A
  // "<" with no ">" after it stays as it is.
  const Case cases[] = {
      {"", ""},
      {"one\rtwo  three   four", "onetwo three four"},
      {"a&nbsp;&nbsp;b", "a\u00a0\u00a0b"},
      {"&copy; &Eacute;&eacute; &euro;&trade;&Yuml;&szlig; &quot;&amp;",
       "\u00a9 \u00c9\u00e9 \u20ac\u2122\u0178\u00df \"&"},
      {"&COPY; &Amp; &#169; &bogus;", "&COPY; &Amp; &#169; &bogus;"},
      {"&amp;copy; &amp;eacute; &amp;lt;", "&copy; \u00e9 <"},
      {"&lt;b&gt;not bold&LT;/b&GT;", "<b>not bold</b>"},
      {"<B>x</B><BR>y<br>", "x\ry\r"},
      {"<ul><li>one</li><li>two</li></ul>", "\r\r   \u2022 one\r   \u2022 two\r"},
      {"<p>a</p>b", "\ra\rb"},
      {"<h1>T</h1>x", "\rT\rx"},
      {"<title>Help</title>body", "body"},
      {"before<title>T", "before"},
      {"<img alt=\"logo\" src=\"pic.png\">", "[IMAGE: logo]"},
      {"<IMAGE>", "[IMAGE]"},
      {"<!DOCTYPE html>x<unknown a=1>y</unknown></b><>z", "xyz"},
      {"<b>x", "x"},
      {"ab<c", "ab<c"},
      {"x<b>y</b", "xy</b"},
      {"\u00e9<b>\u00fc</b>\u00df", "\u00e9\u00fc\u00df"},
  };
  // One field serves all cases, so each render also has to replace the text of the one before.
  Page page;
  for (const Case& c : cases) EXPECT_EQ(page.Render(c.html), c.text) << c.html;
}

TEST(HTMLField, RaisesGotTitleOncePerRender) {
  Page page;
  page.Render("");
  page.Render("<title>Help</title>x");
  page.Render("a<title>T");
  // A page without a title, or with one left unclosed, still raises the event, with an empty
  // string.
  EXPECT_EQ(page.titles, (std::vector<std::string>{"", "Help", ""}));
}

TEST(HTMLField, StylesTheRangesOfItsElements) {
  Page page;
  // A fixed base size makes small text, which comes out at 10, differ from plain text at 12.
  page.field->SetTextSize(12);
  ASSERT_EQ(page.Render(
                "<b>bold</b> <I>it</I> <b><i>both</i></b> <font face=\"Helvetica, Arial\" color=\"#3333ff\">"
                "blue</font> <small>s</small> plain"),
            "bold it both blue s plain");
  struct Case {
    int position;
    bool bold, italic;
    Color color;
    double size;
    const char* font;
  };
  // Positions in "bold it both blue s plain". The pairs test both edges of a range: 3 is the last
  // bold character and 4 the space after it; 16 is the "e" of "blue" and 17 is plain again. Of the
  // face "Helvetica, Arial" the font name keeps "Helvetica,", comma included.
  const Case cases[] = {
      {0, true, false, kBlack, 12, "System"},         {3, true, false, kBlack, 12, "System"},
      {4, false, false, kBlack, 12, "System"},        {5, false, true, kBlack, 12, "System"},
      {8, true, true, kBlack, 12, "System"},          {13, false, false, kHeading, 12, "Helvetica,"},
      {16, false, false, kHeading, 12, "Helvetica,"}, {17, false, false, kBlack, 12, "System"},
      {18, false, false, kBlack, 10, "System"},       {20, false, false, kBlack, 12, "System"},
  };
  for (const Case& c : cases) {
    const Style s = page.At(c.position);
    EXPECT_EQ(s.bold, c.bold) << c.position;
    EXPECT_EQ(s.italic, c.italic) << c.position;
    EXPECT_EQ(s.color, c.color) << c.position;
    EXPECT_EQ(s.size, c.size) << c.position;
    EXPECT_EQ(s.font, c.font) << c.position;
  }
}

// Offsets count characters, also beyond U+FFFF, and tags match in any letter case, the long s folding
// to "s" included. A closing tag that the removal of another one forms serves the elements that come
// after it, also when a tag of that name found none before; tags left unclosed stay unstyled.
// Letters: b bold, i italic, B both, s small, - plain.
TEST(HTMLField, StylesAccentedTextAndMixedCaseTagsAtTheirCharacters) {
  struct Case {
    const char* html;
    const char* text;
    const char* styles;
  };
  // In "<i>a<b><i>y<</b>/i>" the first i element finds no closing tag and stays plain. Taking out
  // "</b>" then joins "<" and "/i>" into a closing tag that serves the second i, so "y" is both
  // bold and italic: "-B".
  const Case cases[] = {
      {"\u00c9<B>\u00f1o</b>\u00e9<I>x</I>", "\u00c9\u00f1o\u00e9x", "-bb-i"},
      {"\U0001F600<b>x</b>y<i>a\U0001F600b</I>c", "\U0001F600xya\U0001F600bc", "-b-iii-"},
      {"<b>\u00e9<b>\u00f1</b>\u00fc</B>.", "\u00e9\u00f1\u00fc.", "bbb-"},
      {"<\u017fmall>\u00e9</SMALL>x", "\u00e9x", "s-"},
      {"<i>a<b><i>y<</b>/i>", "ay", "-B"},
      {"<!DOCTYPE x><p>a<b>\u00e9</b><P>c<B>d</b>", "\ra\u00e9\rcd", "--b--b"},
  };
  Page page;
  page.field->SetTextSize(12);
  for (const Case& c : cases) {
    ASSERT_EQ(page.Render(c.html), c.text) << c.html;
    std::string styles;
    // Len counts characters, not bytes, so the emoji case gives seven letters for seven
    // characters.
    for (int i = 0; i < platform::Len(c.text); ++i) {
      const Style s = page.At(i);
      // Size is tested first, so small text shows as "s" even if it is bold or italic as well.
      styles += s.size == 10 ? 's' : s.bold && s.italic ? 'B' : s.bold ? 'b' : s.italic ? 'i' : '-';
    }
    EXPECT_EQ(styles, c.styles) << c.html;
  }
}

TEST(HTMLField, HeadersTakeTheirSizeAndSmallTextWinsOverIt) {
  Page page;
  page.field->SetTextSize(12);
  ASSERT_EQ(page.Render("<h2>ab<small>cd</small></h2>x<h1>y</h1><h3>z</h3>"), "\rabcd\rx\ry\r\rz\r");
  // In the text "a" is at 1, "c" at 3, "x" at 6, "y" at 8 and "z" at 11. Small text inside the h2
  // gets 10, as it would outside, and not a size taken from the header's 18.
  const std::pair<int, double> sizes[] = {{1, 18}, {2, 18}, {3, 10}, {4, 10}, {6, 12}, {8, 24}, {11, 16}};
  for (const auto& [position, size] : sizes) EXPECT_EQ(page.At(position).size, size) << position;
}

TEST(HTMLField, ReadsColourAttributesAtFixedPositions) {
  struct Case {
    const char* value;
    Color color;
  };
  // Red is read from characters 2 and 3, green from 4 and 5, and blue from the last two, whatever
  // the first character is. So "3333ff" gives "33", "3f" and "ff", which is 51, 63, 255, and "red"
  // gives "ed", nothing and "ed", which is 237, 0, 237. Missing digits count as 0.
  const Case cases[] = {
      {"#3333ff", platform::RGB(51, 51, 255)},
      {"#000000", kBlack},
      {"#fff", platform::RGB(255, 15, 255)},
      {"3333ff", platform::RGB(51, 63, 255)},
      {"red", platform::RGB(237, 0, 237)},
      {"", kBlack},
      {"#", kBlack},
  };
  Page page;
  for (const Case& c : cases) {
    page.Render(std::string("<font color=\"") + c.value + "\">x</font>");
    EXPECT_EQ(page.At(0).color, c.color) << c.value;
  }
}

// Relative sizes count from the field's own; a size of 0 or less leaves the text at the field's size.
TEST(HTMLField, ReadsFontSizesAgainstTheFieldsSize) {
  struct Case {
    const char* value;
    double size;
  };
  // With a field size of 14, "+2" gives 16 and "-1" gives 13, while "3" without a sign is the size
  // itself. "-14" comes to 0 and "-20" to -6, so both fall back to 14.
  const Case cases[] = {{"12", 12}, {"+2", 16}, {"-1", 13}, {"3", 3}, {"", 14}, {"-14", 14}, {"-20", 14}};
  Page page;
  page.field->SetTextSize(14);
  for (const Case& c : cases) {
    page.Render(std::string("<font size=\"") + c.value + "\">x</font>");
    EXPECT_EQ(page.At(0).size, c.size) << c.value;
  }
}

TEST(HTMLField, TakesItsColoursFromAClosedBodyElement) {
  struct Case {
    const char* html;
    Color text, back, link;
  };
  const Case cases[] = {
      {"x<a href=\"u\">y</a>", kBlack, kWhite, kBlue},
      {"<body text=\"#3333ff\" bgcolor=\"#000000\" link=\"#ff0000\">x<a href=\"u\">y</a></body>", kHeading,
       kBlack, platform::RGB(255, 0, 0)},
      {"<body>x<a href=\"u\">y</a></body>", kBlack, kWhite, kBlue},
      {"<body text=\"#3333ff\">x<a href=\"u\">y</a>", kBlack, kWhite, kBlue},
  };
  for (const Case& c : cases) {
    // A new field for each case, so that no colours are carried over from the case before.
    Page page;
    // Colours no case expects: rendering must overwrite them even when the page has no body
    // element or leaves it unclosed.
    page.field->SetTextColor(platform::RGB(1, 2, 3));
    page.field->SetBackColor(platform::RGB(4, 5, 6));
    ASSERT_EQ(page.Render(c.html), "xy") << c.html;
    EXPECT_EQ(page.field->TextColor(), c.text) << c.html;
    EXPECT_EQ(page.field->BackColor(), c.back) << c.html;
    EXPECT_EQ(page.At(0).color, c.text) << c.html;
    EXPECT_EQ(page.At(1).color, c.link) << c.html;
  }
}

TEST(HTMLField, ANewPageStartsWithoutTheStylesOfTheLastOne) {
  Page page;
  page.Render("<h1><b><i><font color=\"#3333ff\">old</font></i></b></h1>");
  // Plain markup sets no style of its own, so whatever showed up here would be left from the first
  // page.
  page.Render("new");
  const Style s = page.At(0);
  EXPECT_FALSE(s.bold);
  EXPECT_FALSE(s.italic);
  EXPECT_EQ(s.color, kBlack);
  EXPECT_EQ(s.size, page.field->TextSize());
}

// Every link whose range holds the insertion point, both ends included, in the order of the page; an
// element holding one of its own name pairs with the inner closing tag.
TEST(HTMLField, RaisesLinkClickedForEachLinkUnderTheInsertionPoint) {
  Page page;
  ASSERT_EQ(page.Render("<a href=\"http://x.example/\">a<a href=\"mailto:y@z.example\">b</a>c</a> d"),
            "abc d");
  using Clicks = std::vector<std::string>;
  // The outer link takes the first closing tag and covers "ab", positions 0 to 2; the inner one is
  // left with the second and covers "bc", 1 to 3. With both ends included, 1 and 2 lie in both
  // links, 3 in the inner one alone and 4 in neither.
  const Clicks x{"http://x.example/"}, both{"http://x.example/", "mailto:y@z.example"},
      y{"mailto:y@z.example"};
  EXPECT_EQ(page.ClicksAt(0), x);
  EXPECT_EQ(page.ClicksAt(1), both);
  EXPECT_EQ(page.ClicksAt(2), both);
  EXPECT_EQ(page.ClicksAt(3), y);
  EXPECT_EQ(page.ClicksAt(4), Clicks{});
}

TEST(HTMLField, AMouseClickInALinkRaisesItsTargetExactly) {
  Page page;
  page.Render("Read <a href=\"https://cyclora.example/help?a=1&amp;b=2\">the manual</a> first.");
  auto& edit = static_cast<QTextEdit&>(*page.field->Widget());
  QTextCursor inside(edit.document());
  // "Read " is five characters long, so the link starts at 5 and 9 is the "m" of "manual".
  inside.setPosition(9);
  const QPoint at = edit.viewport()->mapTo(&edit, edit.cursorRect(inside).center());
  page.ui.Click(*page.field, at);
  // The target arrives with "&amp;" resolved to "&".
  EXPECT_EQ(page.clicks, std::vector<std::string>{"https://cyclora.example/help?a=1&b=2"});
  EXPECT_EQ(page.field->SelLength(), 0);
}

TEST(HTMLField, InPageLinksScrollToTheirAnchor) {
  std::string lines;
  for (int i = 0; i < 60; ++i) lines += "line<br>";
  Page page;
  // The link says "#END" and the anchor "end", so names must match in any letter case. The lines
  // after the anchor leave room to scroll it up to the top of the field.
  page.Render("<a href=\"#END\">go</a> <a href=\"#nowhere\">stay</a><br>" + lines +
              "<a name=\"end\"></a>End<br>" + lines);
  const int anchor = platform::InStr(page.field->Text(), "End") - 1;

  // The link without an anchor is tried first, while the field is still at the top, so that any
  // scrolling it caused would show. In-page links raise no event either way.
  EXPECT_TRUE(page.ClicksAt(4).empty());
  EXPECT_EQ(page.field->ScrollPosition(), 0) << "no anchor of that name";
  EXPECT_TRUE(page.ClicksAt(1).empty());
  EXPECT_GT(page.field->ScrollPosition(), 40);
  EXPECT_EQ(page.field->ScrollPosition(), page.field->LineNumAtCharPos(anchor));
}

TEST(HTMLField, RaisesNoLinkClickedWhileRendering) {
  Page page;
  page.Render("<a href=\"http://x.example/\">x</a>");
  // The second render replaces a page whose link lies at the insertion point, a change of text
  // that must not pass for a click.
  page.Render("<a href=\"http://x.example/\">x</a>");
  EXPECT_TRUE(page.clicks.empty());
  EXPECT_EQ(page.field->SelStart(), 0);
}

TEST(HTMLField, IsHiddenWithTheWaitCursorOffWhileRendering) {
  Page page;
  struct Seen {
    bool visible, waitCursor;
  };
  std::vector<Seen> seen;
  // The title event is raised in the middle of Render, which makes its handler the place to
  // observe the field's state there.
  page.field->OnGotTitle([&](HTMLField& me, const std::string&) {
    seen.push_back({me.Visible(), platform::CurrentApplication().AutoWaitCursor()});
  });
  page.Render("x");
  // Stops the test before seen[0] is read from an empty list.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FALSE(seen[0].visible);
  EXPECT_FALSE(seen[0].waitCursor);
  EXPECT_TRUE(page.field->Visible());
  EXPECT_TRUE(platform::CurrentApplication().AutoWaitCursor());
}

// An exception inside Render reaches the caller; the field is shown again, the wait cursor is on and
// links work again.
TEST(HTMLField, AFailedRenderLeavesTheFieldUsable) {
  Page page;
  page.Render("<a href=\"http://x.example/\">link</a> text");
  page.field->OnGotTitle(
      [](HTMLField&, const std::string&) { throw platform::RuntimeException("no title"); });
  EXPECT_THROW(page.Render("<title>T</title>other"), platform::RuntimeException);
  EXPECT_TRUE(page.field->Visible());
  EXPECT_TRUE(platform::CurrentApplication().AutoWaitCursor());
  // The text and links of the first page are still in place after the failure: position 2 lies in
  // its "link".
  EXPECT_EQ(page.ClicksAt(2), std::vector<std::string>{"http://x.example/"});
}

// A stray "<" swallows text up to the next ">", so a range may reach past the end of the text; an empty
// element styles nothing.
TEST(HTMLField, KeepsStyleRangesInsideTheText) {
  Page page;
  // The text ends up as two characters, and the bold range is longer than the "x" it began with:
  // "k" at 1 is bold too, though it stands outside the element in the markup.
  ASSERT_EQ(page.Render("<b>x<y</b><i>k</i>"), "xk");
  EXPECT_TRUE(page.At(0).bold);
  EXPECT_TRUE(page.At(1).bold);
  // The b element is empty and the i is never closed, so neither character gets a style.
  ASSERT_EQ(page.Render("<b></b>x<i>y"), "xy");
  EXPECT_FALSE(page.At(0).bold);
  EXPECT_FALSE(page.At(1).italic);
}

}  // namespace
}  // namespace cyclora::testing
