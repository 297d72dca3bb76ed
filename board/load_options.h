// The boot options as the board's boot manager keeps them.
#pragma once

#include <string_view>

#include "base/load_option.h"

namespace ovi::board {

// Writes an active option under the lowest free number, which it gives, and puts it at the end of BootOrder.
Result<uint16_t> AddBootOption(std::u16string_view description, const DevicePath& path);

// Also takes it out of BootOrder, and removes its hot keys.
void RemoveBootOption(uint16_t number);

// Takes out the menu of the firmware underneath, which the setup driver replaces, and the keys that open it.
void RemoveFirmwareMenu();

// Gives each drive with a default loader an option, and removes those it gave to drives that have gone.
void UpdateDriveOptions();

}  // namespace ovi::board
