#pragma once

#include <QByteArray>
#include <QImage>

namespace make_pictures {

// The image as Qt will read it back from the GIF: every colour replaced by its palette entry.
QImage QuantisedForGif(const QImage& image);

// A GIF89a file of the image, one frame, no transparency. Up to 256 colours are kept exactly; more are
// reduced by median cut, which is plenty for gradients this soft.
QByteArray EncodeGif(const QImage& image);

}  // namespace make_pictures
