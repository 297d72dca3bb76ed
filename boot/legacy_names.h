#pragma once

#include <optional>
#include <string>

#include "boot/legacy_bios.h"

namespace ovi {

// What the menus call the device at `index`, which must lie inside the table.
std::u16string LegacyDeviceName(const BbsInfo& bbs, size_t index);

// How the device is attached, going by the last node of its path that tells.
std::optional<std::u16string> GetBbsDeviceDescription(const BbsInfo& bbs, size_t index);

}  // namespace ovi
