// The time and date texts of the directory listing.
#include "run/directory_listing.h"

#include <gtest/gtest.h>

namespace {

// Hours start at bit 11 and minutes at bit 5; the low five bits stay zero for a caller to OR in
// two-second steps.
uint16_t Time(int hours, int minutes) { return static_cast<uint16_t>(hours << 11 | minutes << 5); }
uint16_t Date(int year, int month, int day) {
  return static_cast<uint16_t>((year - 1980) << 9 | month << 5 | day);
}

TEST(FormatDosTime, ShowsTheHourModulo12WithItsHalfOfTheDay) {
  EXPECT_EQ(FormatDosTime(Time(0, 5)), "00:05 am");
  // 12 modulo 12 is 0, so only "pm" tells this from half past midnight.
  EXPECT_EQ(FormatDosTime(Time(12, 30)), "00:30 pm");
  EXPECT_EQ(FormatDosTime(Time(13, 5)), "01:05 pm");
  EXPECT_EQ(FormatDosTime(Time(11, 59)), "11:59 am");
  EXPECT_EQ(FormatDosTime(Time(23, 0) | 29), "11:00 pm");  // seconds are not shown
}

TEST(FormatDosDate, ShowsTheYearLess1900) {
  EXPECT_EQ(FormatDosDate(Date(1999, 12, 31)), "12/31/99");
  EXPECT_EQ(FormatDosDate(Date(1980, 1, 1)), "01/01/80");
  // 2000 - 1900 is 100, so the text grows to nine characters.
  EXPECT_EQ(FormatDosDate(Date(2000, 1, 1)), "01/01/100");
  EXPECT_EQ(FormatDosDate(Date(2005, 6, 15)), "06/15/105");
  // 2107 - 1980 is 127, the largest year offset that the seven bits above the month hold.
  EXPECT_EQ(FormatDosDate(Date(2107, 12, 31)), "12/31/207");
}

}  // namespace
