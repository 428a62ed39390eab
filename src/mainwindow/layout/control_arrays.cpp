/*
 * Gives the window's control array classes two ways to set up an element: with an index it only
 * takes that index, without one it is handed to layout::CopyFirstMember.
 */
#include "mainwindow/layout/design_rows.h"
#include "mainwindow/layout/main_window.h"

namespace cyclora {

// Constructor is an ordinary member function, so C++ does not run it when the object is created;
// it has to be called.
void main::Cansex::Constructor(int index) {
  SetIndex(index);
}

void main::Cansex::Constructor() {
  layout::CopyFirstMember(*this);
}

void main::ovalo::Constructor(int index) {
  SetIndex(index);
}

void main::ovalo::Constructor() {
  layout::CopyFirstMember(*this);
}

void main::bg::Constructor(int index) {
  SetIndex(index);
}

void main::bg::Constructor() {
  layout::CopyFirstMember(*this);
}

void main::recfondofecha::Constructor(int index) {
  SetIndex(index);
}

void main::recfondofecha::Constructor() {
  layout::CopyFirstMember(*this);
}

// The underscore in std_ keeps the class from hiding namespace std inside main.
void main::std_::Constructor(int index) {
  SetIndex(index);
}

void main::std_::Constructor() {
  layout::CopyFirstMember(*this);
}

void main::diasem::Constructor(int index) {
  SetIndex(index);
}

void main::diasem::Constructor() {
  layout::CopyFirstMember(*this);
}

void main::texto::Constructor(int index) {
  SetIndex(index);
}

void main::texto::Constructor() {
  layout::CopyFirstMember(*this);
}

}  // namespace cyclora
