#include "textui/calendar.h"

namespace ovi {

// Gauss's congruence, whose year starts in March.
unsigned DayOfWeek(const efi::Time& date) {
  // The calendar repeats every 400 years; adding them keeps the year before year 0 positive.
  constexpr unsigned kCycleYears = 400;
  const bool before_march = date.month <= 2;
  const unsigned month = before_march ? date.month + 10 : date.month - 2;
  const unsigned year = date.year + kCycleYears - (before_march ? 1 : 0);
  const unsigned century = year / 100;
  const unsigned rest = year % 100;
  return (date.day + (13 * month - 1) / 5 + rest + rest / 4 + century / 4 + 5 * century) % 7;
}

uint8_t DaysInMonth(unsigned year, unsigned month) {
  const bool leap_year = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  if (month == 2) return leap_year ? 29 : 28;
  return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

}  // namespace ovi
