#pragma once

#include "platform/uefi/pci_io.h"

namespace ovi::efi {

struct PciRootBridgeIoProtocol {
  static constexpr Guid kGuid = MakeGuid("2F707EBB-4A1A-11D4-9A38-0090273FC14D");

  static constexpr uint64_t AddressOf(PciLocation at, uint8_t offset) {
    return uint64_t{at.bus} << 24 | uint64_t{at.device} << 16 | uint64_t{at.function} << 8 | offset;
  }

  Handle parent;
  void* polling[2];
  void* memory_access[2];
  void* io_access[2];
  Status (*ReadConfig)(PciRootBridgeIoProtocol* self, PciIoWidth width, uint64_t address, size_t count, void* buffer);
};
static_assert(offsetof(PciRootBridgeIoProtocol, ReadConfig) == 56);

}  // namespace ovi::efi
