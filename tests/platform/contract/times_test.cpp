// File times and calendar times.
#include "platform/times.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>

#include "tests/platform/contract/ContractEnvironment.h"

namespace {

// Joins the two 32-bit halves into one 100-ns count from 1601-01-01; for example high 1 and low 0
// give 4294967296.
std::uint64_t Ticks(const FILETIME& time) {
  return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}
// The casts keep the low 32 bits and the bits above them; FileTime(0x100000000) gives low 0 and
// high 1.
FILETIME FileTime(std::uint64_t ticks) { return FILETIME{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)}; }
SYSTEMTIME Date(WORD year, WORD month, WORD day, WORD hour = 0, WORD minute = 0, WORD second = 0, WORD ms = 0) {
  // wDayOfWeek is left 0: the conversion to a file time must not need it, and the conversion back
  // must fill it in for the check on dayOfWeek.
  return SYSTEMTIME{year, month, 0, day, hour, minute, second, ms};
}

TEST(FileTimes, ConvertBothWaysWithTheCalendar) {
  struct Case {
    SYSTEMTIME date;
    std::optional<std::uint64_t> ticks;
    WORD dayOfWeek;
  };
  // 1601 to 1970 is 134774 days; 134774 × 86400 s × 10^7 ticks per second = 116444736000000000.
  // The last case has no tick count, so for it only the round trip and the weekday are checked.
  const Case cases[] = {
      {Date(1601, 1, 1), 0, 1},                                          // a Monday
      {Date(1970, 1, 1), 116'444'736'000'000'000, 4},                    // Thursday
      {Date(2000, 2, 29, 12, 34, 56, 789), 125'963'012'967'890'000, 2},  // a leap day, Tuesday
      {Date(30827, 12, 31, 23, 59, 59, 999), std::nullopt, 5},           // the last day there is, a Friday
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date.wYear);
    FILETIME time{};
    ASSERT_TRUE(SystemTimeToFileTime(&c.date, &time));
    if (c.ticks) {
      EXPECT_EQ(Ticks(time), *c.ticks);
    }
    SYSTEMTIME back{};
    ASSERT_TRUE(FileTimeToSystemTime(&time, &back));
    EXPECT_EQ(back.wYear, c.date.wYear);
    EXPECT_EQ(back.wMonth, c.date.wMonth);
    EXPECT_EQ(back.wDay, c.date.wDay);
    EXPECT_EQ(back.wHour, c.date.wHour);
    EXPECT_EQ(back.wMinute, c.date.wMinute);
    EXPECT_EQ(back.wSecond, c.date.wSecond);
    EXPECT_EQ(back.wMilliseconds, c.date.wMilliseconds);
    EXPECT_EQ(back.wDayOfWeek, c.dayOfWeek);
  }
}

// Last error is cleared first, so an ERROR_INVALID_PARAMETER left by an earlier call cannot
// satisfy the check.
void ExpectRefused(const SYSTEMTIME& date) {
  FILETIME time{};
  SetLastError(0);
  EXPECT_FALSE(SystemTimeToFileTime(&date, &time)) << date.wYear << "-" << date.wMonth << "-" << date.wDay;
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(FileTimes, ImpossibleTimesAreRefused) {
  // Each date breaks one rule: month 13, 31 April, hour 24, minute 60, second 60, 1000 ms, a day
  // before 1601, and month 0.
  const SYSTEMTIME impossible[] = {Date(2021, 13, 1),          Date(2021, 4, 31),
                                   Date(2021, 1, 1, 24),       Date(2021, 1, 1, 0, 60),
                                   Date(2021, 1, 1, 0, 0, 60), Date(2021, 1, 1, 0, 0, 0, 1000),
                                   Date(1600, 12, 31),         Date(2021, 0, 1)};
  for (const SYSTEMTIME& date : impossible) ExpectRefused(date);
  // 29 February of a year that is no leap year.
  if (!contract::KnownWineDifference("SystemTimeToFileTime converts 29 February 2021"))
    ExpectRefused(Date(2021, 2, 29));
  // Only the top bit is set, so the count is beyond anything a SYSTEMTIME can hold, and the
  // conversion back must refuse it.
  FILETIME tooLate = FileTime(0x8000000000000000ull);
  SYSTEMTIME out{};
  EXPECT_FALSE(FileTimeToSystemTime(&tooLate, &out));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

// Whatever the machine's time zone: the two clocks read the same moment.
TEST(LocalTime, LocalAndSystemClocksDifferByTheOffset) {
  SYSTEMTIME system{}, local{};
  GetSystemTime(&system);
  GetLocalTime(&local);
  FILETIME systemTime{}, localTime{}, expectedLocal{};
  ASSERT_TRUE(SystemTimeToFileTime(&system, &systemTime));
  ASSERT_TRUE(SystemTimeToFileTime(&local, &localTime));
  // Applying the zone offset to the system clock's reading has to land within seconds of the local
  // clock's own reading.
  ASSERT_TRUE(FileTimeToLocalFileTime(&systemTime, &expectedLocal));
  // Read a moment apart: allow a few seconds.
  double apart = (static_cast<double>(Ticks(localTime)) - static_cast<double>(Ticks(expectedLocal))) / 1e7;
  EXPECT_LT(std::abs(apart), 5.0);
  EXPECT_GE(system.wYear, 2024);
}

TEST(FileTimes, Compare) {
  // late sets only the high half and early only the low half (100 versus 0), so the order comes
  // out right only if the high halves are compared first.
  FILETIME early = FileTime(100), late = FileTime(0x100000000ull);
  // CompareFileTime is expected to return exactly -1, 0 or 1, not just a negative or positive
  // number.
  EXPECT_EQ(CompareFileTime(&early, &late), -1);
  EXPECT_EQ(CompareFileTime(&late, &early), 1);
  EXPECT_EQ(CompareFileTime(&late, &late), 0);
}

}  // namespace
