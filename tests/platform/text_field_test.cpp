/*
 * Drives text fields and text areas through their own calls and through simulated clicks, keys and
 * selections, then compares what they report with what the Qt widget beneath them holds. Many
 * tests use a small fixture that places one field and lists its TextChange and SelChange events;
 * the list is emptied before the step under test. The field counts positions in characters, with a
 * CR as one, while Qt counts UTF-16 units, so checks made on a QTextCursor can need other numbers.
 * The widget is reached by an unchecked static_cast: a single line is a QLineEdit, many lines are
 * a QTextEdit.
 */
#include "platform/widgets/text_field.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <string>
#include <vector>

#include "controls_support.h"
#include "platform/core/text.h"

namespace platform {
namespace {

using tests::ControlsRun;

// A field with its events written down in order.
struct Field {
  // Stands before the field because members are initialised in the order of their declaration: the
  // constructor makes the field from r.window, which has to exist by then.
  ControlsRun r;
  TextField& field;
  std::vector<std::string> events;

  // The default height suits one line; the tests with many lines pass 80. The width is 120 for
  // both kinds, and LinesAreTheWrappedLines relies on it for its long paragraph to wrap.
  explicit Field(TextField::Lines lines = TextField::Lines::Single, int height = 22)
      : field(r.window.New<TextField>(lines)) {
    r.Place(field, "field",
            TextFieldDesign{.control = {.left = 10, .top = 10, .width = 120, .height = height}});
    // Both handlers are set after the field is placed, so nothing raised while the design is
    // applied gets into the list. They hold this, so a Field has to stay where it was constructed.
    field.OnTextChange([this](TextField& me) { events.push_back("TextChange " + me.Text()); });
    field.OnSelChange([this](TextField& me) {
      events.push_back("SelChange " + std::to_string(me.SelStart()) + "," + std::to_string(me.SelLength()));
    });
  }
  // Hands over the events since the last call and leaves the list empty, so an expectation covers
  // just the steps between two calls. A call whose result is dropped clears away what the
  // preparation raised.
  std::vector<std::string> Take() { return std::exchange(events, {}); }
};

using Events = std::vector<std::string>;

TEST(TextField, ValuesReadBackExactlyAsSet) {
  // Both kinds have to give back the same values. The single line too must keep the CR of its
  // text, though its widget shows one line.
  for (TextField::Lines lines : {TextField::Lines::Single, TextField::Lines::MultiStyled}) {
    ControlsRun r;
    auto& field = r.Place(r.window.New<TextField>(lines), "luteo",
                          TextFieldDesign{.control = {.width = 72, .height = 17},
                                          .text = "14\r15",
                                          .textFont = "System",
                                          .textSize = 12,
                                          .textColor = Color::FromRgb(0x000001),
                                          .backColor = Color::FromRgb(0xECECEC),
                                          .alignment = 2,
                                          .limitText = 0,
                                          .border = false,
                                          .useFocusRing = false,
                                          .readOnly = true,
                                          .password = false,
                                          .acceptTabs = true});
    // The five characters come back whole although limitText is 0, so a limit of 0 must not cut
    // the text down to nothing.
    EXPECT_EQ(field.Text(), "14\r15");
    EXPECT_EQ(field.TextSize(), 12);
    EXPECT_EQ(field.TextColor(), Color::FromRgb(0x000001));
    EXPECT_EQ(field.BackColor(), Color::FromRgb(0xECECEC));
    EXPECT_EQ(field.Alignment(), 2);
    EXPECT_FALSE(field.Border());
    EXPECT_FALSE(field.UseFocusRing());
    EXPECT_TRUE(field.ReadOnly());
    EXPECT_TRUE(field.AcceptTabs());
    EXPECT_EQ(field.IsMultiline(), lines == TextField::Lines::MultiStyled);
    // The checks above read the field's own getters. This one reads the Qt palette, so a colour
    // that is stored but not passed on to the widget fails here.
    EXPECT_EQ(field.Widget()->palette().color(QPalette::Base), QColor(0xEC, 0xEC, 0xEC));
  }
}

TEST(TextField, TheSingleLineViewShowsWhatIsSet) {
  ControlsRun r;
  auto& field = r.Place<TextField>("password", TextFieldDesign{.control = {.width = 72, .height = 20},
                                                               .alignment = 3,
                                                               .limitText = 4,
                                                               .border = false,
                                                               .password = true});
  // The field was placed without naming its kind, so this cast rests on the default being a single
  // line. With another default the calls below would be undefined behaviour, not a failed check.
  auto* line = static_cast<QLineEdit*>(field.Widget());
  EXPECT_EQ(line->echoMode(), QLineEdit::Password);
  // Qt keeps the vertical alignment in the same flags, so it is masked out before the comparison.
  // Alignment 3 is the right edge; 2 is the centre, as the TextArea test shows.
  EXPECT_EQ(line->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  EXPECT_FALSE(line->hasFrame());
  EXPECT_EQ(line->maxLength(), 4);
}

TEST(TextField, SettingTheTextRaisesItsEventsAtOnceAndPlacesTheInsertionPoint) {
  Field single;
  // No event loop runs between setting the text and reading the list, so events that were queued
  // instead of raised within the call would be missed here. The insertion point goes from 0 to 2,
  // behind the two characters, which adds the SelChange after the TextChange.
  single.field.SetText("28");
  EXPECT_EQ(single.Take(), (Events{"TextChange 28", "SelChange 2,0"})) << "one line: at the end";
  single.field.SetText("28");
  EXPECT_EQ(single.Take(), Events{}) << "nothing changed";

  // With many lines the insertion point goes to the start. It was at 0 already, so the first text
  // raises a TextChange and no SelChange.
  Field multi(TextField::Lines::MultiStyled, 80);
  multi.field.SetText("a\rb");
  EXPECT_EQ(multi.Take(), Events{"TextChange a\rb"}) << "many lines: at the start, where it was";
  // Moves the insertion point off 0, to the end of the three characters a, CR and b. The next text
  // then has to bring it back, and that move shows up as SelChange 0,0.
  multi.field.SetSelStart(3);
  multi.field.SetText("xy");
  EXPECT_EQ(multi.Take(), (Events{"SelChange 3,0", "TextChange xy", "SelChange 0,0"}));
}

TEST(TextField, ProgramSelectionsRaiseOneSelChangeEachAndAreClampedToTheText) {
  struct Step {
    const char* what;
    int start;   // -1: leave
    int length;  // -1: leave
    int selStart, selLength;
    Events events;
  };
  // One field serves all the steps, so a row starts from the selection the row before it left.
  // Moving or removing a row changes what the later ones should give.
  Field f(TextField::Lines::MultiStyled, 80);
  f.field.SetText("Hello world");
  f.Take();
  // The text has 11 characters. From start 6 a length of 50 is cut to 11 - 6 = 5, and a start of
  // 99 becomes 11. A step that ends where it began raises nothing: the repeated length 5, and the
  // length -3 that becomes 0 when it is 0 already.
  for (const Step& s : std::vector<Step>{{"start", 6, -1, 6, 0, {"SelChange 6,0"}},
                                         {"length", -1, 5, 6, 5, {"SelChange 6,5"}},
                                         {"the same length", -1, 5, 6, 5, {}},
                                         {"start again empties", 6, -1, 6, 0, {"SelChange 6,0"}},
                                         {"length beyond the end", -1, 50, 6, 5, {"SelChange 6,5"}},
                                         {"start beyond the end", 99, -1, 11, 0, {"SelChange 11,0"}},
                                         {"negative start", -5, -1, 0, 0, {"SelChange 0,0"}},
                                         {"negative length", -1, -3, 0, 0, {}}}) {
    // As -1 means leave alone here, the rows for negative values have to use other numbers, -5 and
    // -3.
    if (s.start != -1) f.field.SetSelStart(s.start);
    if (s.length != -1) f.field.SetSelLength(s.length);
    EXPECT_EQ(f.field.SelStart(), s.selStart) << s.what;
    EXPECT_EQ(f.field.SelLength(), s.selLength) << s.what;
    EXPECT_EQ(f.Take(), s.events) << s.what;
  }
  // The view shows the stored selection.
  f.field.SetSelStart(2);
  // Setting the start emptied the selection, so the length has to come after it. Characters 2, 3
  // and 4 of Hello world are llo, and the Qt cursor must run from 2 to 2 + 3 = 5.
  f.field.SetSelLength(3);
  EXPECT_EQ(f.field.SelText(), "llo");
  QTextCursor shown = static_cast<QTextEdit*>(f.field.Widget())->textCursor();
  EXPECT_EQ(shown.selectionStart(), 2);
  EXPECT_EQ(shown.selectionEnd(), 5);
}

TEST(TextField, OffsetsCountCharactersAndACrAsOne) {
  Field f(TextField::Lines::MultiStyled, 80);
  // Counted in characters: a 0, b 1, CR 2, c 3, d 4, CR 5, the character beyond U+FFFF 6, e 7, f
  // 8. In UTF-16 units e would be at 8, and in UTF-8 bytes at 10, so a mix-up of units selects the
  // wrong text below.
  f.field.SetText(
      "ab\rcd\r\xF0\x9F\x98\x80"
      "ef");  // a character beyond U+FFFF on the third line
  EXPECT_EQ(f.field.Text(),
            "ab\rcd\r\xF0\x9F\x98\x80"
            "ef");
  f.field.SetSelStart(3);
  f.field.SetSelLength(2);
  EXPECT_EQ(f.field.SelText(), "cd");
  f.field.SetSelStart(7);
  f.field.SetSelLength(2);
  EXPECT_EQ(f.field.SelText(), "ef");
  EXPECT_EQ(f.field.LineNumAtCharPos(0), 0);
  EXPECT_EQ(f.field.LineNumAtCharPos(3), 1);
  EXPECT_EQ(f.field.LineNumAtCharPos(7), 2);
  EXPECT_EQ(f.field.LineNumAtCharPos(99), 2);
  // Puts three characters in place of the two selected ones. The insertion point ends behind them,
  // at 7 + 3 = 10, with the new CR counted as one.
  f.field.SetSelText("E\rF");
  EXPECT_EQ(f.field.Text(),
            "ab\rcd\r\xF0\x9F\x98\x80"
            "E\rF");
  EXPECT_EQ(f.field.SelStart(), 10);
}

TEST(TextField, AUserSelectionRaisesOneSelChange) {
  Field f;
  f.field.SetText("Hello world");
  // The driver selects text only in a field that has the focus, and this click gives it. The Take
  // after it drops whatever the click itself raised.
  f.r.ui.Click(f.field);
  f.Take();
  f.r.ui.SelectText(f.field, 0, 5);
  EXPECT_EQ(f.Take(), Events{"SelChange 0,5"});
  EXPECT_EQ(f.field.SelText(), "Hello");
  // Selecting the same range a second time changes nothing, so it must raise nothing, just as when
  // the program sets an equal selection.
  f.r.ui.SelectText(f.field, 0, 5);
  EXPECT_EQ(f.Take(), Events{});
}

TEST(TextField, KeyDownComesFirstForEveryKeyAndTrueRefusesIt) {
  Field f;
  std::vector<std::string> keys;
  // The key arrives as UTF-8 text, so the last one is a single key of two bytes. Returning true
  // for x keeps it out of the field, while the handler still sees it.
  f.field.OnKeyDown([&](TextField&, const std::string& key) {
    keys.push_back(key);
    return key == "x";
  });
  f.r.ui.Click(f.field);
  f.r.ui.TypeText(f.field, "2x7\xC3\xB1");
  EXPECT_EQ(keys, (std::vector<std::string>{"2", "x", "7", "\xC3\xB1"}));
  EXPECT_EQ(f.field.Text(), "27\xC3\xB1");
  // Three characters were accepted, and the insertion point counts them as 3 although the text
  // takes four bytes.
  EXPECT_EQ(f.field.SelStart(), 3);
  // An accepted key raises TextChange and then SelChange. The refused x leaves no trace between
  // the events of 2 and those of 7.
  EXPECT_EQ(f.Take(), (Events{"TextChange 2", "SelChange 1,0", "TextChange 27", "SelChange 2,0",
                              "TextChange 27\xC3\xB1", "SelChange 3,0"}));
}

TEST(TextField, MouseDownComesFirstAndFalseLeavesTheClickToTheField) {
  Field f;
  // In a single line this leaves the insertion point at the end, position 8, so the click near the
  // left edge has somewhere to move it from.
  f.field.SetText("09/05/09");
  f.Take();
  std::vector<int> presses;
  // The field lies 10 pixels from the window's left edge, yet x has to be 2: the handler gets
  // coordinates within the field. Returning false lets the field handle the press itself, without
  // which the insertion point would stay at 8.
  f.field.OnMouseDown([&](TextField&, int x, int) {
    presses.push_back(x);
    return false;
  });
  f.r.ui.Click(f.field, QPoint(2, 10));
  EXPECT_EQ(presses, std::vector<int>{2});
  EXPECT_EQ(f.field.SelStart(), 0) << "the click placed the insertion point";
  EXPECT_EQ(f.Take(), Events{"SelChange 0,0"});
}

TEST(TextField, FocusMovesRaiseGotFocusAndLostFocus) {
  ControlsRun r;
  std::vector<std::string> events;
  // The return type is spelled out because a lambda with a deduced one would return the field by
  // value, not the placed field itself.
  auto make = [&](const std::string& name, int top) -> TextField& {
    auto& f = r.Place<TextField>(name, TextFieldDesign{.control = {.top = top, .width = 60, .height = 20}});
    f.OnGotFocus([&events](TextField& me) { events.push_back("GotFocus " + me.Name()); });
    f.OnLostFocus([&events](TextField& me) { events.push_back("LostFocus " + me.Name()); });
    return f;
  };
  TextField& durciclo = make("durciclo", 0);
  TextField& luteo = make("luteo", 30);
  r.ui.Click(durciclo);
  r.ui.TypeText(durciclo, "2");
  r.ui.Click(luteo);
  r.ui.TypeText(luteo, "1");
  // The field that loses the focus reports before the one that gains it. Typing into a field that
  // has the focus adds nothing, and luteo still has it at the end, so there is no LostFocus for
  // it.
  EXPECT_EQ(events, (std::vector<std::string>{"GotFocus durciclo", "LostFocus durciclo", "GotFocus luteo"}));
}

TEST(TextField, StylesApplyToTheSelectionAndSettingTheTextClearsThem) {
  Field f(TextField::Lines::MultiStyled, 80);
  // Gives the whole field a size other than the 24 used below, so the later checks can tell
  // unstyled text, at 12, from styled text.
  f.field.SetTextSize(12);
  f.field.SetText("Hello world");
  f.field.SetSelStart(0);
  f.field.SetSelLength(5);
  f.field.SetSelBold(true);
  f.field.SetSelItalic(true);
  f.field.SetSelUnderline(true);
  f.field.SetSelTextFont("Helvetica,");
  f.field.SetSelTextSize(24);
  f.field.SetSelTextSize(0);  // changes nothing
  f.field.SetSelTextColor(Color::FromRgb(0x3333FF));
  EXPECT_TRUE(f.field.SelBold());
  EXPECT_TRUE(f.field.SelItalic());
  EXPECT_TRUE(f.field.SelUnderline());
  EXPECT_EQ(f.field.SelTextFont(), "Helvetica,");
  EXPECT_EQ(f.field.SelTextSize(), 24);
  EXPECT_EQ(f.field.SelTextColor(), Color::FromRgb(0x3333FF));
  QTextCursor probe(static_cast<QTextEdit*>(f.field.Widget())->document());
  // Qt reports the format of the character before a position, so 3 asks about the third character,
  // well inside the styled Hello. Reading the document shows that the styles reached the view and
  // not just the field's own record.
  probe.setPosition(3);
  EXPECT_EQ(probe.charFormat().font().pixelSize(), 24);
  EXPECT_EQ(probe.charFormat().foreground().color(), QColor(0x33, 0x33, 0xFF));

  // Selects world, characters 6 to 10, which no style was given to: it must still have the field's
  // own size and font.
  f.field.SetSelStart(6);
  f.field.SetSelLength(5);
  EXPECT_FALSE(f.field.SelBold()) << "only the selection was styled";
  EXPECT_EQ(f.field.SelTextSize(), 12);
  EXPECT_EQ(f.field.SelTextFont(), "System");

  f.field.SetText("Hello again");
  // No start is set here: a new text in a field with many lines puts the insertion point at 0, so
  // a length of 5 selects Hello. Had the old start of 6 survived, other characters would be
  // checked.
  f.field.SetSelLength(5);
  EXPECT_FALSE(f.field.SelBold());
  EXPECT_FALSE(f.field.SelItalic());
  EXPECT_EQ(f.field.SelTextSize(), 12);
  EXPECT_EQ(f.field.SelTextColor(), Color::FromRgb(0x000000));
}

TEST(TextField, StylesNeedAStyledFieldAndASelection) {
  Field single;
  single.field.SetText("28");
  single.field.SetSelStart(0);
  single.field.SetSelLength(2);
  // The call is accepted and does nothing, so a caller need not ask for the kind first. Both
  // characters are selected, which leaves the kind of field as the reason.
  single.field.SetSelBold(true);
  EXPECT_FALSE(single.field.SelBold()) << "a single line has no styled selection";
  Field multi(TextField::Lines::MultiStyled, 80);
  multi.field.SetText("28");
  // Setting the start alone leaves a selection of length 0. This field does take styles, so here
  // the empty selection is the reason that bold has no effect.
  multi.field.SetSelStart(0);
  multi.field.SetSelBold(true);
  EXPECT_FALSE(multi.field.SelBold()) << "an empty selection styles nothing";
}

// A styled field that lets its batch of styles be run from outside.
class BatchingField : public TextField {
 public:
  // Fixes the kind, so the window can make the field without an argument. It has to be the styled
  // one, since other kinds ignore the selection styles that the batch is made of.
  BatchingField() : TextField(Lines::MultiStyled) {}
  using TextField::BatchStyles;
};

// Styles of the whole text and of selections, a new text and reads on the way: run in one batch they
// leave the styles, the events and the view's selection that they leave one by one.
TEST(TextField, ABatchOfStylesEndsAsItsStepsOneByOne) {
  const Color red = Color::FromRgb(0xFF0000), green = Color::FromRgb(0x00FF00),
              blue = Color::FromRgb(0x0000FF);
  // Holds the steps once, so both fields get exactly the same calls. The reads in between matter
  // as much as the end: within a batch they must already answer as if the earlier steps had been
  // carried out.
  auto steps = [&](TextField& f, std::vector<std::string>& seen) {
    auto read = [&] {
      // Position 12 is the first character after Hello world and its CR, so its line number
      // depends on the text just set. The first read sees green and bold, so it begins with 65280
      // bold.
      seen.push_back(std::to_string(f.SelTextColor().Rgb()) + (f.SelBold() ? " bold " : " plain ") +
                     std::to_string(f.LineNumAtCharPos(12)));
    };
    // This text and its bold are there to be replaced: a style waiting in a batch must not land on
    // the first three characters of the text set later.
    f.SetText("old text");
    f.SetSelStart(0);
    f.SetSelLength(3);
    f.SetSelBold(true);
    f.SetTextColor(red);
    f.SetText("Hello world\rsecond line \xF0\x9F\x98\x80 end");
    f.SetTextColor(green);
    f.SetSelStart(0);
    f.SetSelLength(5);
    f.SetSelBold(true);
    read();
    f.SetSelStart(6);
    f.SetSelLength(5);
    f.SetSelTextColor(blue);  // over the green of the whole text
    read();
    f.SetTextColor(red);  // over everything, the blue included
    // Covers characters 3 to 8, which cross from the bold Hello into world, so one selection spans
    // text with different styles.
    f.SetSelStart(3);
    f.SetSelLength(6);
    f.SetSelTextColor(blue);
    f.SetSelStart(12);
    f.SetSelLength(13);
    f.SetSelItalic(true);
    read();
    // The text has 29 characters, so the length of 9 is cut to 4. The selection begins right after
    // the character beyond U+FFFF at 24.
    f.SetSelStart(25);
    f.SetSelLength(9);
    f.SetSelTextSize(20);
  };
  ControlsRun r;
  // Index 0 belongs to the field that takes the steps one by one and is the measure; index 1
  // belongs to the field that takes them in a batch.
  std::vector<std::string> seen[2], events[2];
  BatchingField* fields[2];
  for (int k = 0; k < 2; ++k) {
    fields[k] =
        &r.Place(r.window.New<BatchingField>(), "field" + std::to_string(k),
                 TextFieldDesign{.control = {.left = 10, .top = 10 + 90 * k, .width = 200, .height = 80}});
    // The index is captured by value because the handler outlives the loop variable. With a
    // reference, later events would read a variable that is gone.
    fields[k]->OnSelChange([&events, k](TextField& me) {
      events[k].push_back(std::to_string(me.SelStart()) + "," + std::to_string(me.SelLength()));
    });
  }
  steps(*fields[0], seen[0]);
  fields[1]->BatchStyles([&] { steps(*fields[1], seen[1]); });
  EXPECT_EQ(seen[1], seen[0]);
  EXPECT_EQ(events[1], events[0]);
  // Stops the test if the length is wrong, since the loop at the end walks exactly these
  // characters: 11, a CR, 12 up to the space, the one of two units, and 4 more.
  ASSERT_EQ(Len(fields[1]->Text()), 29);
  QTextCursor cursors[2];
  // Both cursors are copied before the loop at the end, which selects one character after another
  // and so moves them. Anchor and position are compared apart, so a selection made in the other
  // direction would not pass.
  for (int k = 0; k < 2; ++k) cursors[k] = static_cast<QTextEdit*>(fields[k]->Widget())->textCursor();
  EXPECT_EQ(cursors[1].anchor(), cursors[0].anchor());
  EXPECT_EQ(cursors[1].position(), cursors[0].position());
  // The last size starts after the character that takes two UTF-16 units (Qt reports the character
  // before a position).
  QTextCursor probe(static_cast<QTextEdit*>(fields[1]->Widget())->document());
  // The character at 24 takes the units 24 and 25, so position 26 reports on it, and it must not
  // have the new size. Position 30 is the end of the document and reports on the last letter,
  // which must have it.
  probe.setPosition(26);
  EXPECT_NE(probe.charFormat().font().pixelSize(), 20);
  probe.setPosition(30);
  EXPECT_EQ(probe.charFormat().font().pixelSize(), 20);
  for (int i = 0; i < 29; ++i) {
    std::string styles[2];
    for (int k = 0; k < 2; ++k) {
      // The start comes first because setting it empties the selection; the length of 1 then picks
      // out character i alone. This raises further SelChange events, which is why the event lists
      // were compared before.
      fields[k]->SetSelStart(i);
      fields[k]->SetSelLength(1);
      styles[k] = std::to_string(fields[k]->SelTextColor().Rgb()) + " " +
                  std::to_string(fields[k]->SelBold()) + std::to_string(fields[k]->SelItalic()) + " " +
                  std::to_string(fields[k]->SelTextSize());
    }
    EXPECT_EQ(styles[1], styles[0]) << i;
  }
}

// Many short lines in a field that is hidden from its making while it is filled and scrolled, as a
// page is rendered; Qt would scroll to the insertion point when it first shows the field.
TEST(TextField, TheScrollPositionIsTheFirstLineShownAlsoWhenSetWhileHidden) {
  ControlsRun r;
  auto& field = r.Place(r.window.New<TextField>(TextField::Lines::MultiStyled), "HTMLField1",
                        TextFieldDesign{.control = {.width = 120, .height = 80, .visible = false}});
  std::string text;
  for (int i = 0; i < 40; ++i) text += "line " + std::to_string(i) + "\r";
  field.SetText(text);
  field.SetSelStart(Len(text));
  field.SetScrollPosition(10);
  EXPECT_EQ(field.ScrollPosition(), 10);
  field.SetVisible(true);
  r.ui.Drain();
  EXPECT_EQ(field.ScrollPosition(), 10) << "showing the field keeps it";
  // Qt's scroll bar counts pixels here and not lines, so its value is just checked to be above 0.
  // ScrollPosition counts lines.
  EXPECT_GT(static_cast<QTextEdit*>(field.Widget())->verticalScrollBar()->value(), 0);
  field.SetScrollPosition(0);
  EXPECT_EQ(field.ScrollPosition(), 0);
  EXPECT_EQ(static_cast<QTextEdit*>(field.Widget())->verticalScrollBar()->value(), 0);
  // The two lines with their CRs are 7 characters each, so this asks about position 14, the start
  // of the third line, which has number 2.
  EXPECT_EQ(field.LineNumAtCharPos(Len(std::string("line 0\rline 1\r"))), 2);
}

TEST(TextField, LinesAreTheWrappedLines) {
  Field f(TextField::Lines::MultiStyled, 80);
  // The field is hidden before it gets its text, so the line numbers cannot depend on the view
  // having been painted.
  f.field.SetVisible(false);
  f.field.SetText("one two three four five six seven eight nine ten eleven twelve\rend");
  // Asks about the position after the last character. The text has a single CR, so without
  // wrapping the answer would be 1; anything larger comes from wrapped lines.
  int last = f.field.LineNumAtCharPos(Len(f.field.Text()));
  EXPECT_GT(last, 1) << "the long paragraph wraps in 120 pixels";
  EXPECT_EQ(f.field.LineNumAtCharPos(0), 0);
}

// The presses land on the text edit's viewport: MouseDown still comes first, in the field's coordinates.
TEST(TextField, AClickInAReadOnlyStyledFieldComesAsMouseDownThenPlacesTheInsertionPoint) {
  Field f(TextField::Lines::MultiStyled, 80);
  f.field.SetReadOnly(true);
  f.field.SetText("Contact and Technical Support");
  // Moves the insertion point away from the start, where the click will put it. Without this the
  // click would change nothing and raise no SelChange.
  f.field.SetSelStart(5);
  f.Take();
  std::vector<QPoint> presses;
  f.field.OnMouseDown([&](TextField&, int x, int y) {
    presses.emplace_back(x, y);
    return false;
  });
  f.r.ui.Click(f.field, QPoint(8, 10));
  // The point must be the one clicked, counted from the field's corner. Coordinates passed on from
  // the viewport would be off by whatever frame lies around it.
  EXPECT_EQ(presses, std::vector<QPoint>{QPoint(8, 10)});
  EXPECT_EQ(f.field.SelStart(), 0);
  EXPECT_EQ(f.Take(), Events{"SelChange 0,0"});
}

TEST(TextArea, PlainTextOnManyLinesWithItsScrollBars) {
  ControlsRun r;
  auto& credits = r.Place<TextArea>(
      "credits", TextAreaDesign{.control = {.left = 20, .top = 20, .width = 236, .height = 81},
                                .text = "Made with Qt\rThanks",
                                .textSize = 10,
                                .backColor = Color::FromRgb(0xFFFFFF),
                                .alignment = 2,
                                .border = true,
                                .readOnly = true,
                                .scrollBarVertical = true,
                                .scrollBarHorizontal = false,
                                .multiline = true,
                                .styled = false});
  EXPECT_EQ(credits.Text(), "Made with Qt\rThanks");
  EXPECT_TRUE(credits.IsMultiline());
  EXPECT_FALSE(credits.IsStyled());
  EXPECT_TRUE(credits.ScrollBarVertical());
  EXPECT_FALSE(credits.ScrollBarHorizontal());
  EXPECT_TRUE(credits.Multiline());
  EXPECT_FALSE(credits.Styled());
  auto* edit = static_cast<QTextEdit*>(credits.Widget());
  EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  // The field's CR is a paragraph break in Qt's document, which toPlainText gives as a newline,
  // while Text() above still returns the CR.
  EXPECT_EQ(edit->document()->toPlainText(), QStringLiteral("Made with Qt\nThanks"));
  // Qt keeps the alignment with each paragraph of the document and not on the widget, so it is
  // read from the first block.
  EXPECT_EQ(edit->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignHCenter);
  credits.SetSelStart(0);
  credits.SetSelLength(4);
  // The area has many lines and is also read only; what counts here is that it is not styled, so
  // bold on the selected Made has no effect.
  credits.SetSelBold(true);
  EXPECT_FALSE(credits.SelBold()) << "plain text takes no styles";
}

}  // namespace
}  // namespace platform
