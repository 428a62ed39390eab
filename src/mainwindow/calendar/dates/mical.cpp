/*
 * Keeps the mini calendar's variables in one State per program run, shared through the header's
 * accessors, and names months in fixed English.
 */
#include "mainwindow/calendar/dates/mical.h"

#include <array>

#include "platform/core/exceptions.h"
#include "platform/core/program_context.h"
#include "platform/core/text.h"

namespace cyclora::mical {

State& state() {
  return platform::ProgramGlobal<State>();
}

std::string micalmonthnm(std::int32_t month) {
  static constexpr std::array<const char*, 12> kNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Has to come before the lookup: a new State holds month 0, which would index kNames at -1.
  if (month < 1 || month > 12) {
    throw platform::OutOfBoundsException("No month abbreviation for " + platform::Str(month) + ".");
  }
  return kNames[month - 1];
}

}  // namespace cyclora::mical
