/*
 * Drives popup menus and list boxes through code and through simulated user choices, and compares
 * what the control reports with what its Qt widget holds. The popup's selection test runs a table
 * of steps on one shared popup, so the order of its rows matters. The other tests cover how an
 * initial value is split into rows and cells, and which indices raise an exception.
 */
#include "platform/widgets/lists.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTreeWidget>
#include <functional>
#include <string>
#include <vector>

#include "controls_support.h"
#include "platform/core/exceptions.h"

namespace platform {
namespace {

using tests::ControlsRun;

// A popup with a counter of its change events. r must stay declared before popup, because members
// are initialised in that order and popup is placed through r. The handler keeps this, so a Popup
// must stay where it was built.
struct Popup {
  ControlsRun r;
  PopupMenu& popup = r.Place<PopupMenu>("durmens", PopupMenuDesign{.control = {.width = 50, .height = 20}});
  int changes = 0;
  Popup() {
    popup.OnChange([this](PopupMenu&) { ++changes; });
  }
  // Asks the combo box itself, so that a control and a widget that disagree are noticed. The
  // widget must already exist, which it does not while the window is hidden.
  int ShownIndex() const { return static_cast<QComboBox*>(popup.Widget())->currentIndex(); }
};

// Each step acts on the popup left by the steps before it.
TEST(PopupMenu, SelectionAndChangeFollowTheRules) {
  // What is expected after act has run; changes is the total since the popup was made, not the
  // step's own share.
  struct Step {
    const char* what;
    std::function<void(Popup&)> act;
    int index;
    int changes;
    std::string text;
  };
  Popup p;
  // A change is counted only when the index really moves, whoever moves it. With six rows, 0 to 5,
  // index 6 clears the selection and counts, making 3; -5 then also means no selection, which it
  // already is, so the total stays 3.
  for (const Step& s : std::vector<Step>{
           {"rows added",
            [](Popup& q) {
              for (auto row : {"3", "4", "5", "6", "7"}) q.popup.AddRow(row);
            },
            -1, 0, ""},
           {"selected by code", [](Popup& q) { q.popup.SetListIndex(2); }, 2, 1, "5"},
           {"the same again", [](Popup& q) { q.popup.SetListIndex(2); }, 2, 1, "5"},
           {"a row added", [](Popup& q) { q.popup.AddRow("8"); }, 2, 1, "5"},
           {"chosen by the user", [](Popup& q) { q.r.ui.ChooseRow(q.popup, 4); }, 4, 2, "7"},
           {"the user's same choice", [](Popup& q) { q.r.ui.ChooseRow(q.popup, 4); }, 4, 2, "7"},
           {"beyond the rows", [](Popup& q) { q.popup.SetListIndex(6); }, -1, 3, ""},
           {"below -1", [](Popup& q) { q.popup.SetListIndex(-5); }, -1, 3, ""},
           {"selected again", [](Popup& q) { q.popup.SetListIndex(0); }, 0, 4, "3"},
           {"all rows deleted", [](Popup& q) { q.popup.DeleteAllRows(); }, -1, 5, ""},
       }) {
    s.act(p);
    EXPECT_EQ(p.popup.ListIndex(), s.index) << s.what;
    EXPECT_EQ(p.ShownIndex(), s.index) << s.what;
    EXPECT_EQ(p.changes, s.changes) << s.what;
    EXPECT_EQ(p.popup.Text(), s.text) << s.what;
  }
  EXPECT_EQ(p.popup.ListCount(), 0);
}

// \r separates the rows, and two in a row enclose an empty one, which gives three rows. Reading a
// row outside 0 to 2 raises, whereas selecting one outside merely clears the selection.
TEST(PopupMenu, RowsReadBackAndAnIndexOutsideRaises) {
  ControlsRun r;
  auto& popup =
      r.Place<PopupMenu>("topics", PopupMenuDesign{.control = {.width = 200, .height = 20},
                                                   .initialValue = "What is Ovulation?\r\rLicense & Terms",
                                                   .listIndex = 0});
  EXPECT_EQ(popup.ListCount(), 3);
  EXPECT_EQ(popup.List(1), "") << "an empty row stays";
  EXPECT_EQ(popup.List(2), "License & Terms");
  EXPECT_EQ(popup.ListIndex(), 0);
  EXPECT_THROW(popup.List(3), OutOfBoundsException);
  EXPECT_THROW(popup.List(-1), OutOfBoundsException);
  EXPECT_EQ(popup.InitialValue(), "What is Ovulation?\r\rLicense & Terms");
}

TEST(ListBox, RowsAndCellsWithTheirBounds) {
  ControlsRun r;
  auto& list = r.Place<ListBox>("ListBox1",  // inside the window, so that its rows are seen
                                ListBoxDesign{.control = {.left = 99, .top = 149, .width = 92, .height = 43},
                                              .columnCount = 5,
                                              .initialValue = ""});
  EXPECT_EQ(list.ColumnCount(), 5);
  EXPECT_EQ(list.ListCount(), 0);
  list.AddRow("m");
  list.AddRow("f");
  EXPECT_EQ(list.ListCount(), 2);
  EXPECT_EQ(list.Cell(1, 0), "f");
  EXPECT_EQ(list.Cell(1, 4), "") << "the other columns start empty";
  list.SetCell(0, 3, "x");
  EXPECT_EQ(list.Cell(0, 3), "x");
  // The pointer is used again after DeleteAllRows, so the list has to empty this same widget, not
  // replace it.
  auto* tree = static_cast<QTreeWidget*>(list.Widget());
  EXPECT_EQ(tree->topLevelItem(0)->text(3), QStringLiteral("x"));

  struct Cell {
    int row, column;
  };
  // With two rows and five columns, these are the nearest misses on the four sides: one past the
  // end and one before the start, for the row and for the column.
  for (Cell c : std::vector<Cell>{{2, 0}, {-1, 0}, {0, 5}, {0, -1}}) {
    EXPECT_THROW(list.Cell(c.row, c.column), OutOfBoundsException) << c.row << "," << c.column;
    EXPECT_THROW(list.SetCell(c.row, c.column, "y"), OutOfBoundsException) << c.row << "," << c.column;
  }
  list.DeleteAllRows();
  EXPECT_EQ(list.ListCount(), 0);
  EXPECT_EQ(tree->topLevelItemCount(), 0);
  EXPECT_THROW(list.Cell(0, 0), OutOfBoundsException);
}

// \r ends a row and a tab ends a cell, so "a\tb\rc" gives the rows a, b and c, empty; a short row
// is filled up with empty cells.
TEST(ListBox, InitialValueGivesRowsOfTabbedCells) {
  ControlsRun r;
  auto& list = r.Place<ListBox>(
      "list",
      ListBoxDesign{.control = {.width = 92, .height = 43}, .columnCount = 2, .initialValue = "a\tb\rc"});
  EXPECT_EQ(list.ListCount(), 2);
  EXPECT_EQ(list.Cell(0, 1), "b");
  EXPECT_EQ(list.Cell(1, 0), "c");
  EXPECT_EQ(list.Cell(1, 1), "");
}

}  // namespace
}  // namespace platform
