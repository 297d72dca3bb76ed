#pragma once

#include "platform/uefi/types.h"

namespace ovi::efi {

// Offsets in a function's configuration space.
inline constexpr uint32_t kPciIdRegister = 0x00;     // the vendor below, the device above
inline constexpr uint32_t kPciClassRegister = 0x08;  // class and subclass in the upper half
inline constexpr uint32_t kPciSubclassRegister = 0x0A;
inline constexpr uint32_t kPciSecondaryBusRegister = 0x19;  // of a bridge

struct PciLocation {
  uint8_t bus;
  uint8_t device;
  uint8_t function;

  friend bool operator==(PciLocation, PciLocation) = default;
};

enum class PciIoWidth : uint32_t { Uint8, Uint16, Uint32, Uint64 };

struct PciIoProtocol {
  static constexpr Guid kGuid = MakeGuid("4CF5B200-68B8-4CA5-9EEC-B23E3F50029A");
  using Self = PciIoProtocol;

  void* polling[2];
  void* memory_access[2];
  void* io_access[2];
  Status (*ReadConfig)(Self* self, PciIoWidth width, uint32_t offset, size_t count, void* buffer);
  Status (*WriteConfig)(Self* self, PciIoWidth width, uint32_t offset, size_t count, const void* buffer);
  void* bus_mastering[6];
  Status (*GetLocation)(Self* self, size_t* segment, size_t* bus, size_t* device, size_t* function);
  void* attributes[3];
  uint64_t rom_size;
  void* rom_image;
};
static_assert(offsetof(PciIoProtocol, GetLocation) == 112 && sizeof(PciIoProtocol) == 160);

}  // namespace ovi::efi
