/*
 * Gives the bed's hardware a processor signature and a PCI root bridge whose reads return a drive
 * controller's subclass. Both can be changed by calling again, while the bridge itself is
 * installed once.
 */
#include "tests/gui/frontend/board_drives.h"

#include "platform/protocols.h"
#include "platform/uefi/pci_root_bridge.h"
#include "tests/bed/hardware.h"

namespace ovi::bed {

void FitProcessor(uint32_t signature, uint32_t package, bool ide_mode) {
  static uint8_t subclass;
  // PCI counts IDE as subclass 1 and SATA as 6.
  subclass = ide_mode ? 1 : 6;
  Hardware().cpuid[0x80000001] = {.eax = signature, .ebx = package << 28, .ecx = 0, .edx = 0};

  static efi::PciRootBridgeIoProtocol root{};
  // On later calls the bridge is already there and reads the static subclass set above.
  if (root.ReadConfig) return;
  root.ReadConfig = [](auto*, efi::PciIoWidth, uint64_t, size_t, void* value) {
    *static_cast<uint8_t*>(value) = subclass;
    return Status::Success;
  };
  (void)InstallProtocol(root);
}

}  // namespace ovi::bed
