#pragma once

#include <cstdint>

namespace ovi::efi {

// What a drive answers to IDENTIFY DEVICE.
struct __attribute__((packed)) AtaIdentifyData {
  static constexpr uint16_t kNotSata = 0xFFFF;
  static constexpr uint16_t kSataGen1OrGen2 = 0x0006;
  static constexpr uint16_t kSettingsPreservation = 0x0040;
  static constexpr uint16_t kSecurityEnabled = 0x0002;
  static constexpr uint16_t kSecurityLocked = 0x0004;

  uint16_t words_0_to_75[76];
  uint16_t sata_capabilities;
  uint16_t word_77;
  uint16_t sata_features;
  uint16_t words_79_to_127[49];
  uint16_t security_status;
  uint16_t words_129_to_255[127];
};
static_assert(sizeof(AtaIdentifyData) == 512);

}  // namespace ovi::efi
