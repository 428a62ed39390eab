#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/widgets/text_field.h"

namespace cyclora {

// A read-only styled field that shows a page written in a small subset of HTML. Render turns the page
// into plain text plus range records (bold, italic, header, font, colour, size, link, anchor) and applies
// them as styles. Moving the insertion point into a link raises LinkClicked with its target, or scrolls
// to the anchor for a target "#name". Texts are searched ignoring case; offsets count characters.
class HTMLField : public platform::TextField {
 public:
  HTMLField() : TextField(Lines::MultiStyled) {}

  void Event_Open();
  void Event_SelChange();
  // Gives the whole text the field's own font, size and colour, neither bold nor italic, and empties
  // the records; the text stays, wholly selected.
  void ClearAll();
  // Replaces the text by the rendered page and leaves the field visible, scrolled to the top, with the
  // insertion point at the start, also when an exception (which goes on to the caller) stops it.
  void Render(const std::string& page);

  // (Me&, title): once per Render, with the page's title or "".
  template <class F>
  void OnGotTitle(F handler) {
    gotTitle_ = Bind<F, const std::string&>(std::move(handler));
  }
  // (Me&, href): the target of a link the insertion point moved into, never while Render runs.
  template <class F>
  void OnLinkClicked(F handler) {
    linkClicked_ = Bind<F, const std::string&>(std::move(handler));
  }

 protected:
  // Range records: fields joined by tabs, "start<TAB>end[<TAB>value]"; anchors "position<TAB>name".
  std::vector<std::string> bolds;
  std::vector<std::string> italics;
  std::vector<std::string> headers;
  std::vector<std::string> fonts;
  std::vector<std::string> colors;
  std::vector<std::string> sizes;
  std::vector<std::string> links;
  platform::Color linkColor{};
  std::vector<std::string> anchors;
  bool nowRendering = false;

  void HandleOpen() override { Event_Open(); }
  void HandleSelChange() override { Event_SelChange(); }
  virtual void HandleGotTitle(const std::string& title) { RaiseGotTitle(title); }
  virtual void HandleLinkClicked(const std::string& href) { RaiseLinkClicked(href); }
  void RaiseGotTitle(const std::string& title);
  void RaiseLinkClicked(const std::string& href);

  platform::Color ColorFromHex(const std::string& s) const;
  int GetSizeFromParam(const std::string& s) const;
  static std::string RemoveExcessSpace(std::string text);
  void GetTitle(const std::string& text);
  void DoStyles();
  static std::string ReplaceEntities(std::string text);

 private:
  struct Tag;
  class LoopText;
  void RenderSteps(std::string text);
  void FinishRendering();
  // One pass of the tag loop; false when the text holds no complete tag any more.
  bool TagPass(LoopText& text, bool& bodySeen);
  void Record(const Tag& tag, int start, int end, bool& bodySeen);
  void StyleRange(const std::string& record, int length, const std::function<void()>& style);
  void ScrollToAnchor(const std::string& href);

  std::function<void(const std::string&)> gotTitle_, linkClicked_;
};

}  // namespace cyclora
