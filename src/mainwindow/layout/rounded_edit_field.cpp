/*
 * Keeps a text field and its rounded frame in step: layout flows from frame to field, redraws from
 * field to frame. The two links are set apart, by SetCanvas on the field and SetEditField on the
 * frame, and either may be null. A focus change redraws the frame through DrawFocus, while a paint
 * draws it straight away and goes through DrawFocus once more when the field has the focus.
 */
#include "mainwindow/layout/rounded_edit_field.h"

#include "shell/pictures.h"

namespace cyclora {
namespace {

// The caps are 10 pixels wide; the middle spans the field between them.
constexpr int kCapWidth = 10;

void Draw(platform::Graphics& g, const platform::PicturePtr& picture, int x,
          int width = platform::Graphics::kOwnSize, int height = platform::Graphics::kOwnSize) {
  if (picture) g.DrawPicture(picture, x, 0, width, height);
}

// Shapes a piece by its mask picture, creating the piece's mask when it has none.
void ApplyMask(const platform::PicturePtr& piece, const platform::PicturePtr& mask) {
  if (!piece || !mask) return;
  piece->Mask(true)->Graphics().DrawPicture(mask, 0, 0);
}

// Callers evaluate this before Draw tests the picture, so a null must be handled here too.
int HeightOf(const platform::PicturePtr& picture) {
  return picture ? picture->Height() : 0;
}

}  // namespace

void RoundedEditFieldField::ApplyDesign(const RoundedEditFieldFieldDesign& design) {
  ApplyFieldDesign(design);
  if (design.useRoundedFocusRing) SetUseRoundedFocusRing(*design.useRoundedFocusRing);
  // Sets the flag alone; no redraw follows.
  if (design.hasFocus) SetHasFocus(*design.hasFocus);
}

void RoundedEditFieldField::DrawFocus() {
  // Without a frame there is nothing to redraw.
  if (useRoundedFocusRing_ && myCanvas_ != nullptr) myCanvas_->DrawTheField();
}

void RoundedEditFieldField::DrawFocusInPicture(platform::PicturePtr& p) const {
  // A field 100 wide gives a picture 120 wide: the left cap at 0, the middle from 10 to 110 and
  // the right cap at 110.
  p = platform::NewPicture(Width() + 2 * kCapWidth, 22, 32);
  platform::Graphics& g = p->Graphics();
  Draw(g, pictures::REFLeftMask(), 0);
  Draw(g, pictures::REFRightMask(), Width() + kCapWidth);
  const platform::PicturePtr middle = pictures::REFMiddleMask();
  Draw(g, middle, kCapWidth, Width(), HeightOf(middle));
}

void RoundedEditFieldField::HandleGotFocus() {
  DrawFocus();
  hasFocus_ = true;
}

void RoundedEditFieldField::HandleLostFocus() {
  EraseFocus();
  hasFocus_ = false;
}

void RoundedEditFieldCanvas::SetEditField(RoundedEditFieldField& field) {
  myEditfield_ = &field;
  field.SetTop(Top() + 2);
  field.SetLeft(Left() + kCapWidth);
  // A frame at left 50, 200 wide, puts the field at 60, 180 wide; DrawTheField then sets the right
  // cap at 180 + 10 = 190, the same as 200 - 10. The frame must be over 20 wide to leave the field
  // any width.
  field.SetWidth(Width() - 2 * kCapWidth);
  field.SetHeight(17);
  field.SetBackColor(platform::RGB(255, 255, 255));
  SetHeight(20);
  field.SetLockBottom(LockBottom());
  field.SetLockTop(LockTop());
  field.SetLockRight(LockRight());
  field.SetLockLeft(LockLeft());
}

void RoundedEditFieldCanvas::DrawTheField() {
  const platform::PicturePtr left = pictures::REFLeftPic(), middle = pictures::REFMiddlePic(),
                             right = pictures::REFRightPic();
  ApplyMask(left, pictures::REFLeftMask());
  ApplyMask(middle, pictures::REFMiddleMask());
  ApplyMask(right, pictures::REFRightMask());
  // Unpaired, the frame measures itself; after SetEditField both measures agree.
  const int rightCapX = myEditfield_ ? myEditfield_->Width() + kCapWidth : Width() - kCapWidth;
  const int middleWidth = myEditfield_ ? myEditfield_->Width() : Width() - 2 * kCapWidth;
  platform::Graphics& g = Graphics();
  Draw(g, left, 0);
  Draw(g, right, rightCapX);
  Draw(g, middle, kCapWidth, middleWidth, HeightOf(middle));
}

// The Graphics passed in goes unused, since DrawTheField takes the canvas's own.
void RoundedEditFieldCanvas::HandlePaint(platform::Graphics&) {
  DrawTheField();
  if (myEditfield_ != nullptr && myEditfield_->HasFocus()) myEditfield_->DrawFocus();
}

}  // namespace cyclora
