#pragma once

#include "platform/uefi/types.h"

namespace ovi {

// 0 for Sunday to 6 for Saturday.
unsigned DayOfWeek(const efi::Time& date);
// By the Gregorian calendar; `month` counts from 1.
uint8_t DaysInMonth(unsigned year, unsigned month);

}  // namespace ovi
