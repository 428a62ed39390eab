#include "platform/widgets/group_box.h"

#include <QGroupBox>

namespace platform {

GroupBox::GroupBox() {
  AttachWidget(new QGroupBox());
  FontChanged();
}

void GroupBox::ApplyDesign(const GroupBoxDesign& d) {
  if (d.caption) SetCaption(*d.caption);
  ApplyFontDesign(d);
}

void GroupBox::SetCaption(const std::string& caption) {
  caption_ = caption;
  static_cast<QGroupBox*>(Widget())->setTitle(text::CaptionText(caption));
}

void GroupBox::FontChanged() {
  Widget()->setFont(Font());
}

}  // namespace platform
