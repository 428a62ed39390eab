/*
 * Fetches pictures from the application's resource folder on demand. Each accessor passes Load a
 * pointer to its own field of one shared cache and a file name, and some add a finishing step for
 * the fresh picture. Load returns a filled field at once, so file access and finishing happen only
 * while the field is null.
 */
#include "shell/pictures.h"

#include <string>

#include "platform/core/folder_item.h"
#include "platform/core/program_context.h"

namespace cyclora::pictures {
namespace {

// Reached through ProgramGlobal, so the accessors all work on the same object. A null field is the
// only sign of "not loaded"; failures are not recorded, which is what makes the next call try
// again.
struct PictureCaches {
  platform::PicturePtr men1, ovu1, fer1, heart3, male1, female1, forbid1, calendar;
  platform::PicturePtr backg1vd, backg1, cycicon;
  platform::PicturePtr hoy1, hoyn, mesant, mesantn, mesprox, mesproxn;
  platform::PicturePtr Picture6, close, mesantp, mesantpn, mesproxp, mesproxpn;
  platform::PicturePtr REFLeftMask, REFLeftPic, REFMiddleMask, REFMiddlePic, REFRightMask, REFRightPic;
};

using Cache = platform::PicturePtr PictureCaches::*;
using Finish = void (*)(platform::Picture&);

// The file names are not derived from the pictures' names; several differ on purpose.
platform::PicturePtr Load(Cache cache, const char* fileName, Finish finish = nullptr) {
  // A reference, not a copy: the assignment below must fill the shared field itself, or each call
  // would open the file anew.
  platform::PicturePtr& picture = platform::ProgramGlobal<PictureCaches>().*cache;
  if (picture) return picture;
  const platform::FolderItemPtr resources = platform::GetApplicationBundleResources();
  // A nil folder and a nil file take the same way out below, with the field still null.
  const platform::FolderItemPtr file = resources ? resources->Child(fileName) : nullptr;
  if (!file) return nullptr;
  picture = platform::OpenAsPicture(*file);
  // Runs only on the call that opened the file and changes the cached object itself, so later
  // callers get the finished picture without a second pass.
  if (picture && finish) finish(*picture);
  return picture;
}

// Once, right after the piece loads: when its mask picture cannot be loaded then, nothing is drawn.
void DrawMask(platform::Picture& piece, const platform::PicturePtr& maskPicture) {
  platform::Graphics& mask = piece.Mask(true)->Graphics();
  // A mask that becomes loadable later is not applied to this piece: its field is filled by then,
  // so Load returns before the finishing step.
  if (maskPicture) mask.DrawPicture(maskPicture, 0, 0);
}

}  // namespace

platform::PicturePtr men1() {
  return Load(&PictureCaches::men1, "men.png");
}

platform::PicturePtr ovu1() {
  return Load(&PictureCaches::ovu1, "ovu.png");
}

platform::PicturePtr fer1() {
  return Load(&PictureCaches::fer1, "fer.png");
}

platform::PicturePtr heart3() {
  return Load(&PictureCaches::heart3, "heart.png");
}

platform::PicturePtr male1() {
  return Load(&PictureCaches::male1, "male.png");
}

platform::PicturePtr female1() {
  return Load(&PictureCaches::female1, "female.png");
}

platform::PicturePtr forbid1() {
  return Load(&PictureCaches::forbid1, "forbid.png");
}

platform::PicturePtr calendar() {
  return Load(&PictureCaches::calendar, "calendar.png");
}

// The names cross here: this one reads backg1vd1.gif, while backg1vd.gif belongs to backg1.
platform::PicturePtr backg1vd() {
  return Load(&PictureCaches::backg1vd, "backg1vd1.gif");
}

platform::PicturePtr backg1() {
  return Load(&PictureCaches::backg1, "backg1vd.gif");
}

// Finish is a plain function pointer, so a finishing lambda must have no captures.
platform::PicturePtr cycicon() {
  return Load(&PictureCaches::cycicon, "cycicon.png",
              [](platform::Picture& icon) { icon.SetTransparent(1); });
}

platform::PicturePtr hoy1() {
  return Load(&PictureCaches::hoy1, "hoy.png");
}

platform::PicturePtr hoyn() {
  return Load(&PictureCaches::hoyn, "hoyn.png");
}

platform::PicturePtr mesant() {
  return Load(&PictureCaches::mesant, "mesant.png");
}

platform::PicturePtr mesantn() {
  return Load(&PictureCaches::mesantn, "mesantn.png");
}

platform::PicturePtr mesprox() {
  return Load(&PictureCaches::mesprox, "mesprox.png");
}

platform::PicturePtr mesproxn() {
  return Load(&PictureCaches::mesproxn, "mesproxn.png");
}

platform::PicturePtr Picture6() {
  return Load(&PictureCaches::Picture6, "Picture 6.png");
}

platform::PicturePtr close() {
  return Load(&PictureCaches::close, "close.png");
}

platform::PicturePtr mesantp() {
  return Load(&PictureCaches::mesantp, "mesantp.png");
}

platform::PicturePtr mesantpn() {
  return Load(&PictureCaches::mesantpn, "mesantpn.png");
}

platform::PicturePtr mesproxp() {
  return Load(&PictureCaches::mesproxp, "mesproxp.png");
}

platform::PicturePtr mesproxpn() {
  return Load(&PictureCaches::mesproxpn, "mesproxpn.png");
}

platform::PicturePtr REFLeftMask() {
  return Load(&PictureCaches::REFLeftMask, "REFLeftMask.gif");
}

// The mask accessor runs a second Load inside this one. They use different fields, and this
// piece's field is already set by then.
platform::PicturePtr REFLeftPic() {
  return Load(&PictureCaches::REFLeftPic, "REFLeftPic.gif",
              [](platform::Picture& piece) { DrawMask(piece, REFLeftMask()); });
}

// Reads REFMiddlePic.gif; the picture that goes with it is in REFMiddlePic1.gif.
platform::PicturePtr REFMiddleMask() {
  return Load(&PictureCaches::REFMiddleMask, "REFMiddlePic.gif");
}

platform::PicturePtr REFMiddlePic() {
  return Load(&PictureCaches::REFMiddlePic, "REFMiddlePic1.gif");
}

platform::PicturePtr REFRightMask() {
  return Load(&PictureCaches::REFRightMask, "REFRightMask.gif");
}

platform::PicturePtr REFRightPic() {
  return Load(&PictureCaches::REFRightPic, "REFRightPic.gif",
              [](platform::Picture& piece) { DrawMask(piece, REFRightMask()); });
}

}  // namespace cyclora::pictures
