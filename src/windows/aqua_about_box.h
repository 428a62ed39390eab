#pragma once

#include "platform/widgets/canvas.h"
#include "platform/widgets/static_text.h"
#include "platform/widgets/text_field.h"
#include "platform/widgets/window.h"
#include "windows/static_url.h"

namespace cyclora {

// The floating window that presents the product: icon, name, version, description, credits, the
// maker's notice and the home page. At most one exists. When it opens, every row without content is
// taken out and the rows below move up, the window shrinking by as much; the logo row always goes.
// Closing it enables the main window's controls again, however it was opened.
class AquaAboutBox : public platform::Window {
 public:
  // The about box, made (and shown, by its design) when there is none.
  static AquaAboutBox& AquaAboutBox_();
  // The about box, or null; never makes one.
  static AquaAboutBox* IfExists();

  platform::Canvas& icon() const;
  platform::StaticText& name() const;
  platform::StaticText& version() const;
  platform::StaticText& description() const;
  platform::TextArea& credits() const;
  platform::Canvas& quorbitlogo() const;
  platform::StaticText& copyright() const;
  StaticURL& homePage() const;

  void Layout() override;
  void CreateControls() override;
  void name_Open(platform::StaticText& me);
  void version_Open(platform::StaticText& me);
  void description_Open(platform::StaticText& me);
  void credits_Open(platform::TextArea& me);
  void quorbitlogo_Open(platform::Canvas& me);
  void copyright_Open(platform::StaticText& me);
  void homePage_Open(StaticURL& me);
  void AddMenuHandlers() override;
  void Event_EnableMenuItems();
  void Event_Open();
  void Event_Close();
  bool FileClose_Action();
  // Takes a visible row out: it is hidden, it and every control made after it move up by the distance
  // to the next control (to the bottom edge for the last one), and the window shrinks by as much.
  void hideControl(platform::Control& c);

 protected:
  void HandleOpen() override { Event_Open(); }
  void HandleClose() override { Event_Close(); }
  void HandleEnableMenuItems() override { Event_EnableMenuItems(); }
};

}  // namespace cyclora
