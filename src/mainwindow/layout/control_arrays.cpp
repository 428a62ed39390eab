#include "mainwindow/layout/design_rows.h"
#include "mainwindow/layout/main_window.h"

namespace cyclora {

void MainWindow::Cansex::Constructor(int index) {
  SetIndex(index);
}

void MainWindow::Cansex::Constructor() {
  layout::CopyFirstMember(*this);
}

void MainWindow::ovalo::Constructor(int index) {
  SetIndex(index);
}

void MainWindow::ovalo::Constructor() {
  layout::CopyFirstMember(*this);
}

void MainWindow::bg::Constructor(int index) {
  SetIndex(index);
}

void MainWindow::bg::Constructor() {
  layout::CopyFirstMember(*this);
}

void MainWindow::recfondofecha::Constructor(int index) {
  SetIndex(index);
}

void MainWindow::recfondofecha::Constructor() {
  layout::CopyFirstMember(*this);
}

void MainWindow::std_::Constructor(int index) {
  SetIndex(index);
}

void MainWindow::std_::Constructor() {
  layout::CopyFirstMember(*this);
}

void MainWindow::diasem::Constructor(int index) {
  SetIndex(index);
}

void MainWindow::diasem::Constructor() {
  layout::CopyFirstMember(*this);
}

void MainWindow::texto::Constructor(int index) {
  SetIndex(index);
}

void MainWindow::texto::Constructor() {
  layout::CopyFirstMember(*this);
}

}  // namespace cyclora
