#pragma once

#include "platform/widgets/picture.h"

// The program's pictures, each read from its own file in the resource folder at its first successful use
// and kept to the end of the run. While a file is missing or unreadable its accessor returns nil, says
// nothing and looks again at the next call. They live in a namespace of their own because two of their
// names are taken in `cyclora` and at the top level (the calendar code's namespace, the system's close()).
namespace cyclora::pictures {

// Legend and day-cell icons.
platform::PicturePtr men1();
platform::PicturePtr ovu1();
platform::PicturePtr fer1();
platform::PicturePtr heart3();
platform::PicturePtr male1();
platform::PicturePtr female1();
platform::PicturePtr forbid1();
platform::PicturePtr calendar();

// Window backdrops: the main window's, and the preferences and help windows'.
platform::PicturePtr backg1vd();
platform::PicturePtr backg1();
// The about box's product icon, its white drawn transparent.
platform::PicturePtr cycicon();

// The today control and the month arrows, with their hover forms.
platform::PicturePtr hoy1();
platform::PicturePtr hoyn();
platform::PicturePtr mesant();
platform::PicturePtr mesantn();
platform::PicturePtr mesprox();
platform::PicturePtr mesproxn();

// The mini calendar: frame, close box and month arrows.
platform::PicturePtr Picture6();
platform::PicturePtr close();
platform::PicturePtr mesantp();
platform::PicturePtr mesantpn();
platform::PicturePtr mesproxp();
platform::PicturePtr mesproxpn();

// The rounded text field's frame pieces and their masks. The two ends get their mask drawn into them when
// they load; the middle piece is masked when the frame is drawn.
platform::PicturePtr REFLeftMask();
platform::PicturePtr REFLeftPic();
platform::PicturePtr REFMiddleMask();
platform::PicturePtr REFMiddlePic();
platform::PicturePtr REFRightMask();
platform::PicturePtr REFRightPic();

}  // namespace cyclora::pictures
