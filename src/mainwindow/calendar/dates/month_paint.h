#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "mainwindow/calendar/dates/day_table.h"
#include "platform/core/color.h"

// What the month painting decides for one day cell, without touching a control.
namespace cyclora::calendar {

// The row of the day table that the cell of date year/month/day shows, or none when the cell stays
// unpainted: the date lies before the date of last menstruation (the day after the base `baseSeconds`, the
// text of the hidden base field; empty is 0 seconds), or the table of `rowCount` rows holds no cycle day.
// The period is the cycle the table was calculated for: a table of a W-day cycle holds W + 2 rows. What
// the cycle field says now plays no part, so paging shows the plan last calculated. Days are counted in
// calendar days; times of day play no part.
std::optional<int> CycleRowOfDay(std::string_view baseSeconds, int year, int month, int day, int rowCount);

// The goal radio buttons; at most one is on.
enum class Goal { None, ConceiveChild, AvoidPregnancy, ConceiveBoy, ConceiveGirl };

// The first button that is on, in the order of the picture rules.
Goal SelectedGoal(bool conceiveChild, bool avoidPregnancy, bool conceiveBoy, bool conceiveGirl);

struct GoalPictureRule {
  Goal goal;
  DayTableColumn column;
  std::string_view code;
  std::string_view picture;
};

// Tested in this order.
inline constexpr std::array<GoalPictureRule, 6> kGoalPictureRules{{
    {Goal::ConceiveChild, kConceiveChildColumn, "s", "heart3"},
    {Goal::AvoidPregnancy, kAvoidPregnancyColumn, "x", "forbid1"},
    {Goal::ConceiveBoy, kConceiveBoyColumn, "b", "male1"},
    {Goal::ConceiveBoy, kConceiveBoyColumn, "x", "forbid1"},
    {Goal::ConceiveGirl, kConceiveGirlColumn, "g", "female1"},
    {Goal::ConceiveGirl, kConceiveGirlColumn, "x", "forbid1"},
}};

// The picture that the goal sets on a day of this row, or none.
std::optional<std::string_view> GoalPicture(Goal goal, const DayRow& row);

// The fill colours of the hidden palette ovals.
struct CalendarPalette {
  platform::Color regular;      // ovalo(0): background of every reset cell
  platform::Color menses;       // ovalo(1)
  platform::Color ovulation;    // ovalo(2)
  platform::Color fertile;      // ovalo(6)
  platform::Color regularBand;  // ovalo(8): band of every reset cell
};

// The colour of the background, band and band border of a day of this type; none keeps the reset look.
std::optional<platform::Color> DayTypeColour(std::string_view dayType, const CalendarPalette& palette);

}  // namespace cyclora::calendar
