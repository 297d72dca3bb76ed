// The compatibility support module, which boots the devices of the BIOS Boot Specification (BBS) table.
#pragma once

#include "platform/uefi/ata.h"
#include "platform/uefi/device_path.h"
#include "platform/uefi/runtime_services.h"
#include "platform/variables.h"

namespace ovi::efi {

enum class BbsDeviceType : uint16_t {
  Floppy = 1,
  HardDisk = 2,
  CdRom = 3,
  Pcmcia = 4,
  Usb = 5,
  EmbeddedNetwork = 6,
  Bev = 0x80,
};

// Any lower priority is a rank: 0 boots first.
inline constexpr uint16_t kBbsDoNotBoot = 0xFFFC;
inline constexpr uint16_t kBbsLowestPriority = 0xFFFD;
inline constexpr uint16_t kBbsUnprioritized = 0xFFFE;
inline constexpr uint16_t kBbsIgnoreEntry = 0xFFFF;

struct __attribute__((packed)) BbsEntry {
  uint16_t priority;
  uint32_t bus;
  uint32_t device;
  uint32_t function;
  uint8_t pci_class;
  uint8_t pci_subclass;
  uint16_t manufacturer_offset;
  uint16_t manufacturer_segment;
  BbsDeviceType device_type;
  uint16_t status;
  uint16_t boot_handler_offset;
  uint16_t boot_handler_segment;
  uint16_t description_offset;
  uint16_t description_segment;
  uint32_t init_reserved;
  uint32_t interrupt_handlers[4];
  uint8_t drive_number;
  uint32_t additional_handlers[2];
  Handle handle;  // The two fields that the standard leaves to the firmware's maker.
};
static_assert(offsetof(BbsEntry, drive_number) == 52 && offsetof(BbsEntry, handle) == 61 && sizeof(BbsEntry) == 69);

// One IDE channel.
struct __attribute__((packed)) HddInfo {
  uint16_t status;
  uint32_t bus;
  uint32_t device;
  uint32_t function;
  uint16_t command_base;
  uint16_t control_base;
  uint16_t bus_master_base;
  uint8_t irq;
  AtaIdentifyData drives[2];  // master, slave
};
static_assert(sizeof(HddInfo) == 1045);

struct LegacyBiosProtocol {
  static constexpr Guid kGuid = MakeGuid("DB9A1E3D-45CB-4ABB-853B-E5387FDB2E2D");
  using Self = LegacyBiosProtocol;

  void* Int86;
  void* FarCall86;
  void* CheckPciRom;
  void* InstallPciRom;
  Status (*LegacyBoot)(Self* self, const DevicePathProtocol* bbs_path, uint32_t options_size, const void* options);
  void* UpdateKeyboardLedStatus;
  Status (*GetBbsInfo)(Self* self, uint16_t* channel_count, HddInfo** channels, uint16_t* entry_count,
                       BbsEntry** entries);
  void* ShadowAllLegacyOproms;
  void* PrepareToBootEfi;
  void* GetLegacyRegion;
  void* CopyLegacyRegion;
  void* BootUnconventionalDevice;
};
static_assert(offsetof(LegacyBiosProtocol, LegacyBoot) == 32 && offsetof(LegacyBiosProtocol, GetBbsInfo) == 48);

inline constexpr Guid kLegacyDevOrderGuid = MakeGuid("A56074DB-65FE-45F7-BD21-2D2BDD8E9652");
inline constexpr VariableName kLegacyDevOrderVariable{u"LegacyDevOrder", kLegacyDevOrderGuid};

}  // namespace ovi::efi
