#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/widgets/control.h"
#include "platform/widgets/text_support.h"

class QTreeWidget;

namespace platform {

struct PopupMenuDesign {
  ControlDesign control;
  std::optional<std::string> initialValue;  // the rows, separated by CR
  std::optional<int> listIndex;
  std::optional<std::string> textFont;
  std::optional<double> textSize;
  std::optional<bool> bold, italic, underline;
};

struct ListBoxDesign {
  ControlDesign control;
  std::optional<int> columnCount;
  std::optional<std::string> initialValue;  // rows separated by CR, cells of a row by tab
};

// A popup list; its widget is made when it can first be seen. AddRow never changes the selection;
// DeleteAllRows sets it to -1; an index outside the rows selects nothing (-1). Change is raised whenever
// ListIndex changes, by the user or the program.
class PopupMenu : public Control, public FontProperties {
 public:
  PopupMenu();
  ~PopupMenu() override { DisconnectFromWidget(Widget()); }
  void ApplyDesign(const PopupMenuDesign& design);

  void AddRow(const std::string& text);
  void DeleteAllRows();
  int ListCount() const { return static_cast<int>(rows_.size()); }
  const std::string& List(int row) const;  // OutOfBoundsException outside the rows
  int ListIndex() const { return listIndex_; }
  void SetListIndex(int index);
  std::string Text() const;  // the selected row's text, or ""
  const std::string& InitialValue() const { return initialValue_; }
  void SetInitialValue(const std::string& rows);  // replaces the rows

  template <class F>
  void OnChange(F handler) {
    change_ = Bind<F>(std::move(handler));
  }

 protected:
  virtual void HandleChange() { RaiseChange(); }
  void RaiseChange();
  void FontChanged() override;
  QWidget* MakeWidget() override;

 private:
  void ShowIndex();

  std::vector<std::string> rows_;
  int listIndex_ = -1;
  std::string initialValue_;
  std::function<void()> change_;
};

// A list of rows of ColumnCount cells; its widget is made when it can first be seen (the day table
// below the main window's content area never is). AddRow fills column 0 and leaves the others empty; a
// cell outside the rows or the columns raises OutOfBoundsException.
class ListBox : public Control {
 public:
  ListBox();
  void ApplyDesign(const ListBoxDesign& design);

  int ColumnCount() const { return columnCount_; }
  void SetColumnCount(int count);  // at least 1
  void AddRow(const std::string& text);
  void DeleteAllRows();
  int ListCount() const { return static_cast<int>(rows_.size()); }
  const std::string& Cell(int row, int column) const;
  void SetCell(int row, int column, const std::string& text);
  void SetInitialValue(const std::string& rows);  // replaces the rows

 protected:
  bool TakesFocus() const override { return true; }
  QWidget* MakeWidget() override;

 private:
  void CheckCell(int row, int column) const;
  void Rebuild();
  void Fill(QTreeWidget& tree) const;

  int columnCount_ = 1;
  std::vector<std::vector<std::string>> rows_;
};

}  // namespace platform
