// The Key#### variables: POST hot keys that boot an option.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace ovi {

struct KeyOption {
  uint16_t scan_code = 0;
  char16_t character = 0;
  uint32_t shift_state = 0;
  uint16_t boot_option = 0;
  uint32_t boot_option_crc = 0;
};

std::vector<KeyOption>& KeyOptions();

// Says in "BootOptionSupport" that there are hot keys, and reads them all.
void EnumerateKeyOptions();

// Takes the variable unless it is malformed, or its boot option has changed since it was written.
void AddKeyOption(std::u16string_view name);

}  // namespace ovi
