#include "platform/widgets/group_box.h"

#include <QGroupBox>

namespace platform {

GroupBox::GroupBox() {
  UseLazyWidget();  // the mini calendar's frame waits until it is first shown
}

void GroupBox::MakeWidget() {
  auto* box = new QGroupBox();
  AttachWidget(box);
  box->setFont(Font());
  box->setTitle(text::CaptionText(caption_));
}

void GroupBox::ApplyDesign(const GroupBoxDesign& d) {
  if (d.caption) SetCaption(*d.caption);
  ApplyFontDesign(d);
}

void GroupBox::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (auto* box = static_cast<QGroupBox*>(View())) box->setTitle(text::CaptionText(caption));
}

void GroupBox::FontChanged() {
  if (QWidget* box = View()) box->setFont(Font());
}

}  // namespace platform
