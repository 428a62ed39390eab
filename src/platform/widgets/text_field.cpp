/*
 * Holds an editable text and its selection, counted in characters, and mirrors them in a Qt line
 * edit or text edit, which counts UTF-16 units. The program's changes of text and selection go
 * through ProgramChange, which stores and pushes them with Qt's signals held back; the user's come
 * back through FollowWidget. Both compare with the earlier state, so an equal value raises no
 * event. In a batch, whole-text styles and the selection wait in pendingAll_ and
 * selectionPending_, and code that reads formats or lines must first bring them into the document.
 */
#include "platform/widgets/text_field.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "platform/core/text.h"

namespace platform {
namespace {

// The face and size as the program gave them, kept beside Qt's font in each character format.
constexpr int kFaceProperty = QTextFormat::UserProperty + 1;
constexpr int kSizeProperty = QTextFormat::UserProperty + 2;

// Tab stops of the fields of many lines, about two blanks apart: the help pages indent their lines with
// runs of eight tabs, which Qt's default of 80 pixels would wrap onto lines of their own.
constexpr double kTabStopPixels = 8;

// The key as the program sees it: its text, with the framework's codes for the editing keys.
std::string KeyText(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return "\r";
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return "\t";
    case Qt::Key_Backspace:
      return "\x08";
    case Qt::Key_Delete:
      return "\x7f";
    case Qt::Key_Escape:
      return "\x1b";
    case Qt::Key_Left:
      return "\x1c";
    case Qt::Key_Right:
      return "\x1d";
    case Qt::Key_Up:
      return "\x1e";
    case Qt::Key_Down:
      return "\x1f";
    case Qt::Key_Home:
      return "\x01";
    case Qt::Key_End:
      return "\x04";
    case Qt::Key_PageUp:
      return "\x0b";
    case Qt::Key_PageDown:
      return "\x0c";
    default:
      // Keys without text, such as Shift alone, give an empty string, which KeyRefused lets
      // through without an event.
      return event.text().toStdString();
  }
}

Qt::Alignment ToQtAlignment(int alignment) {
  switch (alignment) {
    case 2:
      return Qt::AlignHCenter;
    case 3:
      return Qt::AlignRight;
    default:
      return Qt::AlignLeft;
  }
}

// The document's text with one character per position: block and line separators become LF.
QString DocumentText(const QTextDocument& document) {
  // The raw text has exactly one QChar per cursor position, and the loop swaps separators one for
  // one. FollowWidget depends on that when it uses cursor positions as indexes into this string.
  QString raw = document.toRawText();
  for (QChar& c : raw) {
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = QLatin1Char('\n');
  }
  return raw;
}

// Visits the displayed lines in order, with their top and bottom in the document, until the visitor
// returns true.
template <class F>
void VisitLines(const QTextDocument& document, F visit) {
  // The index runs on across blocks. Blocks that are not laid out yet have no lines, so callers
  // run EnsureLayout first.
  int index = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
      QTextLine line = layout->lineAt(i);
      // A line's y is relative to its block's layout, so the block's own position is added.
      double top = layout->position().y() + line.y();
      if (visit(index++, top, top + line.height())) return;
    }
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Views

class TextField::LineView : public QLineEdit {
 public:
  explicit LineView(TextField& owner) : owner_(owner) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Returning here leaves the event accepted, so a refused Return does not travel on to the
    // window's default button either.
    if (owner_.KeyRefused(*event)) return;
    QLineEdit::keyPressEvent(event);  // ignores Return, which then reaches the window's default button
  }
  void focusInEvent(QFocusEvent* event) override {
    // Qt's handling goes first: tabbing into a line edit selects its text there, before the
    // program hears of the focus.
    QLineEdit::focusInEvent(event);
    owner_.Deliver([this] { owner_.HandleGotFocus(); });
  }
  void focusOutEvent(QFocusEvent* event) override {
    QLineEdit::focusOutEvent(event);
    owner_.Deliver([this] { owner_.HandleLostFocus(); });
  }

 private:
  TextField& owner_;
};

class TextField::EditView : public QTextEdit {
 public:
  explicit EditView(TextField& owner) : owner_(owner) {
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabStopDistance(kTabStopPixels);
  }

  // Lines wrap at the width the viewport has when shown, so that lines and scrolling are right while
  // the field is hidden too (Qt lays out a hidden text edit only at a fixed width).
  void UpdateWrapWidth() {
    // Without wrapping the viewport's width has no influence on the lines.
    if (lineWrapMode() == QTextEdit::NoWrap) return;
    int bar = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn
                  ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar())
                  : 0;
    // For a field 200 wide with a frame of 1 and a bar of 16, lines wrap at 200 - 2 - 16 = 182.
    // The lower bound of 1 covers a field narrower than its frame and bar.
    int width = std::max(this->width() - 2 * frameWidth() - bar, 1);
    // Setting the width lays the document out again, so an unchanged one is left alone.
    if (lineWrapColumnOrWidth() != width) setLineWrapColumnOrWidth(width);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (owner_.KeyRefused(*event)) return;
    QTextEdit::keyPressEvent(event);
  }
  void focusInEvent(QFocusEvent* event) override {
    QTextEdit::focusInEvent(event);
    owner_.Deliver([this] { owner_.HandleGotFocus(); });
  }
  void focusOutEvent(QFocusEvent* event) override {
    QTextEdit::focusOutEvent(event);
    owner_.Deliver([this] { owner_.HandleLostFocus(); });
  }
  void resizeEvent(QResizeEvent* event) override {
    // The new wrap width has to be in place before Qt adjusts its layout and scroll bars to the
    // new size.
    UpdateWrapWidth();
    QTextEdit::resizeEvent(event);
  }

 private:
  TextField& owner_;
};

// ---------------------------------------------------------------------------------------------
// TextField

TextField::TextField(Lines lines) : TextField(lines == Lines::Single ? Kind::Single : Kind::MultiStyled) {}

// The widget must be made and attached before the closing calls, which push font and colours
// through Widget(). FontChanged is virtual, but from a constructor it runs TextField's version,
// even while a TextArea is being made.
TextField::TextField(Kind kind) : kind_(kind) {
  if (kind_ == Kind::Single) {
    line_ = new LineView(*this);
    AttachWidget(line_);
    // One keystroke can emit several of these signals. FollowWidget reads text and selection
    // together, so the first call takes over the whole change and later ones find nothing new.
    auto follow = [this] { Deliver([this] { FollowWidget(); }); };
    QObject::connect(line_, &QLineEdit::textChanged, line_, follow);
    QObject::connect(line_, &QLineEdit::cursorPositionChanged, line_, follow);
    QObject::connect(line_, &QLineEdit::selectionChanged, line_, follow);
  } else {
    // edit_ is only ever set here, to an EditView. PushText and EnsureLayout rely on this when
    // they cast it back.
    edit_ = new EditView(*this);
    edit_->setAcceptRichText(false);
    edit_->setTabChangesFocus(true);
    AttachWidget(edit_);
    // In a scrolling widget Qt delivers mouse events to the viewport, not to the text edit itself.
    WatchPointerOf(edit_->viewport());
    auto follow = [this] { Deliver([this] { FollowWidget(); }); };
    QObject::connect(edit_, &QTextEdit::textChanged, edit_, follow);
    QObject::connect(edit_, &QTextEdit::cursorPositionChanged, edit_, follow);
    QObject::connect(edit_, &QTextEdit::selectionChanged, edit_, follow);
  }
  FontChanged();
  PushPalette();
}

TextField::~TextField() {
  DisconnectFromWidget(Widget());
}

bool TextField::KeyRefused(const QKeyEvent& event) {
  std::string key = KeyText(event);
  if (key.empty()) return false;
  bool refused = false;
  // The answer comes back through a captured local, so Deliver has to run its argument before it
  // returns. If the handler is not run, the key counts as accepted.
  Deliver([&] { refused = HandleKeyDown(key); });
  return refused;
}

// ---------------------------------------------------------------------------------------------
// Changes and their events

// A change of the selection alone does not copy the text to compare it.
void TextField::ProgramChange(const std::function<void()>& change, bool textMayChange) {
  std::optional<std::string> oldText;
  if (textMayChange) oldText = text_;
  int oldStart = selStart_, oldLength = selLength_;
  {
    // Setting a text also moves the widget's cursor. With signals on, FollowWidget would take such
    // a half-way state for the user's doing and raise events for it. The inner scope ends the
    // block before the handlers run.
    QSignalBlocker blocker(Widget());
    change();
  }
  if (oldText && text_ != *oldText) HandleTextChange();
  if (selStart_ != oldStart || selLength_ != oldLength) HandleSelChange();
}

void TextField::FollowWidget() {
  QString shown;
  int from = 0, to = 0;
  if (line_ != nullptr) {
    shown = line_->text();
    // Without a selection selectionStart() is -1, so the cursor stands in for both ends.
    from = line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
    to = line_->hasSelectedText() ? line_->selectionEnd() : from;
  } else {
    shown = DocumentText(*edit_->document());
    QTextCursor cursor = edit_->textCursor();
    from = cursor.selectionStart();
    to = cursor.selectionEnd();
  }
  std::string text = text::FromDisplay(shown);
  // With an "a", one emoji and a "b" all selected, Qt reports 0 to 4, because the emoji takes two
  // units; this gives start 0 and length 3.
  int start = text::Utf16ToCodePoints(shown, from);
  int length = text::Utf16ToCodePoints(shown, to) - start;
  bool textChanged = text != text_;
  bool selChanged = start != selStart_ || length != selLength_;
  // Text and selection are both stored before the first event, so a TextChange handler never reads
  // a new text with an old selection.
  if (textChanged) StoreText(std::move(text));
  selStart_ = start;
  selLength_ = length;
  if (textChanged) HandleTextChange();
  if (selChanged) HandleSelChange();
}

void TextField::SetText(const std::string& text) {
  ProgramChange([&] {
    StoreText(text);
    PushText();
    selStart_ = IsMultiline() ? 0 : length_;
    selLength_ = 0;
    PushSelection();
  });
}

// Every change of text_ has to come through here, as Units works from the counts made below. wide_
// gets the character index of each surrogate pair, in rising order: "a", emoji, "b", emoji gives
// wide_ = {1, 3}, units_ = 6 and shownCharacters_ = 4. The counts are taken from text_ itself, so
// they hold for the widget as long as text::ToDisplay keeps the width of each character.
void TextField::StoreText(std::string text) {
  text_ = std::move(text);
  length_ = Len(text_);
  const QString shown = QString::fromStdString(text_);
  units_ = static_cast<int>(shown.size());
  wide_.clear();
  int characters = 0;
  for (int i = 0; i < units_; ++characters) {
    if (shown.at(i).isHighSurrogate() && i + 1 < units_) {
      wide_.push_back(characters);
      i += 2;
    } else {
      ++i;
    }
  }
  shownCharacters_ = characters;
}

// As text::CodePointsToUtf16 on the shown text, without walking it.
int TextField::Units(int characters) const {
  // Adds one unit for each wide character before the offset, found by binary search. With wide_ =
  // {1, 3}, character 3 has one wide character before it and starts at unit 3 + 1 = 4. Offsets
  // outside the text are held to its two ends.
  if (characters <= 0) return 0;
  if (characters >= shownCharacters_) return units_;
  return characters +
         static_cast<int>(std::lower_bound(wide_.begin(), wide_.end(), characters) - wide_.begin());
}

void TextField::PushText() {
  QString shown = text::ToDisplay(text_);
  if (line_ != nullptr) {
    line_->setText(shown);
    return;
  }
  static_cast<EditView*>(edit_)->UpdateWrapWidth();  // laid out once, at the width it is shown
  // The document is made anew outside an open batch's edit block; styles still pending for the whole
  // old text go with it.
  if (batching_) {
    pendingAll_.reset();
    QTextCursor(edit_->document()).endEditBlock();
  }
  edit_->document()->clear();
  if (batching_) QTextCursor(edit_->document()).beginEditBlock();
  QTextCursor cursor(edit_->document());
  QTextCharFormat base = BaseFormat();
  // An empty text has no characters to carry a format, so the block keeps the base style for what
  // is typed later.
  cursor.setBlockCharFormat(base);
  cursor.insertText(shown, base);
  edit_->setCurrentCharFormat(base);
  // Clearing the document also dropped the alignment of its paragraphs.
  PushAlignment();
}

void TextField::PushSelection() {
  if (batching_) {
    // selStart_ and selLength_ already hold the new selection, so reads are right at once. However
    // many selections a batch makes, the view only takes the one current when it is next brought
    // up to date.
    selectionPending_ = true;
    return;
  }
  ShowSelection();
}

void TextField::ShowSelection() const {
  selectionPending_ = false;
  int from = Units(selStart_);
  int to = Units(selStart_ + selLength_);
  if (line_ != nullptr) {
    if (to > from) {
      line_->setSelection(from, to - from);
    } else {
      line_->setCursorPosition(from);
    }
    return;
  }
  QTextCursor cursor(edit_->document());
  cursor.setPosition(from);
  // The first setPosition moved the anchor along; keeping it now spans the selection from there.
  cursor.setPosition(to, QTextCursor::KeepAnchor);
  edit_->setTextCursor(cursor);
}

void TextField::SetSelStart(int start) {
  ProgramChange(
      [&] {
        // In a text of 10 characters a start of 15 becomes 10 and a start of -3 becomes 0.
        selStart_ = std::clamp(start, 0, length_);
        selLength_ = 0;
        PushSelection();
      },
      false);
}

void TextField::SetSelLength(int length) {
  ProgramChange(
      [&] {
        // With 10 characters and the start at 7, a length of 5 becomes 3. The upper bound cannot
        // be negative, because selStart_ stays within the text.
        selLength_ = std::clamp(length, 0, length_ - selStart_);
        PushSelection();
      },
      false);
}

std::string TextField::SelText() const {
  // Cut from text_ and not from the widget, so the result has the program's line breaks.
  QString all = QString::fromStdString(text_);
  int from = text::CodePointsToUtf16(all, selStart_);
  int to = text::CodePointsToUtf16(all, selStart_ + selLength_);
  return all.mid(from, to - from).toStdString();
}

void TextField::SetSelText(const std::string& text) {
  ProgramChange([&] {
    QString all = QString::fromStdString(text_);
    // Both offsets belong to the old text and are taken before StoreText replaces it. The document
    // still holds the old text further down, so they fit there too. Replacing 3 characters at 2 in
    // "abcdef" with "XY" gives "abXYf", with the insertion point at 4.
    int from = text::CodePointsToUtf16(all, selStart_);
    int to = text::CodePointsToUtf16(all, selStart_ + selLength_);
    StoreText(all.left(from).toStdString() + text + all.mid(to).toStdString());
    if (line_ != nullptr) {
      line_->setText(text::ToDisplay(text_));
    } else {
      // insertText copies the style it finds at the cursor, so styles still waiting for the whole
      // text must be in the document by then.
      ApplyPendingToAll();
      QTextCursor cursor(edit_->document());
      cursor.setPosition(from);
      cursor.setPosition(to, QTextCursor::KeepAnchor);
      cursor.insertText(text::ToDisplay(text));  // in the style of the replaced text
    }
    selStart_ += Len(text);
    selLength_ = 0;
    PushSelection();
  });
}

// ---------------------------------------------------------------------------------------------
// Properties

void TextField::SetTextColor(Color color) {
  textColor_ = color;
  PushPalette();
  if (edit_ == nullptr) return;
  QTextCharFormat format;
  format.setForeground(text::ToQColor(color));
  // Covers the whole text, including parts that were given a colour of their own through
  // SetSelTextColor.
  MergeIntoAll(format);
}

void TextField::SetBackColor(Color color) {
  backColor_ = color;
  PushPalette();
}

void TextField::PushPalette() {
  QPalette palette = Widget()->palette();
  palette.setColor(QPalette::Base, text::ToQColor(backColor_));
  // Only the active and inactive groups get the text colour; the disabled group keeps its own, so
  // that a disabled field can still look disabled.
  palette.setColor(QPalette::Active, QPalette::Text, text::ToQColor(textColor_));
  palette.setColor(QPalette::Inactive, QPalette::Text, text::ToQColor(textColor_));
  Widget()->setPalette(palette);
}

void TextField::FontChanged() {
  Widget()->setFont(Font());
  if (edit_ == nullptr) return;
  edit_->document()->setDefaultFont(Font());
  // The base format carries every font property and the colour, so a change of the field's font
  // also replaces the styles given to single selections.
  MergeIntoAll(BaseFormat());
}

void TextField::SetAlignment(int alignment) {
  alignment_ = alignment;
  if (line_ != nullptr) {
    // Qt's setAlignment sets both directions at once, so the vertical centring has to be repeated.
    line_->setAlignment(ToQtAlignment(alignment) | Qt::AlignVCenter);
  } else {
    QSignalBlocker blocker(edit_);
    PushAlignment();
  }
}

void TextField::PushAlignment() {
  QTextCursor cursor(edit_->document());
  cursor.select(QTextCursor::Document);
  QTextBlockFormat format;
  format.setAlignment(ToQtAlignment(alignment_));
  cursor.mergeBlockFormat(format);
}

void TextField::SetBorder(bool border) {
  border_ = border;
  if (line_ != nullptr) {
    line_->setFrame(border);
  } else {
    edit_->setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
    // The frame's width enters the wrap width, so the lines may break elsewhere now.
    EnsureLayout();
  }
}

void TextField::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  if (line_ != nullptr) {
    line_->setReadOnly(readOnly);
    return;
  }
  // setReadOnly picks the interaction flags itself, so flags set before this call would be lost.
  // Switching back to editable needs no further step, as Qt then restores the editing flags.
  edit_->setReadOnly(readOnly);
  // A click in a read-only field still places the insertion point (links are followed that way).
  if (readOnly) edit_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TextField::SetPassword(bool password) {
  password_ = password;
  if (line_ != nullptr) line_->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
}

void TextField::SetLimitText(int limit) {
  // 32767 is QLineEdit's own default, so a limit of 0 or less takes an earlier limit away. Fields
  // of many lines ignore the limit.
  if (line_ != nullptr) line_->setMaxLength(limit > 0 ? limit : 32767);
}

void TextField::SetAcceptTabs(bool accept) {
  acceptTabs_ = accept;
  if (edit_ != nullptr) edit_->setTabChangesFocus(!accept);
}

// ---------------------------------------------------------------------------------------------
// Styles

QTextCharFormat TextField::BaseFormat() const {
  QTextCharFormat format;
  // Writes properties at their default values too. Merged over a bold or underlined run, the
  // format then switches those styles off instead of leaving them.
  format.setFont(Font(), QTextCharFormat::FontPropertiesAll);
  format.setForeground(text::ToQColor(textColor_));
  format.setProperty(kFaceProperty, QString::fromStdString(TextFont()));
  format.setProperty(kSizeProperty, TextSize());
  return format;
}

// Within a batch the styles for the whole text add up: each run over the whole document would cost as
// much as the document, and every "body" of a page sets its colour.
void TextField::MergeIntoAll(const QTextCharFormat& format) {
  if (batching_) {
    if (pendingAll_ == nullptr) pendingAll_ = std::make_unique<QTextCharFormat>();
    // Later values win: red and then blue for the whole text leaves one format with blue, applied
    // in a single pass.
    pendingAll_->merge(format);
    return;
  }
  ApplyToAll(format);
}

void TextField::ApplyPendingToAll() const {
  if (pendingAll_ == nullptr) return;
  // Moving the format out leaves pendingAll_ null, so a second call does nothing.
  const std::unique_ptr<QTextCharFormat> format = std::move(pendingAll_);
  ApplyToAll(*format);
}

void TextField::ApplyToAll(const QTextCharFormat& format) const {
  // Qt emits textChanged for formatting as well, and FollowWidget would then read and compare the
  // whole text without need.
  QSignalBlocker blocker(edit_);
  QTextCursor cursor(edit_->document());
  cursor.select(QTextCursor::Document);
  cursor.mergeCharFormat(format);
  // Empty lines have no characters to take the style, so their blocks get it; the call after this
  // sets it for text typed next at the view's cursor.
  cursor.mergeBlockCharFormat(format);
  edit_->mergeCurrentCharFormat(format);
}

void TextField::MergeIntoSelection(const QTextCharFormat& format) {
  if (!IsStyled() || selLength_ <= 0) return;
  // Keeps the order in which styles were given. If the field is made red and then a selection
  // blue, red applied only at the end of the batch would cover the blue.
  ApplyPendingToAll();
  QSignalBlocker blocker(edit_);
  QTextCursor cursor(edit_->document());
  cursor.setPosition(Units(selStart_));
  cursor.setPosition(Units(selStart_ + selLength_), QTextCursor::KeepAnchor);
  cursor.mergeCharFormat(format);
}

// One edit block holds the batch: the document lays out what changed when the block ends, not at every
// style.
void TextField::BatchStyles(const std::function<void()>& changes) {
  // A batch inside another joins the outer one, whose end does the layout. A single line has no
  // document to hold back.
  if (edit_ == nullptr || batching_) {
    changes();
    return;
  }
  // The order matters: pending styles go in while the edit block is open, so they share its one
  // layout, and the selection is shown after the block has closed, when the view can scroll by
  // finished lines.
  auto end = [this] {
    ApplyPendingToAll();
    QSignalBlocker blocker(edit_);
    batching_ = false;
    QTextCursor(edit_->document()).endEditBlock();
    if (selectionPending_) ShowSelection();
  };
  // The document counts open edit blocks, not the cursor, so one temporary cursor can open a block
  // that another closes.
  QTextCursor(edit_->document()).beginEditBlock();
  batching_ = true;
  try {
    changes();
  } catch (...) {
    // Without this an exception from the changes would leave the edit block open and batching_
    // set, and the document would go on waiting for its layout.
    end();
    throw;
  }
  end();
}

void TextField::FlushBatch() const {
  if (!batching_) return;
  ApplyPendingToAll();
  QSignalBlocker blocker(edit_);
  QTextCursor cursor(edit_->document());
  // Closing the block makes the document lay out; it is opened again below, and batching_ stays
  // set throughout, so the batch goes on as before. Each call can cost a layout, so reading lines
  // between styles gives up much of what a batch saves.
  cursor.endEditBlock();
  if (selectionPending_) ShowSelection();
  cursor.beginEditBlock();
}

void TextField::SetSelBold(bool value) {
  QTextCharFormat format;
  format.setFontWeight(value ? QFont::Bold : QFont::Normal);
  MergeIntoSelection(format);
}

void TextField::SetSelItalic(bool value) {
  QTextCharFormat format;
  format.setFontItalic(value);
  MergeIntoSelection(format);
}

void TextField::SetSelUnderline(bool value) {
  QTextCharFormat format;
  format.setFontUnderline(value);
  MergeIntoSelection(format);
}

void TextField::SetSelTextFont(const std::string& face) {
  QTextCharFormat format;
  // Only the family names are taken from this font, so the size of 0 and the three style flags
  // have no effect on the selection.
  format.setFontFamilies(text::MakeFont(face, 0, false, false, false).families());
  format.setProperty(kFaceProperty, QString::fromStdString(face));
  MergeIntoSelection(format);
}

void TextField::SetSelTextSize(double size) {
  if (size <= 0) return;
  QTextCharFormat format;
  // Qt's pixel size is a whole number: 12.5 is drawn at 13, while the property below keeps 12.5
  // for SelTextSize to return.
  format.setProperty(QTextFormat::FontPixelSize, static_cast<int>(std::lround(size)));
  format.setProperty(kSizeProperty, size);
  MergeIntoSelection(format);
}

void TextField::SetSelTextColor(Color color) {
  QTextCharFormat format;
  format.setForeground(text::ToQColor(color));
  MergeIntoSelection(format);
}

QTextCharFormat TextField::SelectionFormat() const {
  ApplyPendingToAll();
  QTextCursor cursor(edit_->document());
  // A cursor reports the format of the character before it: stand after the first selected one.
  int first = Units(std::min(selStart_ + 1, length_));
  cursor.setPosition(first);
  return cursor.charFormat();
}

bool TextField::SelBold() const {
  // Weights heavier than bold count as bold too.
  return IsStyled() ? SelectionFormat().fontWeight() >= QFont::Bold : Bold();
}

bool TextField::SelItalic() const {
  return IsStyled() ? SelectionFormat().fontItalic() : Italic();
}

bool TextField::SelUnderline() const {
  return IsStyled() ? SelectionFormat().fontUnderline() : Underline();
}

std::string TextField::SelTextFont() const {
  if (!IsStyled()) return TextFont();
  QTextCharFormat format = SelectionFormat();
  // The name as the program gave it comes first; the font's family list is only used where a
  // format lacks it.
  if (format.hasProperty(kFaceProperty)) return format.property(kFaceProperty).toString().toStdString();
  QStringList families = format.fontFamilies().toStringList();
  return families.isEmpty() ? TextFont() : families.front().toStdString();
}

double TextField::SelTextSize() const {
  if (!IsStyled()) return TextSize();
  QTextCharFormat format = SelectionFormat();
  if (format.hasProperty(kSizeProperty)) return format.property(kSizeProperty).toDouble();
  return format.property(QTextFormat::FontPixelSize).toDouble();
}

Color TextField::SelTextColor() const {
  if (!IsStyled()) return textColor_;
  return text::FromQColor(SelectionFormat().foreground().color());
}

// ---------------------------------------------------------------------------------------------
// Lines and scrolling

void TextField::EnsureLayout() const {
  // Pending styles can change line heights and breaks, so they go in before the width is checked
  // and the lines are laid out.
  FlushBatch();
  static_cast<EditView*>(edit_)->UpdateWrapWidth();
  // Called for its effect: Qt may lay out a long document in steps, and asking for the full size
  // finishes the work, so the last blocks have their lines too.
  edit_->document()->documentLayout()->documentSize();
}

int TextField::LineNumAtCharPos(int position) const {
  if (edit_ == nullptr) return 0;
  EnsureLayout();
  // Positions outside the text count as its start or end.
  int at = Units(std::clamp(position, 0, length_));
  QTextBlock target = edit_->document()->findBlock(at);
  int line = 0;
  for (QTextBlock block = edit_->document()->begin(); block.isValid() && block != target;
       block = block.next()) {
    // Whole blocks before the target add all their lines. After a block wrapped into 2 lines, a
    // position on the second line of the next block gives 2 + 1 = 3.
    line += block.layout()->lineCount();
  }
  if (!target.isValid()) return std::max(line - 1, 0);
  QTextLine inBlock = target.layout()->lineForTextPosition(at - target.position());
  return line + (inBlock.isValid() ? inBlock.lineNumber() : 0);
}

int TextField::ScrollPosition() const {
  if (edit_ == nullptr) return 0;
  EnsureLayout();
  int top = edit_->verticalScrollBar()->value();
  int first = 0;
  VisitLines(*edit_->document(), [&](int index, double, double bottom) {
    first = index;
    return bottom > top;
  });
  return first;
}

void TextField::SetScrollPosition(int line) {
  if (edit_ == nullptr) return;
  EnsureLayout();
  double y = 0;
  VisitLines(*edit_->document(), [&](int index, double top, double) {
    if (index > 0) y = top;  // the first line is shown with the margin above it
    // A line number past the end runs through all lines and leaves y at the top of the last one; 0
    // or less stops at the first with y at 0.
    return index >= line;
  });
  // Rounded up so that ScrollPosition returns the same line: for a top of 24.4 an offset of 24
  // would still show a sliver of the line before. The bar limits the value to its range, so lines
  // near the end may not reach the top.
  edit_->verticalScrollBar()->setValue(static_cast<int>(std::ceil(y)));
}

// ---------------------------------------------------------------------------------------------
// Events

bool TextField::RaiseKeyDown(const std::string& key) {
  // Without a handler no key is refused.
  return keyDown_ ? keyDown_(key) : false;
}

void TextField::RaiseGotFocus() {
  if (gotFocus_) gotFocus_();
}

void TextField::RaiseLostFocus() {
  if (lostFocus_) lostFocus_();
}

void TextField::RaiseSelChange() {
  if (selChange_) selChange_();
}

void TextField::RaiseTextChange() {
  if (textChange_) textChange_();
}

// ---------------------------------------------------------------------------------------------
// TextArea

TextArea::TextArea() : TextField(Kind::MultiPlain) {}

void TextArea::ApplyDesign(const TextAreaDesign& d) {
  ApplyFieldDesign(d);
  if (d.scrollBarVertical) SetScrollBarVertical(*d.scrollBarVertical);
  if (d.scrollBarHorizontal) SetScrollBarHorizontal(*d.scrollBarHorizontal);
  if (d.multiline) SetMultiline(*d.multiline);
  if (d.styled) SetStyled(*d.styled);
}

void TextArea::SetScrollBarVertical(bool value) {
  scrollBarVertical_ = value;
  TextEdit()->setVerticalScrollBarPolicy(value ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // UpdateWrapWidth reads the policy just set: without the bar its width goes to the lines, which
  // have to wrap anew.
  EnsureLayout();
}

void TextArea::SetScrollBarHorizontal(bool value) {
  scrollBarHorizontal_ = value;
  TextEdit()->setHorizontalScrollBarPolicy(value ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  // The mode has to be set before EnsureLayout, since UpdateWrapWidth does nothing under NoWrap.
  // Back in fixed-width mode, that call brings the wrap width up to date with any resize made
  // meanwhile.
  TextEdit()->setLineWrapMode(value ? QTextEdit::NoWrap : QTextEdit::FixedPixelWidth);
  EnsureLayout();
}

}  // namespace platform
