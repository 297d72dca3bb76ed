#pragma once

#include <cstdint>

namespace ovi::efi {

// What a drive answers to IDENTIFY DEVICE.
struct __attribute__((packed)) AtaIdentifyData {
  static constexpr uint16_t kPacketDevice = 0x8000;    // in `configuration`
  static constexpr uint16_t kLongAddresses = 0x0400;   // in `command_sets`
  static constexpr uint16_t kSectorSizeBits = 0xD000;  // in `sector_layout`: whether it is valid, and the next
  static constexpr uint16_t kOwnSectorSize = 0x5000;   // `words_per_sector` holds
  static constexpr uint16_t kNotSata = 0xFFFF;
  static constexpr uint16_t kSataGen1OrGen2 = 0x0006;
  static constexpr uint16_t kSettingsPreservation = 0x0040;
  static constexpr uint16_t kSecurityEnabled = 0x0002;
  static constexpr uint16_t kSecurityLocked = 0x0004;

  uint16_t configuration;
  uint16_t words_1_to_26[26];
  char model[40];  // padded with blanks, and with the two characters of each word exchanged
  uint16_t words_47_to_59[13];
  uint32_t sectors;
  uint16_t words_62_to_75[14];
  uint16_t sata_capabilities;
  uint16_t word_77;
  uint16_t sata_features;
  uint16_t words_79_to_82[4];
  uint16_t command_sets;
  uint16_t words_84_to_99[16];
  uint64_t long_sectors;
  uint16_t words_104_to_105[2];
  uint16_t sector_layout;
  uint16_t words_107_to_116[10];
  uint32_t words_per_sector;
  uint16_t words_119_to_127[9];
  uint16_t security_status;
  uint16_t words_129_to_255[127];
};
static_assert(sizeof(AtaIdentifyData) == 512);

}  // namespace ovi::efi
