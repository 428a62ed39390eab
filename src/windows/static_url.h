#pragma once

#include <string>

#include "platform/widgets/static_text.h"

namespace cyclora {

// A label that acts as a web link: blue and underlined, magenta while the pointer is over it, red
// while pressed; a release over it hands its address to the browser. Its own Open event comes after
// it has styled itself, so that the window holding it gives it its text and address there.
class StaticURL : public platform::StaticText {
 public:
  // What a click opens; when empty, the label's text.
  const std::string& URL() const { return url_; }
  void SetURL(const std::string& url) { url_ = url; }

  void Event_MouseUp(int x, int y);
  bool Event_MouseDown(int x, int y);
  void Event_MouseExit();
  void Event_MouseEnter();
  void Event_Open();

 protected:
  void HandleOpen() override { Event_Open(); }
  bool HandleMouseDown(int x, int y) override { return Event_MouseDown(x, y); }
  void HandleMouseUp(int x, int y) override { Event_MouseUp(x, y); }
  void HandleMouseEnter() override { Event_MouseEnter(); }
  void HandleMouseExit() override { Event_MouseExit(); }

 private:
  std::string url_;
};

}  // namespace cyclora
