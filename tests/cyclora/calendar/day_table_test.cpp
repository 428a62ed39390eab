/*
 * Checks the day table without a window: how typed lengths are read, how the ovulation index
 * follows from them, and which codes land on which rows. Texts pass through LengthValue, the index
 * through OvulationIndex and back from its text, and BuildDayTable then fills one row per cycle
 * day between a row 0 and a closing row. GivesOvulationDay is a separate question that
 * BuildDayTable does not ask, so the table cases also cover lengths for which it says no, such as
 * a cycle of 28.5 days.
 */
#include "mainwindow/calendar/dates/day_table.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/text.h"

namespace cyclora::calendar {
namespace {

using Days = std::vector<int>;

// Days first to last of each range.
Days Ranges(std::initializer_list<std::pair<int, int>> ranges) {
  Days days;
  // Both ends count, so {10, 14} and {16, 17} give seven days. Keep the ranges ascending, because
  // the result is compared in order with the rows that RowsHolding finds from the top down.
  for (auto [first, last] : ranges) {
    for (int d = first; d <= last; ++d) days.push_back(d);
  }
  return days;
}

// Matches the whole cell text, so a search for " " does not find empty cells.
Days RowsHolding(const std::vector<DayRow>& table, int column, const std::string& code) {
  Days rows;
  for (std::size_t r = 0; r < table.size(); ++r) {
    if (table[r][column] == code) rows.push_back(static_cast<int>(r));
  }
  return rows;
}

// As the window does it: OV goes through its text field and is read back.
std::vector<DayRow> Calculate(const CycleLengths& l) {
  // The detour through text matters because the table is then built from what the text says, not
  // from the computed double. For 28 and 14 the index 16 becomes "16" and is read back as 16.
  return BuildDayTable(l, LengthValue(platform::Str(OvulationIndex(l.cycle, l.luteal))));
}

// One code in one column, with the full list of rows that hold it. The same letter can stand in
// several columns, as "x" does, so the column is part of the key.
struct ColumnCode {
  int column;
  const char* code;
  Days rows;
};

struct TableCase {
  const char* name;
  CycleLengths lengths;
  // Whole cycle days plus two: 28 days give 30 rows, with the days on rows 1 to 28.
  std::size_t rows;
  std::vector<ColumnCode> codes;  // every code of the table; all other cells are " " (day type) or empty
};

// GoogleTest finds this by argument-dependent lookup and shows a failing case by its name, so it
// must stay in the same namespace as TableCase.
void PrintTo(const TableCase& c, std::ostream* out) {
  *out << c.name;
}

// In order: cycle, luteal phase, menses, fertile days before ovulation and fertile days after it.
const CycleLengths kDefaults{28, 14, 5, 5, 2};

class DayTableCases : public ::testing::TestWithParam<TableCase> {};

// Checks both directions. The loop over the codes proves that each expected code is on exactly its
// rows; the count of blanks then proves that no other cell holds anything.
TEST_P(DayTableCases, HoldExactlyTheirCodes) {
  const TableCase& c = GetParam();
  const std::vector<DayRow> table = Calculate(c.lengths);
  ASSERT_EQ(table.size(), c.rows);
  std::size_t coded = 0;
  for (const ColumnCode& expected : c.codes) {
    EXPECT_EQ(RowsHolding(table, expected.column, expected.code), expected.rows)
        << "column " << expected.column << " \"" << expected.code << "\"";
    // Adds the expected rows, not the found ones. The sum is right only if a case lists each
    // column and code pair once.
    coded += expected.rows.size();
  }
  std::size_t blank = 0;
  for (const DayRow& row : table) {
    // A blank day type is a single space while the other columns are blank when empty, so column 0
    // is counted apart. An empty day type counts as neither and fails the total.
    blank += row[kDayTypeColumn] == " ";
    for (int column = 1; column < kDayTableColumnCount; ++column) blank += row[column].empty();
  }
  // In the Defaults case 30 rows of 5 columns make 150 cells: 53 coded and 97 blank.
  EXPECT_EQ(coded + blank, table.size() * kDayTableColumnCount) << "a cell holds an unexpected text";
}

// Work the expected rows out from the ovulation row, one less than the index. Defaults has index
// 16, so "o" is on row 15, the fertile days are 10 to 14 and 16 to 17, and the avoid column
// reaches two rows further on both sides, 8 to 19. LongMensesShortWindow has 3 days on each side,
// which gives 12 to 18 and 10 to 20. Names must be unique and hold only letters, digits or
// underscores, since the last argument turns them into test names.
INSTANTIATE_TEST_SUITE_P(
    DayTable, DayTableCases,
    ::testing::Values(
        TableCase{"Defaults",
                  kDefaults,
                  30,
                  {{kDayTypeColumn, "m", Ranges({{1, 5}})},
                   {kDayTypeColumn, "f", Ranges({{10, 14}, {16, 17}})},
                   {kDayTypeColumn, "o", {15}},
                   {kAvoidPregnancyColumn, "x", Ranges({{8, 19}})},
                   {kConceiveGirlColumn, "g", {10, 11}},
                   {kConceiveGirlColumn, "x", Ranges({{12, 17}})},
                   {kConceiveBoyColumn, "b", {15, 16}},
                   {kConceiveBoyColumn, "x", Ranges({{6, 14}, {17, 17}})},
                   {kConceiveChildColumn, "s", Ranges({{10, 17}})}}},
        TableCase{"LongMensesShortWindow",
                  {28, 14, 7, 3, 3},
                  30,
                  {{kDayTypeColumn, "m", Ranges({{1, 7}})},
                   {kDayTypeColumn, "f", Ranges({{12, 14}, {16, 18}})},
                   {kDayTypeColumn, "o", {15}},
                   {kAvoidPregnancyColumn, "x", Ranges({{10, 20}})},
                   {kConceiveGirlColumn, "g", {12, 13}},
                   {kConceiveGirlColumn, "x", Ranges({{14, 17}})},
                   {kConceiveBoyColumn, "b", {15, 16}},
                   {kConceiveBoyColumn, "x", Ranges({{8, 14}, {17, 17}})},
                   {kConceiveChildColumn, "s", Ranges({{12, 18}})}}},
        TableCase{"LongCycle",
                  {35, 14, 5, 5, 2},
                  37,
                  {{kDayTypeColumn, "m", Ranges({{1, 5}})},
                   {kDayTypeColumn, "f", Ranges({{17, 21}, {23, 24}})},
                   {kDayTypeColumn, "o", {22}},
                   {kAvoidPregnancyColumn, "x", Ranges({{15, 26}})},
                   {kConceiveGirlColumn, "g", {17, 18}},
                   {kConceiveGirlColumn, "x", Ranges({{19, 24}})},
                   {kConceiveBoyColumn, "b", {22, 23}},
                   {kConceiveBoyColumn, "x", Ranges({{6, 21}, {24, 24}})},
                   {kConceiveChildColumn, "s", Ranges({{17, 24}})}}},
        // Menses last into the fertile window: those days stay menses days.
        TableCase{"MensesInTheFertileWindow",
                  {15, 8, 5, 5, 2},
                  17,
                  {{kDayTypeColumn, "m", Ranges({{1, 5}})},
                   {kDayTypeColumn, "f", {6, 7, 9, 10}},
                   {kDayTypeColumn, "o", {8}},
                   {kAvoidPregnancyColumn, "x", Ranges({{1, 12}})},
                   {kConceiveGirlColumn, "g", {3, 4}},
                   {kConceiveGirlColumn, "x", Ranges({{5, 10}})},
                   {kConceiveBoyColumn, "b", {8, 9}},
                   {kConceiveBoyColumn, "x", {6, 7, 10}},
                   {kConceiveChildColumn, "s", Ranges({{3, 10}})}}},
        // OV 16.5: no ovulation day, and later rules overwrite where fractional windows overlap.
        TableCase{"FractionalCycle",
                  {28.5, 14, 5, 5, 2},
                  30,
                  {{kDayTypeColumn, "m", Ranges({{1, 5}})},
                   {kDayTypeColumn, "f", Ranges({{10, 18}})},
                   {kAvoidPregnancyColumn, "x", Ranges({{8, 20}})},
                   {kConceiveGirlColumn, "g", {10, 11}},
                   {kConceiveGirlColumn, "x", Ranges({{12, 18}})},
                   {kConceiveBoyColumn, "b", {16, 17}},
                   {kConceiveBoyColumn, "x", Ranges({{6, 15}})},
                   {kConceiveChildColumn, "s", Ranges({{10, 18}})}}},
        // The window runs past the last cycle day: nothing lands on the closing row.
        TableCase{"WindowPastTheEnd",
                  {16, 2, 5, 5, 2},
                  18,
                  {{kDayTypeColumn, "m", Ranges({{1, 5}})},
                   {kDayTypeColumn, "f", Ranges({{10, 14}, {16, 16}})},
                   {kDayTypeColumn, "o", {15}},
                   {kAvoidPregnancyColumn, "x", Ranges({{8, 16}})},
                   {kConceiveGirlColumn, "g", {10, 11}},
                   {kConceiveGirlColumn, "x", Ranges({{12, 16}})},
                   {kConceiveBoyColumn, "b", {15, 16}},
                   {kConceiveBoyColumn, "x", Ranges({{6, 14}})},
                   {kConceiveChildColumn, "s", Ranges({{10, 16}})}}},
        // A luteal phase longer than the cycle: the window lies before day 1, only its edge reaches row 0.
        TableCase{"WindowBeforeTheStart",
                  {10, 14, 5, 5, 2},
                  12,
                  {{kDayTypeColumn, "m", Ranges({{1, 5}})}, {kAvoidPregnancyColumn, "x", {0, 1}}}},
        TableCase{"NoCycleDaysCodesOnRowZero",
                  {0, -2, 5, 5, 2},
                  2,
                  {{kAvoidPregnancyColumn, "x", {0}},
                   {kConceiveGirlColumn, "x", {0}},
                   {kConceiveChildColumn, "s", {0}}}},
        TableCase{"NegativeCycleHasNoCodes", {-3, -5, 5, 5, 2}, 2, {}}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return info.param.name; });

// An infinite length counts as 0 in the index: "1e999" with 14 gives 0 - 14 + 2 = -12, the same as
// an empty cycle text, and two infinite lengths give 2 rather than a NaN.
TEST(DayTable, OvulationIndexIsWrittenAsTextThatReadsBack) {
  const struct {
    const char* cycle;
    const char* luteal;
    const char* text;
  } cases[] = {
      {"28", "14", "16"},   {"35", "14", "23"},     {"28.5", "14", "16.5"}, {"", "14", "-12"},
      {"abc", "14", "-12"}, {"1e999", "14", "-12"}, {"28", "1e999", "30"},  {"-1e999", "-1e999", "2"},
  };
  for (const auto& c : cases) {
    const std::string text = platform::Str(OvulationIndex(LengthValue(c.cycle), LengthValue(c.luteal)));
    EXPECT_EQ(text, c.text) << c.cycle << " " << c.luteal;
  }
}

// The cycle text sizes the table; nothing the user types can make it huge.
TEST(DayTable, CycleTextGivesTheRowCount) {
  // The fraction is dropped, the days are held between 0 and 1000, and two rows are added: 28.9
  // gives 30, while 1000.9 and 1001 both give 1002. A huge finite cycle such as 1e308 is capped,
  // but an infinite one counts as no days.
  const struct {
    const char* cycle;
    std::size_t rows;
  } cases[] = {
      {"", 2},      {"abc", 2},    {"0", 2},         {"0.5", 2},     {"-3", 2},
      {"1", 3},     {"28.9", 30},  {"1000.9", 1002}, {"1001", 1002}, {"99999999", 1002},
      {"1e999", 2}, {"-1e999", 2}, {"1e308", 1002},  {"&h1C", 2},
  };
  for (const auto& c : cases) {
    CycleLengths lengths = kDefaults;
    lengths.cycle = LengthValue(c.cycle);
    const std::vector<DayRow> table = Calculate(lengths);
    ASSERT_EQ(table.size(), c.rows) << c.cycle;
    // Only the day type is checked on row 0, because other columns can carry codes there:
    // WindowBeforeTheStart has "x" on rows 0 and 1. The closing row must be blank in all five
    // columns.
    EXPECT_EQ(table.front()[kDayTypeColumn], " ") << c.cycle;
    EXPECT_EQ(table.back(), (DayRow{" ", "", "", "", ""})) << c.cycle;
  }
}

// A length is the decimal number its text begins with, exactly as Val reads decimals; texts written as
// hexadecimal, octal or binary ("&h", "&o", "&b") begin with no decimal number.
TEST(LengthReading, TakesTheDecimalNumberTheTextBeginsWith) {
  // Overflowing texts come out of LengthValue as infinity, not as 0 or an error, so code that uses
  // a length has to cope with infinite values itself.
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* text;
    double length;
  } cases[] = {
      {"28", 28},       {" 28", 28},   {"+28", 28},    {"028", 28},     {"-3", -3},   {"27.5", 27.5},
      {".5", 0.5},      {"2.8e1", 28}, {"2.8E+1", 28}, {"30 days", 30}, {"28 ", 28},  {"1e999", inf},
      {"-1e999", -inf}, {"1e-999", 0}, {"", 0},        {"   ", 0},      {"abc", 0},   {"x28", 0},
      {"&h1C", 0},      {" &H1c", 0},  {"&h", 0},      {"&o17", 0},     {"&b101", 0}, {"-&h1C", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LengthValue(c.text), c.length) << '"' << c.text << '"';
    // Texts with "&" are left out because there the two readers differ on purpose: "&h1C" is 28 to
    // Val and 0 to LengthValue.
    if (std::string_view(c.text).find('&') == std::string_view::npos) {
      EXPECT_EQ(LengthValue(c.text), platform::Val(c.text)) << '"' << c.text << "\" as Val reads it";
    }
  }
  EXPECT_EQ(platform::Val("&h1C"), 28) << "Val itself keeps its hexadecimal form for its other callers";
}

// A plan needs a whole cycle of 1 to kMaxCycleDays days and a whole luteal phase of at least 1 day that
// is shorter than the cycle, as their texts read.
TEST(OvulationDay, LiesInsideTheCycleOnlyForWholeLengthsThatFit) {
  // The ovulation row is cycle - luteal + 1. A luteal phase of at least 1 keeps it at or before
  // the last day, and one shorter than the cycle keeps it at row 2 or later. So "2" with "1" is
  // the smallest pair that works, on row 2, and "28" with "28" fails because it would give row 1.
  // Wholeness is judged on the value, not the spelling: "28.0" and "2.8e1" both pass.
  const struct {
    const char* cycle;
    const char* luteal;
    bool gives;
  } cases[] = {
      {"28", "14", true},     {"15", "8", true},     {"40", "20", true},      {"2", "1", true},
      {"1000", "999", true},  {"28.0", "14", true},  {"2.8e1", "14", true},   {"30 days", " 14", true},
      {"28", "40", false},    {"28", "28", false},   {"15", "20", false},     {"1", "1", false},
      {"28.5", "14", false},  {"28", "14.5", false}, {"abc", "14", false},    {"", "14", false},
      {"0", "14", false},     {"-28", "14", false},  {"1e9", "14", false},    {"1001", "14", false},
      {"1e999", "14", false}, {"&h1C", "14", false}, {"28", "0", false},      {"28", "", false},
      {"28", "-1", false},    {"28", "0.5", false},  {"28", "-1e999", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GivesOvulationDay(LengthValue(c.cycle), LengthValue(c.luteal)), c.gives)
        << '"' << c.cycle << "\" \"" << c.luteal << '"';
  }
  // Blank in all columns, unlike the table of a zero cycle, which has the same two rows but can
  // hold codes on row 0, as NoCycleDaysCodesOnRowZero shows.
  EXPECT_EQ(NoPlanTable(), (std::vector<DayRow>{{" ", "", "", "", ""}, {" ", "", "", "", ""}}));
}

// Only the row count is capped. The index still comes from the full cycle, 99999999 - 14 + 2, so
// the fertile window lies far past the last row and must leave no trace in the table.
TEST(DayTable, DaysOfAHugeCycleAfterTheMensesAreRegular) {
  CycleLengths lengths = kDefaults;
  lengths.cycle = 99999999;
  const std::vector<DayRow> table = Calculate(lengths);
  EXPECT_EQ(RowsHolding(table, kDayTypeColumn, "m"), Ranges({{1, 5}}));
  // Of the 1002 rows, 5 are menses and the other 997, row 0 and the closing row included, are
  // blank.
  EXPECT_EQ(RowsHolding(table, kDayTypeColumn, " ").size(), table.size() - 5);
}

}  // namespace
}  // namespace cyclora::calendar
