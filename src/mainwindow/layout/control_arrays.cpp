/*
 * Hands each member of a control array, as its own concrete type, to layout::CopyFirstMember when
 * its Constructor runs.
 */
#include "mainwindow/layout/design_rows.h"
#include "mainwindow/layout/main_window.h"

namespace cyclora {

template <class Base, class Self>
void MainWindow::ArrayMember<Base, Self>::Constructor() {
  layout::CopyFirstMember(static_cast<Self&>(*this));
}

// The template's body stands in this source file, so a new control array needs its own line here
// for its Constructor to link.
template class MainWindow::ArrayMember<platform::Canvas, MainWindow::Cansex>;
template class MainWindow::ArrayMember<platform::Oval, MainWindow::ovalo>;
template class MainWindow::ArrayMember<platform::Rectangle, MainWindow::bg>;
template class MainWindow::ArrayMember<platform::RoundRectangle, MainWindow::recfondofecha>;
template class MainWindow::ArrayMember<platform::StaticText, MainWindow::std_>;
template class MainWindow::ArrayMember<platform::StaticText, MainWindow::diasem>;
template class MainWindow::ArrayMember<platform::StaticText, MainWindow::texto>;

}  // namespace cyclora
