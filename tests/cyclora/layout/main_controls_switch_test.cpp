/*
 * Tests Module1::botonesmain, which enables or disables the inputs of the main window, against a
 * fixed list of names. An event filter on the widgets records the order in which they change, and
 * the Enabled flags are compared with a copy taken before the call. The call gets only the wanted
 * state and finds the window itself, so the tests differ in how, or whether, they start the
 * program.
 */
#include "mainwindow/main_controls_switch.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "layout_support.h"

namespace cyclora::testing {
namespace {

// The order counts: the recorded changes must equal this list element by element.
const std::vector<std::string> kMainInputControls = {
    "calcular", "PushButton2",   "PushButton3",   "PushButton4", "rbevitar", "rbconcebir", "rbnino",
    "rbnina",   "UpDownArrows2", "UpDownArrows3", "durciclo",    "luteo",    "fechamens1"};

// Records, in order, the controls whose widgets are enabled or disabled (a control drawn by a layer
// has none: its flag alone tells).
class EnabledChanges : public QObject {
 public:
  // Made after start-up, so the changes that start-up itself causes stay out of the record.
  explicit EnabledChanges(const MainWindow& window) {
    for (int i = 0; i < window.ControlCount(); ++i) {
      const platform::Control& control = window.ControlAt(i);
      if (control.Widget() == nullptr) continue;
      names_[control.Widget()] = control.Name();
      control.Widget()->installEventFilter(this);
    }
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto it = names_.find(watched);
    if (event->type() == QEvent::EnabledChange && it != names_.end()) changed.push_back(it->second);
    // False lets the event go on to the widget; true would swallow it.
    return false;
  }
  std::vector<std::string> changed;

 private:
  std::map<QObject*, std::string> names_;
};

TEST(MainControlsSwitch, SwitchesTheThirteenInputsInOrderAndNothingElse) {
  TestRuntime run;
  MainWindow& window = StartProgramFree(run);
  EnabledChanges changes(window);
  std::vector<bool> before;
  for (int i = 0; i < window.ControlCount(); ++i) before.push_back(window.ControlAt(i).Enabled());
  Module1::botonesmain(false);
  EXPECT_EQ(changes.changed, kMainInputControls);
  for (int i = 0; i < window.ControlCount(); ++i) {
    const platform::Control& control = window.ControlAt(i);
    const bool input = std::find(kMainInputControls.begin(), kMainInputControls.end(), control.Name()) !=
                       kMainInputControls.end();
    // A control that was already disabled must stay so, which a plain !input would not allow for.
    EXPECT_EQ(control.Enabled(), before[static_cast<std::size_t>(i)] && !input) << control.Name();
  }
  for (const std::string& name : kMainInputControls) EXPECT_FALSE(Named(window, name).Enabled()) << name;
  for (const char* free :
       {"Canvas3", "mesanterior", "mesproximo", "StaticText51", "PushButton5", "CheckBox1"}) {
    EXPECT_TRUE(Named(window, free).Enabled()) << free;
  }
  EXPECT_TRUE(Named(window, "std", 10).Enabled());
}

TEST(MainControlsSwitch, KeepsNoCount) {
  TestRuntime run;
  MainWindow& window = StartProgram(run);
  Module1::botonesmain(false);
  Module1::botonesmain(false);
  // One true undoes two calls with false; a nesting count would leave the inputs disabled here.
  Module1::botonesmain(true);
  for (const std::string& name : kMainInputControls) EXPECT_TRUE(Named(window, name).Enabled()) << name;
}

TEST(MainControlsSwitch, DoesNothingWithoutAMainWindow) {
  TestRuntime run;
  Module1::botonesmain(false);
  EXPECT_EQ(MainWindow::IfExists(), nullptr) << "it makes no window";
}

}  // namespace
}  // namespace cyclora::testing
