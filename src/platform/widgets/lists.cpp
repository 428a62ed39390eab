/*
 * Keeps the rows of the popup and the list in plain vectors and mirrors them into a Qt widget that
 * may not exist yet. A change goes into the stored rows first, then into the combo or tree if
 * Widget() returns one. MakeWidget later builds the widget from that stored state, so changes made
 * before it exists are not lost. In the popup, a choice by the user and a change by the program
 * both end in SetListIndex, the one place that raises Change.
 */
#include "platform/widgets/lists.h"

#include <QComboBox>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "platform/core/exceptions.h"

namespace platform {
namespace {

// Gives one part more than there are separators, empty ones included: "a\r\rb" gives "a", "" and
// "b", and an empty text gives one empty part. Callers that want no rows from an empty text must
// test for it first.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (;;) {
    std::string::size_type end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// PopupMenu

PopupMenu::PopupMenu() {
  UseLateWidget();
}

QWidget* PopupMenu::MakeWidget() {
  auto* combo = new QComboBox();
  combo->setFont(Font());
  {
    QSignalBlocker blocker(combo);
    for (const std::string& row : rows_) combo->addItem(text::ToDisplay(row));
    // Comes after the rows, since the combo selects the first row it gets and takes only an index
    // it has a row for.
    combo->setCurrentIndex(listIndex_);
  }
  // Program changes run with the combo's signals blocked: what comes through is the user's choice.
  QObject::connect(combo, &QComboBox::currentIndexChanged, combo,
                   [this](int index) { Deliver([this, index] { SetListIndex(index); }); });
  return combo;
}

void PopupMenu::ApplyDesign(const PopupMenuDesign& d) {
  ApplyFontDesign(d);
  if (d.initialValue) SetInitialValue(*d.initialValue);
  // Must follow SetInitialValue, which ends by setting the index to -1.
  if (d.listIndex) SetListIndex(*d.listIndex);
}

void PopupMenu::AddRow(const std::string& text) {
  rows_.push_back(text);
  auto* combo = static_cast<QComboBox*>(Widget());
  if (combo == nullptr) return;
  QSignalBlocker blocker(combo);
  combo->addItem(text::ToDisplay(text));
  ShowIndex();  // Qt selects the first row it gets
}

void PopupMenu::DeleteAllRows() {
  rows_.clear();
  if (auto* combo = static_cast<QComboBox*>(Widget())) {
    QSignalBlocker blocker(combo);
    combo->clear();
  }
  // Raises Change only if a row was selected. By then the rows and the combo are both empty, so a
  // handler sees the finished state.
  SetListIndex(-1);
}

const std::string& PopupMenu::List(int row) const {
  if (row < 0 || row >= ListCount()) throw OutOfBoundsException("Popup row out of bounds.");
  return rows_[static_cast<std::size_t>(row)];
}

// Keeps listIndex_ at -1 or inside the rows, which Text() relies on. With three rows, 3 becomes
// -1, and Change is raised only if the index was not -1 already. The handler runs last, when the
// field and the combo agree.
void PopupMenu::SetListIndex(int index) {
  if (index < 0 || index >= ListCount()) index = -1;
  bool changed = index != listIndex_;
  listIndex_ = index;
  ShowIndex();
  if (changed) HandleChange();
}

std::string PopupMenu::Text() const {
  return listIndex_ < 0 ? std::string() : rows_[static_cast<std::size_t>(listIndex_)];
}

void PopupMenu::SetInitialValue(const std::string& rows) {
  initialValue_ = rows;
  rows_.clear();
  if (auto* combo = static_cast<QComboBox*>(Widget())) {
    QSignalBlocker blocker(combo);
    combo->clear();
  }
  // Without this test Split would turn an empty text into one empty row.
  if (!rows.empty()) {
    for (const std::string& row : Split(rows, '\r')) AddRow(row);
  }
  // AddRow leaves the old index in place, so the selection is dropped only here, and a handler
  // finds the new rows complete.
  SetListIndex(-1);
}

void PopupMenu::ShowIndex() {
  auto* combo = static_cast<QComboBox*>(Widget());
  if (combo == nullptr) return;
  // Blocked so that the new index does not come back through currentIndexChanged as a choice by
  // the user.
  QSignalBlocker blocker(combo);
  combo->setCurrentIndex(listIndex_);
}

void PopupMenu::RaiseChange() {
  if (change_) change_();
}

void PopupMenu::FontChanged() {
  if (QWidget* combo = Widget()) combo->setFont(Font());
}

// ---------------------------------------------------------------------------------------------
// ListBox

namespace {

// The columns share the width of the list.
class ListView : public QTreeWidget {
 protected:
  void resizeEvent(QResizeEvent* event) override {
    QTreeWidget::resizeEvent(event);
    int columns = std::max(columnCount(), 1);
    // Whole pixels only: a viewport of 100 with three columns gives 33 each and leaves one over.
    for (int c = 0; c < columns; ++c) setColumnWidth(c, viewport()->width() / columns);
  }
};

}  // namespace

ListBox::ListBox() {
  UseLateWidget();
}

QWidget* ListBox::MakeWidget() {
  auto* tree = new ListView();
  tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tree->setRootIsDecorated(false);
  tree->setHeaderHidden(true);
  tree->setColumnCount(columnCount_);
  Fill(*tree);
  return tree;
}

void ListBox::ApplyDesign(const ListBoxDesign& d) {
  if (d.columnCount) SetColumnCount(*d.columnCount);
  // Needs the column count to be set already, because it cuts each line to that many cells.
  if (d.initialValue) SetInitialValue(*d.initialValue);
}

void ListBox::SetColumnCount(int count) {
  columnCount_ = std::max(count, 1);
  // Every row holds exactly columnCount_ cells, and Cell, SetCell and Fill index without a further
  // check of the row's length. Fewer columns discard the cells beyond them for good; more add
  // empty ones.
  for (auto& row : rows_) row.resize(static_cast<std::size_t>(columnCount_));
  if (auto* tree = static_cast<QTreeWidget*>(Widget())) tree->setColumnCount(columnCount_);
  Rebuild();
}

void ListBox::AddRow(const std::string& text) {
  std::vector<std::string> row(static_cast<std::size_t>(columnCount_));
  row[0] = text;
  rows_.push_back(std::move(row));
  auto* tree = static_cast<QTreeWidget*>(Widget());
  if (tree == nullptr) return;
  // Made with the tree as parent, the item appends itself and belongs to the tree, so its position
  // equals the row's index.
  auto* item = new QTreeWidgetItem(tree);
  item->setText(0, text::ToDisplay(text));
}

void ListBox::DeleteAllRows() {
  rows_.clear();
  if (auto* tree = static_cast<QTreeWidget*>(Widget())) tree->clear();
}

void ListBox::CheckCell(int row, int column) const {
  if (row < 0 || row >= ListCount() || column < 0 || column >= columnCount_) {
    throw OutOfBoundsException("List cell out of bounds.");
  }
}

const std::string& ListBox::Cell(int row, int column) const {
  CheckCell(row, column);
  return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void ListBox::SetCell(int row, int column, const std::string& text) {
  CheckCell(row, column);
  rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
  // Finds the item by row number, which works because AddRow and Fill add items in the order of
  // rows_.
  if (auto* tree = static_cast<QTreeWidget*>(Widget())) tree->topLevelItem(row)->setText(column, text::ToDisplay(text));
}

void ListBox::SetInitialValue(const std::string& rows) {
  rows_.clear();
  if (!rows.empty()) {
    for (const std::string& line : Split(rows, '\r')) {
      std::vector<std::string> cells = Split(line, '\t');
      // With two columns, "a\tb\tc" keeps "a" and "b", while "a" alone gets an empty second cell.
      cells.resize(static_cast<std::size_t>(columnCount_));
      rows_.push_back(std::move(cells));
    }
  }
  Rebuild();
}

void ListBox::Rebuild() {
  if (auto* tree = static_cast<QTreeWidget*>(Widget())) Fill(*tree);
}

void ListBox::Fill(QTreeWidget& tree) const {
  tree.clear();
  // The items are collected first and handed over in one call, so the tree is told of one
  // insertion instead of one per row. It owns them from then on.
  QList<QTreeWidgetItem*> items;
  for (const auto& row : rows_) {
    auto* item = new QTreeWidgetItem();
    for (int c = 0; c < columnCount_; ++c)
      item->setText(c, text::ToDisplay(row[static_cast<std::size_t>(c)]));
    items.push_back(item);
  }
  tree.addTopLevelItems(items);
}

}  // namespace platform
