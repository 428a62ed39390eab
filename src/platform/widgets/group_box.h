#pragma once

#include <optional>
#include <string>

#include "platform/widgets/control.h"
#include "platform/widgets/text_support.h"

namespace platform {

struct GroupBoxDesign {
  ControlDesign control;
  std::optional<std::string> caption, textFont;
  std::optional<double> textSize;
  std::optional<bool> bold, italic, underline;
};

// A frame with a caption; an empty caption draws none, '&' is shown as written. The controls inside it
// are its design children, not Qt's.
class GroupBox : public Control, public FontProperties {
 public:
  GroupBox();
  void ApplyDesign(const GroupBoxDesign& design);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

 protected:
  void FontChanged() override;
  QWidget* MakeWidget() override;

 private:
  std::string caption_;
};

}  // namespace platform
