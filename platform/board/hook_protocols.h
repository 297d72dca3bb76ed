// Optional services of the platform that the hooks call, each declared as far as it is used.
#pragma once

#include "platform/uefi/ata.h"
#include "platform/uefi/types.h"

namespace ovi::efi {

struct __attribute__((packed)) RecoveryFolder {
  uint8_t enabled;
  char16_t name[100];  // below \EFI
  uint8_t reserved;
};
static_assert(sizeof(RecoveryFolder) == 202);

// Starts a second copy of the operating system's boot manager, for recovery.
struct RecoveryProtocol {
  static constexpr Guid kGuid = MakeGuid("473A2909-ED0E-4A61-8792-DC3383C8C01A");

  void* reserved;
  void (*OnSetupEntry)();
  Boolean (*IsRequested)();
  Status (*GetFolder)(RecoveryFolder* folder);
};

struct PostPollProtocol {
  static constexpr Guid kGuid = MakeGuid("C7D5F90C-142D-4378-9CEA-50999C883913");

  void* reserved;
  Status (*Poll)(PostPollProtocol* self, size_t flags);
};

struct BootObserverProtocol {
  static constexpr Guid kGuid = MakeGuid("A33319B5-8EE1-45E0-8C9F-809F5B0902CC");

  void (*OnImageStart)();
  void (*OnImageReturn)();
};

struct ShadowRegion {
  PhysicalAddress address;
  size_t size;
};

// Copies tables into the legacy BIOS area below 1 MiB, where old software looks for them.
struct ShadowTablesProtocol {
  static constexpr Guid kGuid = MakeGuid("01FA319E-C36C-4F19-9D9D-D0290DBEE928");

  void* reserved;
  // `placed` is optional.
  Status (*Place)(const void* table, size_t alignment, size_t size, ShadowRegion* placed);
};

// Plain data.
struct TpmStateProtocol {
  static constexpr Guid kGuid = MakeGuid("BB6CBEFF-E072-40D2-A6EB-BAB75BDE87E7");

  uint8_t settings[0x18];
  uint32_t active_pcr_banks;
};

struct __attribute__((packed)) AtaCommand {
  static constexpr uint8_t kSetFeatures = 0xEF;
  static constexpr uint8_t kDisableSataFeature = 0x90;
  static constexpr uint16_t kSettingsPreservation = 6;

  void* buffer;
  uint64_t buffer_size;
  uint8_t feature;
  uint16_t count;
  uint64_t block;
  uint8_t device;
  uint8_t command;
  uint8_t reserved[20];
};
static_assert(sizeof(AtaCommand) == 49);

struct SataDevice {
  SataDevice* next;  // null after the last
  AtaIdentifyData identify;
};

struct SataBusProtocol {
  static constexpr Guid kGuid = MakeGuid("B2FA4764-3B6E-43D3-91DF-87D15A3E5668");

  SataDevice* devices;
  Status (*Execute)(SataDevice* device, AtaCommand* command);
};

}  // namespace ovi::efi
