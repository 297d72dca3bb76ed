// The emulator's USB tablet.
#pragma once

#include <cstdint>

namespace ovi::board {

inline constexpr uint16_t kTabletVendor = 0x0627;
inline constexpr int32_t kTabletRange = 0x8000;

struct __attribute__((packed)) TabletReport {
  static constexpr uint8_t kLeft = 1;
  static constexpr uint8_t kRight = 2;
  static constexpr uint8_t kMiddle = 4;

  uint8_t buttons;
  uint16_t x;
  uint16_t y;
  int8_t wheel;
};
static_assert(sizeof(TabletReport) == 6);

}  // namespace ovi::board
