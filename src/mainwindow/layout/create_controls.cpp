#include <algorithm>

#include "mainwindow/layout/design_rows.h"
#include "mainwindow/layout/main_window.h"

namespace cyclora {

void MainWindow::CreateControls() {
  _CreateControls0();
  _CreateControls1();
  _CreateControls2();
  _CreateControls3();
  _CreateControls4();
  _CreateControls5();
}

// Places 63 to 65 hold no control.
void MainWindow::_CreateControls0() {
  layout::MakePlaces(*this, 1, 50);
}

void MainWindow::_CreateControls1() {
  layout::MakePlaces(*this, 51, 100);
}

void MainWindow::_CreateControls2() {
  layout::MakePlaces(*this, 101, 150);
}

void MainWindow::_CreateControls3() {
  layout::MakePlaces(*this, 151, 200);
}

void MainWindow::_CreateControls4() {
  layout::MakePlaces(*this, 201, 250);
}

void MainWindow::_CreateControls5() {
  layout::MakePlaces(*this, 251, 282);
}

namespace layout {

const std::vector<Place>& MainWindowDesign() {
  // Constant data, built once; the texts and pictures it names are looked up when a control is made.
  static const std::vector<Place> design = [] {
    std::vector<Place> all;
    for (std::vector<Place> (*table)() :
         {InputPanelAndLegend, ModelControlsAndButtonRow, MonthGrid, NavigationPanelsAndMiniCalendar}) {
      std::vector<Place> rows = table();
      all.insert(all.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    }
    std::stable_sort(all.begin(), all.end(),
                     [](const Place& a, const Place& b) { return a.place < b.place; });
    return all;
  }();
  return design;
}

void MakePlaces(MainWindow& window, int first, int last) {
  for (const Place& place : MainWindowDesign()) {
    if (place.place < first || place.place > last) continue;
    std::visit([&window](const auto& row) { Make(window, row); }, place.row);
  }
}

}  // namespace layout
}  // namespace cyclora
