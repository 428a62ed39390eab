#include <algorithm>

#include "mainwindow/layout/design_rows.h"
#include "mainwindow/layout/main_window.h"

namespace cyclora {

void MainWindow::CreateControls() {
  for (const layout::Place& place : layout::MainWindowDesign()) layout::Make(*this, place.row);
}

namespace layout {

// Places 63 to 65 hold no control.
const std::vector<Place>& MainWindowDesign() {
  // Constant data, built once; the texts and pictures it names are looked up when a control is made.
  static const std::vector<Place> design = [] {
    std::vector<Place> all;
    for (std::vector<Place> (*table)() :
         {InputPanelAndLegend, ModelControlsAndButtonRow, MonthGrid, NavigationPanelsAndMiniCalendar}) {
      std::vector<Place> rows = table();
      all.insert(all.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    }
    // The tables were appended one after another, so this sort is what orders places across them;
    // rows with equal places keep their table order.
    std::stable_sort(all.begin(), all.end(),
                     [](const Place& a, const Place& b) { return a.place < b.place; });
    return all;
  }();
  return design;
}

}  // namespace layout
}  // namespace cyclora
