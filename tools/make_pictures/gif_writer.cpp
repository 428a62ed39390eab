/*
 * Turns an image into the bytes of a GIF with at most 256 colours. Quantise counts the colours,
 * takes them as the palette or has MedianCut reduce them, and gives each pixel a palette index;
 * Lzw then packs the indices through BitWriter, and EncodeGif wraps the result in the file's
 * blocks. QuantisedForGif uses the same Quantise step, so its preview has the very colours that
 * are written.
 */
#include "gif_writer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace make_pictures {
namespace {

using ColourCount = std::pair<QRgb, std::uint64_t>;

int Channel(QRgb rgb, int c) {
  return c == 0 ? qRed(rgb) : c == 1 ? qGreen(rgb) : qBlue(rgb);
}

// A group of distinct colours, each with its pixel count, that ends up as one palette entry. It
// must never be empty: Widest reads through the iterators it finds and Mean divides by the total.
struct Box {
  std::vector<ColourCount> colours;

  // The channel with the widest spread, and that spread.
  std::pair<int, int> Widest() const {
    // Starting at -1 lets a box of one colour report channel 0 with spread 0. Equal spreads keep
    // the earlier channel.
    std::pair<int, int> best{0, -1};
    for (int c = 0; c < 3; ++c) {
      auto [lo, hi] = std::minmax_element(colours.begin(), colours.end(), [c](auto& a, auto& b) {
        return Channel(a.first, c) < Channel(b.first, c);
      });
      const int spread = Channel(hi->first, c) - Channel(lo->first, c);
      if (spread > best.second) best = {c, spread};
    }
    return best;
  }

  QRgb Mean() const {
    std::array<std::uint64_t, 3> sum{};
    std::uint64_t total = 0;
    for (auto& [rgb, n] : colours) {
      for (int c = 0; c < 3; ++c) sum[c] += std::uint64_t(Channel(rgb, c)) * n;
      total += n;
    }
    // Adding half the total rounds to nearest: three pixels of 10 and one of 20 give (50 + 2) / 4
    // = 13.
    auto mean = [&](int c) { return int((sum[c] + total / 2) / total); };
    return qRgb(mean(0), mean(1), mean(2));
  }
};

std::vector<QRgb> MedianCut(std::vector<ColourCount> colours) {
  std::vector<Box> boxes{Box{std::move(colours)}};
  while (boxes.size() < 256) {
    auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
      return a.Widest().second < b.Widest().second;
    });
    const auto [channel, spread] = widest->Widest();
    // The widest box has no spread left, so every box holds a single colour and none can be split.
    if (spread <= 0) break;
    auto& cs = widest->colours;
    std::stable_sort(cs.begin(), cs.end(),
                     [c = channel](auto& a, auto& b) { return Channel(a.first, c) < Channel(b.first, c); });
    std::uint64_t total = 0;
    for (auto& entry : cs) total += entry.second;
    std::size_t cut = 0;
    // Moves colours to the lower half while it holds at most half the pixels, and leaves at least
    // one for the upper. Counts 2, 1, 1, 4 have a half of 4, so cut stops at 3.
    for (std::uint64_t seen = 0; cut + 1 < cs.size() && seen + cs[cut].second <= total / 2; ++cut) {
      seen += cs[cut].second;
    }
    // A first colour with more than half the pixels would leave the lower box empty. A positive
    // spread means at least two colours, so 1 is still a valid cut.
    cut = std::max<std::size_t>(cut, 1);
    Box upper{{cs.begin() + std::ptrdiff_t(cut), cs.end()}};
    cs.resize(cut);
    // Comes last because push_back may move the boxes, after which widest and cs no longer point
    // to anything valid.
    boxes.push_back(std::move(upper));
  }
  std::vector<QRgb> palette;
  for (auto& box : boxes) palette.push_back(box.Mean());
  return palette;
}

struct Indexed {
  std::vector<QRgb> palette;
  std::vector<std::uint8_t> pixels;
  int width = 0;
  int height = 0;
};

Indexed Quantise(const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  std::map<QRgb, std::uint64_t> counts;
  for (int y = 0; y < image.height(); ++y) {
    auto line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    // The top byte is forced to 255 here and in the lookup below, so that equal colours share one
    // key.
    for (int x = 0; x < image.width(); ++x) ++counts[line[x] | 0xFF000000u];
  }
  Indexed out{{}, {}, image.width(), image.height()};
  if (counts.size() <= 256) {
    for (auto& entry : counts) out.palette.push_back(entry.first);
  } else {
    out.palette = MedianCut({counts.begin(), counts.end()});
  }
  std::unordered_map<QRgb, std::uint8_t> nearest;
  for (auto& [rgb, n] : counts) {
    int best = 0;
    // Larger than any real distance, which is at most 3 * 255 * 255 = 195075. With an exact
    // palette each colour finds itself at distance 0.
    int bestDistance = 1 << 30;
    for (int i = 0; i < int(out.palette.size()); ++i) {
      int d = 0;
      for (int c = 0; c < 3; ++c) {
        const int diff = Channel(rgb, c) - Channel(out.palette[std::size_t(i)], c);
        d += diff * diff;
      }
      if (d < bestDistance) best = i, bestDistance = d;
    }
    nearest[rgb] = std::uint8_t(best);
  }
  out.pixels.reserve(std::size_t(out.width) * std::size_t(out.height));
  for (int y = 0; y < image.height(); ++y) {
    auto line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) out.pixels.push_back(nearest.at(line[x] | 0xFF000000u));
  }
  return out;
}

class BitWriter {
 public:
  void Put(int code, int size) {
    // Codes are packed from the lowest bit up. Fewer than 8 bits are left between calls, so a
    // 12-bit code always fits. Codes 4, 6, 5 of 3 bits each make 0x174: byte 0x74 goes out and one
    // bit stays.
    buffer_ |= std::uint32_t(code) << bits_;
    bits_ += size;
    while (bits_ >= 8) {
      bytes_.push_back(char(buffer_ & 0xFF));
      buffer_ >>= 8;
      bits_ -= 8;
    }
  }
  QByteArray Finish() {
    // The last partial byte is filled up with zero bits.
    if (bits_ > 0) bytes_.push_back(char(buffer_ & 0xFF));
    return bytes_;
  }

 private:
  QByteArray bytes_;
  std::uint32_t buffer_ = 0;
  int bits_ = 0;
};

// Variable-width LZW as GIF wants it. A decoder adds each table entry one code later than the encoder, so the
// width grows once the newest entry no longer fits; the table starts over when it is full.
QByteArray Lzw(const std::vector<std::uint8_t>& pixels, int minCodeSize) {
  constexpr int kMaxCode = 4095;
  const int clear = 1 << minCodeSize;
  // Indexed by code * 256 + next pixel, it gives the code of the longer string. 0 means no entry,
  // which is unambiguous because new codes start at clear + 2; clear + 1 is the end code.
  std::vector<std::uint16_t> next(std::size_t(kMaxCode + 1) * 256, 0);
  int codeSize = minCodeSize + 1;
  int nextCode = clear + 2;
  BitWriter out;
  out.Put(clear, codeSize);
  // Needs at least one pixel. A pixel value is its own first code, so each must be below clear.
  int current = pixels.front();
  for (std::size_t i = 1; i < pixels.size(); ++i) {
    const int k = pixels[i];
    const std::size_t slot = std::size_t(current) * 256 + std::size_t(k);
    if (next[slot] != 0) {
      current = next[slot];
      continue;
    }
    out.Put(current, codeSize);
    next[slot] = std::uint16_t(nextCode);
    // With minCodeSize 2 the new entries start at 6 and codes take 3 bits; once entry 8 is made,
    // the next code takes 4.
    if (nextCode >= (1 << codeSize)) ++codeSize;
    if (nextCode == kMaxCode) {
      out.Put(clear, codeSize);
      std::fill(next.begin(), next.end(), 0);
      codeSize = minCodeSize + 1;
      nextCode = clear + 2;
    } else {
      ++nextCode;
    }
    current = k;
  }
  out.Put(current, codeSize);
  // The last code makes no entry here, but the decoder still adds one on reading it, so the width
  // is checked once more before the end code.
  if (nextCode >= (1 << codeSize) && codeSize < 12) ++codeSize;
  out.Put(clear + 1, codeSize);
  return out.Finish();
}

// Low byte first, as GIF stores its 16-bit numbers: 300 becomes 0x2C, 0x01.
void PutWord(QByteArray& out, int value) {
  out.push_back(char(value & 0xFF));
  out.push_back(char((value >> 8) & 0xFF));
}

}  // namespace

QImage QuantisedForGif(const QImage& image) {
  const Indexed indexed = Quantise(image);
  QImage out(indexed.width, indexed.height, QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      line[x] = indexed.palette[indexed.pixels[std::size_t(y) * std::size_t(out.width()) + std::size_t(x)]];
    }
  }
  return out;
}

QByteArray EncodeGif(const QImage& image) {
  const Indexed indexed = Quantise(image);
  // The colour table's size must be a power of two, at least 2. Five colours give 3 bits and 8
  // entries, the last three filled with black.
  int bits = 1;
  while ((1 << bits) < int(indexed.palette.size())) ++bits;
  QByteArray out("GIF89a");
  PutWord(out, indexed.width);
  PutWord(out, indexed.height);
  out.push_back(char(0xF0 | (bits - 1)));  // global colour table, 8-bit source colour
  out.push_back('\0');                     // background colour index
  out.push_back('\0');                     // square pixels
  for (int i = 0; i < (1 << bits); ++i) {
    const QRgb rgb = i < int(indexed.palette.size()) ? indexed.palette[std::size_t(i)] : qRgb(0, 0, 0);
    out.push_back(char(qRed(rgb)));
    out.push_back(char(qGreen(rgb)));
    out.push_back(char(qBlue(rgb)));
  }
  out.push_back(',');
  PutWord(out, 0);
  PutWord(out, 0);
  PutWord(out, indexed.width);
  PutWord(out, indexed.height);
  out.push_back('\0');  // no local colour table, not interlaced
  // GIF does not allow a smaller LZW code size than 2, even for a two-colour picture.
  const int minCodeSize = std::max(2, bits);
  out.push_back(char(minCodeSize));
  const QByteArray data = Lzw(indexed.pixels, minCodeSize);
  // Data goes out in blocks of at most 255 bytes, each after its length: 600 bytes become 255, 255
  // and 90. The zero length written after the loop ends the list.
  for (qsizetype at = 0; at < data.size(); at += 255) {
    const qsizetype n = std::min<qsizetype>(255, data.size() - at);
    out.push_back(char(n));
    out.append(data.mid(at, n));
  }
  out.push_back('\0');
  out.push_back(';');
  return out;
}

}  // namespace make_pictures
