#pragma once

#include <string>

#include "platform/widgets/buttons.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/shapes.h"
#include "platform/widgets/static_text.h"
#include "platform/widgets/text_field.h"
#include "platform/widgets/up_down_arrows.h"
#include "platform/widgets/window.h"
#include "shell/menu_item_accessors.h"

namespace cyclora {

class RoundedEditFieldCanvas;
class RoundedEditFieldField;

// The application's one working window. It exists once, from start-up until the program quits; its
// controls live in its registry and are found there by name (and index).
class MainWindow : public platform::Window, public MenuItemAccessors<MainWindow> {
 public:
  // The main window, made at the first use; while it is being built this returns the same window.
  static MainWindow& main_();
  // The main window, or null; never makes one (for code that may run while the program quits).
  static MainWindow* IfExists();

  // The classes of the window's control arrays. The window makes a member (New), then runs one of its
  // constructors: Constructor(index) for a member of the design, which only sets Index;
  // Constructor() for one more member at run time, a copy of the array's first member in creation order
  // (its settings, design and handlers) that becomes the array's next member.
  template <class Base, class Self>
  class ArrayMember : public Base {
   public:
    void Constructor(int index) { this->SetIndex(index); }
    void Constructor();
  };
  class Cansex : public ArrayMember<platform::Canvas, Cansex> {};
  class ovalo : public ArrayMember<platform::Oval, ovalo> {};
  class bg : public ArrayMember<platform::Rectangle, bg> {};
  class recfondofecha : public ArrayMember<platform::RoundRectangle, recfondofecha> {};
  // The day numbers' array "std": a class named std would hide the standard library inside this class.
  class std_ : public ArrayMember<platform::StaticText, std_> {};
  class diasem : public ArrayMember<platform::StaticText, diasem> {};
  class texto : public ArrayMember<platform::StaticText, texto> {};

  // The mini calendar is open.
  bool micalvis = false;

  void Event_Open();
  void Event_Close();

  bool FileQuit_Action();
  bool ckupdt_Action();

  // Paints the month grid from the day table.
  void coloron();
  // Fills the day table from the inputs; false when the lengths give no ovulation day inside the cycle,
  // and the table then holds no plan.
  bool ciclo();
  // Fills the mini calendar for its shown month.
  void showmical();
  // Lays out the mini calendar and makes its day cells.
  void micalinit();
  // Opens the mini calendar.
  void muestramical();
  // Makes the date field and the selected date agree: a typed real date is selected, any other text
  // gives way to the selected date's text.
  void TakeTypedDate();

  // The controls' event handlers; each takes the control that raised the event first.
  // Input panel.
  bool Canvas3_MouseDown(platform::Canvas& me, int X, int Y);
  void UpDownArrows2_Up(platform::UpDownArrows& me);
  void UpDownArrows2_Down(platform::UpDownArrows& me);
  void UpDownArrows3_Up(platform::UpDownArrows& me);
  void UpDownArrows3_Down(platform::UpDownArrows& me);
  void rcanvas_Open(RoundedEditFieldCanvas& me);
  bool fechamens1_MouseDown(platform::TextField& me, int X, int Y);
  void fechamens1_LostFocus(platform::TextField& me);
  void rcanvas1_Open(RoundedEditFieldCanvas& me);
  bool durciclo_KeyDown(RoundedEditFieldField& me, const std::string& Key);
  void rcanvas2_Open(RoundedEditFieldCanvas& me);
  bool luteo_KeyDown(RoundedEditFieldField& me, const std::string& Key);
  // Button row.
  void calcular_Action(platform::PushButton& me);
  void PushButton2_Action(platform::PushButton& me);
  void PushButton3_Action(platform::PushButton& me);
  void PushButton4_Action(platform::PushButton& me);
  // Month grid and its navigation.
  bool std_MouseDown(std_& me, int X, int Y);
  void mesanterior_MouseEnter(platform::Canvas& me);
  void mesanterior_MouseExit(platform::Canvas& me);
  bool mesanterior_MouseDown(platform::Canvas& me, int X, int Y);
  void mesproximo_MouseEnter(platform::Canvas& me);
  void mesproximo_MouseExit(platform::Canvas& me);
  bool mesproximo_MouseDown(platform::Canvas& me, int X, int Y);
  void StaticText51_MouseEnter(platform::Canvas& me);
  void StaticText51_MouseExit(platform::Canvas& me);
  bool StaticText51_MouseDown(platform::Canvas& me, int X, int Y);
  // Quick-start and disclaimer panels.
  void PushButton6_Action(platform::PushButton& me);
  void CheckBox1_Action(platform::CheckBox& me);
  void PushButton5_Action(platform::PushButton& me);
  // Mini calendar.
  bool micalclose_MouseDown(platform::Canvas& me, int X, int Y);
  void micalclose_MouseEnter(platform::Canvas& me);
  void micalclose_MouseExit(platform::Canvas& me);
  bool texto_MouseDown(texto& me, int X, int Y);
  void texto_MouseEnter(texto& me);
  void texto_MouseExit(texto& me);
  void micalmesant_MouseEnter(platform::Canvas& me);
  void micalmesant_MouseExit(platform::Canvas& me);
  bool micalmesant_MouseDown(platform::Canvas& me, int X, int Y);
  void micalmesprox_MouseEnter(platform::Canvas& me);
  void micalmesprox_MouseExit(platform::Canvas& me);
  bool micalmesprox_MouseDown(platform::Canvas& me, int X, int Y);

 protected:
  void Layout() override;
  void CreateControls() override;
  void AddMenuHandlers() override;
  void HandleOpen() override { Event_Open(); }
  void HandleClose() override { Event_Close(); }
};

}  // namespace cyclora
