#pragma once

#include <QByteArray>
#include <QImage>

namespace platform {

// A GIF of one frame that fills its screen, with the global colour table, no transparency and no
// interlacing, as the program's own pictures are, decoded in one pass: several times faster than Qt's
// plugin, to the same pixels (ARGB32). False for anything else, a pixel whose index lies past the
// colour table, or a file that breaks off, which a picture then leaves to Qt.
bool DecodePlainGif(const QByteArray& bytes, QImage& image);

}  // namespace platform
