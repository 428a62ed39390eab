#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/widgets/control.h"
#include "platform/widgets/text_support.h"

class QLineEdit;
class QTextEdit;
class QTextCharFormat;
class QKeyEvent;

namespace platform {

struct TextFieldDesign {
  ControlDesign control;
  std::optional<std::string> text, textFont;
  std::optional<double> textSize;
  std::optional<Color> textColor, backColor;
  std::optional<bool> bold, italic, underline;
  std::optional<int> alignment;  // 0 default, 1 left, 2 centre, 3 right
  std::optional<int> limitText;  // 0 no limit
  std::optional<bool> border, useFocusRing, readOnly, password, acceptTabs;
};

// An editable text. The kind is fixed when it is made: a single line, or many lines of styled text whose
// selection takes styles. Texts use CR line breaks; offsets count characters from 0. Events that the
// program causes (setting Text, SelStart, SelLength) are raised at once; the user's come through Qt.
class TextField : public Control, public FontProperties {
 public:
  enum class Lines { Single, MultiStyled };
  explicit TextField(Lines lines = Lines::Single);
  ~TextField() override;
  void ApplyDesign(const TextFieldDesign& design) { ApplyFieldDesign(design); }

  bool IsMultiline() const { return kind_ != Kind::Single; }
  bool IsStyled() const { return kind_ == Kind::MultiStyled; }

  // Setting the text gives it the field's own font, size and colour, neither bold nor italic, and puts
  // the insertion point at the end (one line) or the start (many lines).
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  Color TextColor() const { return textColor_; }
  void SetTextColor(Color color);
  Color BackColor() const { return backColor_; }
  void SetBackColor(Color color);
  int Alignment() const { return alignment_; }
  void SetAlignment(int alignment);
  bool Border() const { return border_; }
  void SetBorder(bool border);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  bool Password() const { return password_; }
  void SetPassword(bool password);
  void SetLimitText(int limit);  // 0: no limit
  bool AcceptTabs() const { return acceptTabs_; }
  void SetAcceptTabs(bool accept);
  // Stored only.
  bool UseFocusRing() const { return useFocusRing_; }
  void SetUseFocusRing(bool value) { useFocusRing_ = value; }

  // The selection, clamped to the text. Setting SelStart empties the selection.
  int SelStart() const { return selStart_; }
  void SetSelStart(int start);
  int SelLength() const { return selLength_; }
  void SetSelLength(int length);
  std::string SelText() const;
  void SetSelText(const std::string& text);  // replaces the selection; the insertion point follows it

  // Styles of the selection of a styled field (nothing for an empty selection or another kind). Read,
  // they are those of the selection's first character (the field's own for other kinds).
  void SetSelBold(bool value);
  void SetSelItalic(bool value);
  void SetSelUnderline(bool value);
  void SetSelTextFont(const std::string& face);
  void SetSelTextSize(double size);  // sizes of 0 or less change nothing
  void SetSelTextColor(Color color);
  bool SelBold() const;
  bool SelItalic() const;
  bool SelUnderline() const;
  std::string SelTextFont() const;
  double SelTextSize() const;
  Color SelTextColor() const;

  // Lines are the displayed (wrapped) lines from 0; the scroll position is the first line shown.
  int ScrollPosition() const;
  void SetScrollPosition(int line);
  int LineNumAtCharPos(int position) const;

  // bool(Me&, key): every key first, as text (CR for Return); True refuses the key.
  template <class F>
  void OnKeyDown(F handler) {
    keyDown_ = Bind<F, const std::string&>(std::move(handler));
  }
  template <class F>
  void OnGotFocus(F handler) {
    gotFocus_ = Bind<F>(std::move(handler));
  }
  template <class F>
  void OnLostFocus(F handler) {
    lostFocus_ = Bind<F>(std::move(handler));
  }
  // After every change of SelStart or SelLength, once.
  template <class F>
  void OnSelChange(F handler) {
    selChange_ = Bind<F>(std::move(handler));
  }
  template <class F>
  void OnTextChange(F handler) {
    textChange_ = Bind<F>(std::move(handler));
  }

 protected:
  enum class Kind { Single, MultiStyled, MultiPlain };
  explicit TextField(Kind kind);

  virtual bool HandleKeyDown(const std::string& key) { return RaiseKeyDown(key); }
  virtual void HandleGotFocus() { RaiseGotFocus(); }
  virtual void HandleLostFocus() { RaiseLostFocus(); }
  virtual void HandleSelChange() { RaiseSelChange(); }
  virtual void HandleTextChange() { RaiseTextChange(); }
  bool RaiseKeyDown(const std::string& key);
  void RaiseGotFocus();
  void RaiseLostFocus();
  void RaiseSelChange();
  void RaiseTextChange();

  bool TakesFocus() const override { return true; }
  void FontChanged() override;
  QTextEdit* TextEdit() const { return edit_; }
  // Lays the lines out at the width the field shows them (also while it is hidden).
  void EnsureLayout() const;
  // Runs `changes` (selections and styles of the selection, many of them) with the text laid out once,
  // after the last. Selections, styles and lines read in between are as without the batch; the view
  // scrolls to the selection only when the scroll position or a line is asked for, and at the end.
  void BatchStyles(const std::function<void()>& changes);

  template <class D>
  void ApplyFieldDesign(const D& d) {
    ApplyFontDesign(d);
    if (d.textColor) SetTextColor(*d.textColor);
    if (d.backColor) SetBackColor(*d.backColor);
    if (d.alignment) SetAlignment(*d.alignment);
    if (d.limitText) SetLimitText(*d.limitText);
    if (d.border) SetBorder(*d.border);
    if (d.useFocusRing) SetUseFocusRing(*d.useFocusRing);
    if (d.readOnly) SetReadOnly(*d.readOnly);
    if (d.acceptTabs) SetAcceptTabs(*d.acceptTabs);
    if constexpr (requires { d.password; }) {
      if (d.password) SetPassword(*d.password);
    }
    if (d.text) SetText(*d.text);
  }

 private:
  class LineView;
  class EditView;
  friend class LineView;
  friend class EditView;

  // Runs a change made by the program with Qt's signals held back, then raises TextChange and
  // SelChange at once when the text or the selection differ afterwards.
  void ProgramChange(const std::function<void()>& change, bool textMayChange = true);
  void FollowWidget();  // the user changed the text or the selection
  void PushText();
  void PushSelection();
  void ShowSelection() const;  // the view takes the selection now
  void PushAlignment();
  void PushPalette();
  void MergeIntoSelection(const QTextCharFormat& format);
  void MergeIntoAll(const QTextCharFormat& format);
  void ApplyPendingToAll() const;
  void ApplyToAll(const QTextCharFormat& format) const;
  void StoreText(std::string text);
  // The offset in the shown text, in UTF-16 units, of a character offset.
  int Units(int characters) const;
  // Lays out what the open batch changed so far.
  void FlushBatch() const;
  QTextCharFormat BaseFormat() const;
  QTextCharFormat SelectionFormat() const;
  bool KeyRefused(const QKeyEvent& event);

  Kind kind_;
  QLineEdit* line_ = nullptr;
  QTextEdit* edit_ = nullptr;
  std::string text_;
  int length_ = 0;  // of text_, in characters
  // The shown text's size in UTF-16 units and in characters, and the characters that take two units.
  int units_ = 0, shownCharacters_ = 0;
  std::vector<int> wide_;
  bool batching_ = false;
  mutable bool selectionPending_ = false;  // a selection made in a batch that the view has not taken
  // The styles given to the whole text in a batch, merged into one, until something reads or styles a
  // part of the text.
  mutable std::unique_ptr<QTextCharFormat> pendingAll_;
  int selStart_ = 0, selLength_ = 0;
  Color textColor_{};
  Color backColor_ = Color::FromRgb(0xFFFFFF);
  int alignment_ = 0;
  bool border_ = true, readOnly_ = false, password_ = false, acceptTabs_ = false, useFocusRing_ = true;

  std::function<bool(const std::string&)> keyDown_;
  std::function<void()> gotFocus_, lostFocus_, selChange_, textChange_;
};

struct TextAreaDesign {
  ControlDesign control;
  std::optional<std::string> text, textFont;
  std::optional<double> textSize;
  std::optional<Color> textColor, backColor;
  std::optional<bool> bold, italic, underline;
  std::optional<int> alignment;  // 0 default, 1 left, 2 centre, 3 right
  std::optional<int> limitText;
  std::optional<bool> border, useFocusRing, readOnly, acceptTabs;
  std::optional<bool> scrollBarVertical, scrollBarHorizontal;
  std::optional<bool> multiline, styled;  // stored: a text area is plain text on many lines
};

// Plain text on many lines, with CR line breaks.
class TextArea : public TextField {
 public:
  TextArea();
  void ApplyDesign(const TextAreaDesign& design);

  bool ScrollBarVertical() const { return scrollBarVertical_; }
  void SetScrollBarVertical(bool value);
  // With a horizontal scroll bar lines do not wrap.
  bool ScrollBarHorizontal() const { return scrollBarHorizontal_; }
  void SetScrollBarHorizontal(bool value);
  bool Multiline() const { return multiline_; }
  void SetMultiline(bool value) { multiline_ = value; }
  bool Styled() const { return styled_; }
  void SetStyled(bool value) { styled_ = value; }

 private:
  bool scrollBarVertical_ = true, scrollBarHorizontal_ = false;
  bool multiline_ = true, styled_ = false;
};

}  // namespace platform
