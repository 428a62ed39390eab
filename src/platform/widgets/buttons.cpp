#include "platform/widgets/buttons.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/widgets/window.h"

namespace platform {

ButtonBase::ButtonBase(QAbstractButton* button) {
  AttachWidget(button);
  FontChanged();
}

QAbstractButton& ButtonBase::Button() const {
  return *static_cast<QAbstractButton*>(Widget());
}

void ButtonBase::SetCaption(const std::string& caption) {
  caption_ = caption;
  Button().setText(text::CaptionText(caption));
}

void ButtonBase::FontChanged() {
  Button().setFont(Font());
}

void ButtonBase::RaiseAction() {
  if (action_) action_();
}

// ---------------------------------------------------------------------------------------------
// PushButton

namespace {

QPushButton* NewPushButton() {
  auto* button = new QPushButton();
  button->setAutoDefault(false);
  return button;
}

}  // namespace

PushButton::PushButton() : ButtonBase(NewPushButton()) {
  QObject::connect(&Button(), &QAbstractButton::clicked, &Button(),
                   [this] { Deliver([this] { HandleAction(); }); });
}

void PushButton::ApplyDesign(const PushButtonDesign& d) {
  ApplyButtonDesign(d);
  if (d.isDefault) SetDefault(*d.isDefault);
  if (d.cancel) SetCancel(*d.cancel);
}

void PushButton::SetDefault(bool value) {
  default_ = value;
  static_cast<QPushButton&>(Button()).setDefault(value);
}

void PushButton::Push() {
  // This call does not go through Deliver, so an exception from the handler reaches the caller of
  // Push.
  HandleAction();
}

// ---------------------------------------------------------------------------------------------
// CheckBox

CheckBox::CheckBox() : ButtonBase(new QCheckBox()) {
  auto* box = static_cast<QCheckBox*>(&Button());
  // A click has already changed the box; the layer follows it.
  QObject::connect(box, &QCheckBox::clicked, box, [this, box] {
    int state = box->checkState() == Qt::Checked ? 1 : box->checkState() == Qt::Unchecked ? 0 : 2;
    Deliver([this, state] { SetState(state); });
  });
}

void CheckBox::ApplyDesign(const CheckBoxDesign& d) {
  ApplyButtonDesign(d);
  if (d.value) SetValue(*d.value);
  // State comes after value and so wins: value true with state 2 passes through 1 and ends mixed.
  if (d.state) SetState(*d.state);
}

void CheckBox::SetState(int state) {
  if (state < 0 || state > 2) state = 0;
  auto* box = static_cast<QCheckBox*>(&Button());
  {
    QSignalBlocker blocker(box);
    box->setTristate(state == 2);
    box->setCheckState(state == 1 ? Qt::Checked : state == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
  }
  if (state == state_) return;
  state_ = state;
  HandleAction();
}

// ---------------------------------------------------------------------------------------------
// RadioButton

// Qt's exclusivity is off (every radio button of a window is a Qt sibling); a click always checks.
class RadioButton::View : public QRadioButton {
 public:
  View() { setAutoExclusive(false); }

 protected:
  void nextCheckState() override { setChecked(true); }
};

RadioButton::RadioButton() : ButtonBase(new View()) {
  QObject::connect(&Button(), &QAbstractButton::clicked, &Button(),
                   [this] { Deliver([this] { SetValue(true); }); });
}

void RadioButton::ApplyDesign(const RadioButtonDesign& d) {
  ApplyButtonDesign(d);
  // The parent is given after the design block: the group is the one the block names.
  if (d.value) {
    const Control* group =
        d.control.initialParent.empty() ? nullptr : GetWindow().Find(d.control.initialParent);
    SetValueIn(*d.value, group);
  }
}

void RadioButton::SetValue(bool value) {
  SetValueIn(value, ParentControl());
}

void RadioButton::SetValueIn(bool value, const Control* group) {
  // Taken before Store overwrites value_; a click on a button that is already on raises nothing.
  bool becomesTrue = value && !value_;
  if (value) {
    Window& window = GetWindow();
    for (int i = 0; i < window.ControlCount(); ++i) {
      auto* other = dynamic_cast<RadioButton*>(&window.ControlAt(i));
      // Store raises no Action for the cleared buttons, and the whole group is settled before this
      // button's Action runs.
      if (other != nullptr && other != this && other->ParentControl() == group) other->Store(false);
    }
  }
  Store(value);
  if (becomesTrue) HandleAction();
}

void RadioButton::Store(bool value) {
  value_ = value;
  QSignalBlocker blocker(&Button());
  Button().setChecked(value);
}

}  // namespace platform
