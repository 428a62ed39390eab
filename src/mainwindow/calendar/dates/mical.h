#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/date.h"

// The mini calendar's layout constants and its program-wide state. The variables are read and assigned
// through accessors named like them, each returning a reference into this run's state:
//   mical::micalmonth() = 12;  if (mical::micaldatesel()) ...;  mical::micaldatesel() = platform::Date();
namespace cyclora::mical {

// Where the mini calendar's controls go, in window coordinates and pixels.
inline constexpr std::int32_t micalleft = 510;     // left edge of the frame
inline constexpr std::int32_t micaltop = 110;      // top of the month header
inline constexpr std::int32_t micaltopframe = 70;  // the frame's top band, above the header
inline constexpr std::int32_t micalfw = 167;       // frame width
inline constexpr std::int32_t micalfh = 166;       // frame height below its top band
inline constexpr std::int32_t micalw = 21;         // a day cell's width
inline constexpr std::int32_t micalh = 17;         // a day cell's height

struct State {
  std::int32_t micalmonth = 0;  // the shown month, 1 to 12 once the main window has opened
  std::int32_t micalyear = 2009;
  std::int32_t micaltodayyear = 0;
  std::int32_t micaltodaymonth = 0;
  std::int32_t micaltodayday = 0;
  std::optional<platform::Date> micalhoy;      // empty until the mini calendar is laid out
  std::optional<platform::Date> micaldatesel;  // empty until the main window opens
  // The month and year of the date last typed into the date field, on which the mini calendar then
  // opens; 0 for none typed since the start or the last pick (it opens on the start-up month).
  std::int32_t micaltypedmonth = 0;
  std::int32_t micaltypedyear = 0;
};

// This run's state, made at its first use.
State& state();

inline std::int32_t& micalmonth() {
  return state().micalmonth;
}
inline std::int32_t& micalyear() {
  return state().micalyear;
}
inline std::int32_t& micaltodayyear() {
  return state().micaltodayyear;
}
inline std::int32_t& micaltodaymonth() {
  return state().micaltodaymonth;
}
inline std::int32_t& micaltodayday() {
  return state().micaltodayday;
}
inline std::optional<platform::Date>& micalhoy() {
  return state().micalhoy;
}
inline std::optional<platform::Date>& micaldatesel() {
  return state().micaldatesel;
}
inline std::int32_t& micaltypedmonth() {
  return state().micaltypedmonth;
}
inline std::int32_t& micaltypedyear() {
  return state().micaltypedyear;
}

// "Jan" to "Dec", never localised; OutOfBoundsException outside 1 to 12.
std::string micalmonthnm(std::int32_t month);

}  // namespace cyclora::mical
