#pragma once

#include <optional>
#include <string>

#include "platform/core/color.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/text_field.h"

// A single-line text field with a frame of rounded ends, drawn from pictures instead of the platform's
// border: the borderless field lies in front of its frame, which paints a left cap, a middle piece
// stretched to the field's width and a right cap, each shaped by its mask. Each keeps a link to its
// partner; both belong to the window and live as long as it does.
namespace cyclora {

class RoundedEditFieldCanvas;

// The design block of the field: a text field's, and its two own properties.
struct RoundedEditFieldFieldDesign {
  platform::ControlDesign control;
  std::optional<std::string> text, textFont;
  std::optional<double> textSize;
  std::optional<platform::Color> textColor, backColor;
  std::optional<bool> bold, italic, underline;
  std::optional<int> alignment;
  std::optional<int> limitText;
  std::optional<bool> border, useFocusRing, readOnly, password, acceptTabs;
  std::optional<bool> useRoundedFocusRing, hasFocus;
};

class RoundedEditFieldField : public platform::TextField {
 public:
  void ApplyDesign(const RoundedEditFieldFieldDesign& design);

  // The field's frame; null until SetCanvas. Used only to redraw the frame on focus changes.
  RoundedEditFieldCanvas* MyCanvas() const { return myCanvas_; }
  void SetCanvas(RoundedEditFieldCanvas& canvas) { myCanvas_ = &canvas; }

  // True makes focus changes redraw the frame.
  bool UseRoundedFocusRing() const { return useRoundedFocusRing_; }
  void SetUseRoundedFocusRing(bool value) { useRoundedFocusRing_ = value; }
  // True from the field's GotFocus to its LostFocus.
  bool HasFocus() const { return hasFocus_; }
  void SetHasFocus(bool value) { hasFocus_ = value; }

  // Redraws the frame when UseRoundedFocusRing is on and a frame is known; else nothing.
  void DrawFocus();
  // A new picture holding the outline of the whole frame for this field's width, two pixels taller than
  // the frame, built from the three masks (a missing one is left out). Nothing shows it yet.
  void DrawFocusInPicture(platform::PicturePtr& p) const;

 protected:
  void EraseFocus() { DrawFocus(); }
  void HandleGotFocus() override;
  void HandleLostFocus() override;

 private:
  RoundedEditFieldCanvas* myCanvas_ = nullptr;
  bool useRoundedFocusRing_ = false, hasFocus_ = false;
};

// The frame. It answers its own mouse events, doing nothing, so a click on it goes nowhere.
class RoundedEditFieldCanvas : public platform::Canvas {
 public:
  // The frame's field; null until SetEditField, and again after KillEditfield.
  RoundedEditFieldField* MyEditfield() const { return myEditfield_; }
  // Pairs the frame with the field and lays the field out inside it, from the frame's geometry now:
  // 10 pixels in from each end, 2 down, 17 high, on white; the frame becomes 20 high and the field takes
  // its locks. Nothing applies the layout again later.
  void SetEditField(RoundedEditFieldField& field);
  // Forgets the field; the field stays where it is.
  void KillEditfield() { myEditfield_ = nullptr; }

  // Draws the frame on the canvas's own surface: masks applied to the pieces anew, then the left cap,
  // the right cap and the middle stretched between them, measured from the paired field's width or,
  // with none, from the frame's own. A missing piece or mask is left out: drawing never fails.
  void DrawTheField();

 protected:
  bool HandleMouseDown(int, int) override { return false; }
  void HandleMouseUp(int, int) override {}
  void HandleMouseDrag(int, int) override {}
  void HandleMouseMove(int, int) override {}
  void HandleMouseEnter() override {}
  void HandleMouseExit() override {}
  void HandlePaint(platform::Graphics& g) override;

 private:
  RoundedEditFieldField* myEditfield_ = nullptr;
};

}  // namespace cyclora
