#pragma once

#include <algorithm>
#include <cstdint>

namespace platform {

// A colour as red, green and blue bytes, kept exactly as given: &h000001 and &h000000 are different values.
struct Color {
  std::uint8_t red = 0, green = 0, blue = 0;

  // From &hRRGGBB; bits above the lower 24 are ignored.
  static constexpr Color FromRgb(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
  }
  constexpr std::uint32_t Rgb() const {
    return (std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | std::uint32_t{blue};
  }
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

// Each component is clamped to 0 to 255.
constexpr Color RGB(int red, int green, int blue) {
  auto byte = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
  return {byte(red), byte(green), byte(blue)};
}

}  // namespace platform
