#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/widgets/control.h"
#include "platform/widgets/text_support.h"

class QAbstractButton;

namespace platform {

struct PushButtonDesign {
  ControlDesign control;
  std::optional<std::string> caption, textFont;
  std::optional<double> textSize;
  std::optional<bool> bold, italic, underline;
  std::optional<bool> isDefault, cancel;  // Default, Cancel
};

struct CheckBoxDesign {
  ControlDesign control;
  std::optional<std::string> caption, textFont;
  std::optional<double> textSize;
  std::optional<bool> bold, italic, underline;
  std::optional<bool> value;
  std::optional<int> state;  // 0 off, 1 on, 2 mixed
};

struct RadioButtonDesign {
  ControlDesign control;
  std::optional<std::string> caption, textFont;
  std::optional<double> textSize;
  std::optional<bool> bold, italic, underline;
  std::optional<bool> value;
};

// The caption and font that every button class shows ('&' is shown as written), and its Action event,
// whose class says when it is raised.
class ButtonBase : public Control, public FontProperties {
 public:
  ~ButtonBase() override { DisconnectFromWidget(Widget()); }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  template <class F>
  void OnAction(F handler) {
    action_ = Bind<F>(std::move(handler));
  }

 protected:
  // Takes the button's widget, made without a parent, as its view.
  explicit ButtonBase(QAbstractButton* button);
  void FontChanged() override;
  template <class D>
  void ApplyButtonDesign(const D& d) {
    if (d.caption) SetCaption(*d.caption);
    ApplyFontDesign(d);
  }
  // Its widget, which every button has from its making.
  QAbstractButton& Button() const;

  virtual void HandleAction() { RaiseAction(); }
  void RaiseAction();

 private:
  std::string caption_;
  std::function<void()> action_;
};

// Push() raises Action as a click does, also while the button is disabled. Of the default buttons that
// are shown and enabled, the one made last answers the Return key of its window.
class PushButton : public ButtonBase {
 public:
  PushButton();
  void ApplyDesign(const PushButtonDesign& design);

  bool Default() const { return default_; }
  void SetDefault(bool value);
  bool Cancel() const { return cancel_; }  // stored
  void SetCancel(bool value) { cancel_ = value; }

  void Push();

 protected:
  bool AnswersReturn() const override { return default_; }
  void AnswerReturn() override { Push(); }

 private:
  bool default_ = false, cancel_ = false;
};

// Action is raised whenever the value changes, by a click or by SetValue; setting the value it already
// has raises nothing.
class CheckBox : public ButtonBase {
 public:
  CheckBox();
  void ApplyDesign(const CheckBoxDesign& design);

  bool Value() const { return state_ == 1; }
  void SetValue(bool value) { SetState(value ? 1 : 0); }
  int State() const { return state_; }
  void SetState(int state);

 private:
  int state_ = 0;
};

// The radio buttons with one design parent form a group. True clears the others of the group; False
// clears only this one, so a group may have none on. A click always sets True. Action is raised when
// the button becomes True.
class RadioButton : public ButtonBase {
 public:
  RadioButton();
  void ApplyDesign(const RadioButtonDesign& design);

  bool Value() const { return value_; }
  void SetValue(bool value);

 private:
  class View;
  void SetValueIn(bool value, const Control* group);
  void Store(bool value);

  bool value_ = false;
};

}  // namespace platform
