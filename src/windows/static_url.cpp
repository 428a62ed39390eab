#include "windows/static_url.h"

#include "platform/core/color.h"
#include "platform/core/dialogs.h"
#include "windows/error_context.h"

namespace cyclora {
namespace {

constexpr platform::Color kNormal = platform::Color::FromRgb(0x0000FF);
constexpr platform::Color kHovered = platform::Color::FromRgb(0xFF00FF);
constexpr platform::Color kPressed = platform::Color::FromRgb(0xFF0000);

}  // namespace

void StaticURL::Event_MouseUp(int x, int y) {
  WithContext("StaticURL.MouseUp", [&] {
    // Strict on all four sides: the leftmost column and the top row count as outside.
    if (x > 0 && y > 0 && x < Width() && y < Height()) platform::ShowURL(url_.empty() ? Text() : url_);
    SetTextColor(kNormal);
  });
}

bool StaticURL::Event_MouseDown(int, int) {
  return WithContext("StaticURL.MouseDown", [this] {
    SetTextColor(kPressed);
    return true;  // the release of this press comes back here
  });
}

void StaticURL::Event_MouseExit() {
  WithContext("StaticURL.MouseExit", [this] { SetTextColor(kNormal); });
}

void StaticURL::Event_MouseEnter() {
  WithContext("StaticURL.MouseEnter", [this] { SetTextColor(kHovered); });
}

void StaticURL::Event_Open() {
  WithContext("StaticURL.Open", [this] {
    SetTextColor(kNormal);
    SetUnderline(true);
    SetMouseCursor(platform::MouseCursor::FingerPointer);  // shown over the label only
    RaiseOpen();
  });
}

}  // namespace cyclora
