#include "platform/widgets/gif_decoder.h"

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace platform {

bool DecodePlainGif(const QByteArray& bytes, QImage& image) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype n = bytes.size();
  if (n < 13 || (std::memcmp(p, "GIF87a", 6) != 0 && std::memcmp(p, "GIF89a", 6) != 0)) return false;
  const int width = p[6] | (p[7] << 8), height = p[8] | (p[9] << 8);
  if (width == 0 || height == 0 || (p[10] & 0x80) == 0) return false;
  const int colours = 1 << ((p[10] & 7) + 1);
  qsizetype at = 13;
  if (at + 3 * colours > n) return false;
  QRgb table[256];
  for (int i = 0; i < colours; ++i) table[i] = qRgb(p[at + 3 * i], p[at + 3 * i + 1], p[at + 3 * i + 2]);
  at += 3 * colours;
  while (at < n && p[at] == 0x21) {  // extensions: comments and the like, but no graphic control
    if (at + 1 >= n || p[at + 1] == 0xF9) return false;
    at += 2;
    for (;;) {
      if (at >= n) return false;
      const int length = p[at++];
      if (length == 0) break;
      at += length;
    }
  }
  if (at + 11 > n || p[at] != 0x2C) return false;
  const int left = p[at + 1] | (p[at + 2] << 8), top = p[at + 3] | (p[at + 4] << 8);
  const int w = p[at + 5] | (p[at + 6] << 8), h = p[at + 7] | (p[at + 8] << 8);
  if (left != 0 || top != 0 || w != width || h != height || (p[at + 9] & 0xC0) != 0) return false;
  const int minCodeSize = p[at + 10];
  at += 11;
  if (minCodeSize < 2 || minCodeSize > 8) return false;

  const qsizetype total = qsizetype(width) * height;
  QImage decoded(width, height, QImage::Format_ARGB32);
  if (decoded.isNull() || decoded.bytesPerLine() != qsizetype(width) * 4) return false;
  auto* pixels = reinterpret_cast<QRgb*>(decoded.bits());
  qsizetype written = 0;
  // A code's string was written out once already, where the code was made: it is copied from there
  // instead of walking its chain of prefixes pixel by pixel.
  std::vector<qsizetype> start(4096);
  std::vector<std::uint16_t> length(4096, 1);
  const int clear = 1 << minCodeSize, end = clear + 1;
  int codeSize = minCodeSize + 1, next = clear + 2, previous = -1;
  qsizetype previousAt = 0;  // where the previous code's string was written
  std::uint32_t bits = 0;
  int bitCount = 0;
  int blockLeft = 0;
  bool ended = false;
  while (!ended) {
    while (bitCount < codeSize) {  // the next byte of the data sub-blocks
      if (blockLeft == 0) {
        if (at >= n) return false;
        blockLeft = p[at++];
        if (blockLeft == 0) return false;  // the data ended without its end code
      }
      if (at >= n) return false;
      bits |= std::uint32_t(p[at++]) << bitCount;
      bitCount += 8;
      --blockLeft;
    }
    const int code = static_cast<int>(bits & ((1u << codeSize) - 1));
    bits >>= codeSize;
    bitCount -= codeSize;
    if (code == clear) {
      codeSize = minCodeSize + 1;
      next = clear + 2;
      previous = -1;
      continue;
    }
    if (code == end) {
      ended = true;
      continue;
    }
    QRgb* out = pixels + written;
    qsizetype count = 1;
    if (code < clear) {
      if (code >= colours) return false;  // every pixel's index comes from such a code
      if (written + 1 > total) return false;
      out[0] = table[code];
    } else if (code < next) {
      if (previous < 0) return false;
      count = length[code];
      if (written + count > total) return false;
      std::memcpy(out, pixels + start[code], std::size_t(count) * sizeof(QRgb));
    } else {
      if (code != next || previous < 0) return false;
      // The previous string and its own first pixel.
      count = length[previous] + 1;
      if (written + count > total) return false;
      std::memcpy(out, pixels + previousAt, std::size_t(count - 1) * sizeof(QRgb));
      out[count - 1] = pixels[previousAt];
    }
    if (previous >= 0 && next < 4096) {
      // The previous string and the first pixel of this one: written out just now, side by side.
      start[next] = previousAt;
      length[next] = static_cast<std::uint16_t>(length[previous] + 1);
      ++next;
      if (next == (1 << codeSize) && codeSize < 12) ++codeSize;
    }
    previous = code;
    previousAt = written;
    written += count;
  }
  if (written != total) return false;
  // The rest of the last sub-block, its terminator, then the trailer: nothing else may follow.
  at += blockLeft;
  if (at >= n || p[at] != 0) return false;
  ++at;
  if (at >= n || p[at] != 0x3B) return false;

  image = std::move(decoded);
  return true;
}

}  // namespace platform
