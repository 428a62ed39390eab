#include "platform/widgets/group_box.h"

#include <QGroupBox>

namespace platform {

GroupBox::GroupBox() {
  UseLateWidget();  // a box that starts hidden or outside the content area costs no QGroupBox until seen
}

QWidget* GroupBox::MakeWidget() {
  auto* box = new QGroupBox();
  box->setFont(Font());
  box->setTitle(text::CaptionText(caption_));
  return box;
}

void GroupBox::ApplyDesign(const GroupBoxDesign& d) {
  if (d.caption) SetCaption(*d.caption);
  ApplyFontDesign(d);
}

void GroupBox::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (auto* box = static_cast<QGroupBox*>(Widget())) box->setTitle(text::CaptionText(caption));
}

void GroupBox::FontChanged() {
  if (QWidget* box = Widget()) box->setFont(Font());
}

}  // namespace platform
