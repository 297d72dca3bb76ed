#pragma once

#include "platform/uefi/types.h"

namespace ovi {

// 0 for Sunday to 6 for Saturday.
unsigned DayOfWeek(const efi::Time& date);

}  // namespace ovi
