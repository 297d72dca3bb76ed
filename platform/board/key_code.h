#pragma once

#include "platform/uefi/text_input.h"

namespace ovi {

struct KeyRecord {
  efi::ScanCode scan_code = efi::ScanCode::None;
  char16_t character = 0;
  uint32_t shift_state = 0;
  uint8_t toggle_state = 0;
  uint32_t physical_key = 0;
  uint32_t further_data = 0;  // the keyboard driver's own; copied with the record
};
static_assert(offsetof(KeyRecord, toggle_state) == 8 && offsetof(KeyRecord, physical_key) == 12);
static_assert(sizeof(KeyRecord) == 20);

namespace efi {

// The board's keyboard input, on the console input handle.
struct KeyCodeProtocol {
  static constexpr Guid kGuid = MakeGuid("0ADFB62D-FF74-484C-8944-F85C4BEA87A8");

  Status (*Reset)(KeyCodeProtocol* self, Boolean extended_verification);
  // NotReady when no key waits.
  Status (*ReadKey)(KeyCodeProtocol* self, KeyRecord* key);
  Event wait_for_key;
};

}  // namespace efi
}  // namespace ovi
