#pragma once

#include <cstdint>

#include "base/device_path.h"
#include "platform/uefi/hob.h"

namespace ovi {

enum class CpuPackage : uint32_t { Soldered = 0, Socketed = 2 };

// The family is the processor's signature without its base model and stepping.
bool IsProcessor(uint32_t family, CpuPackage package);
bool IsTargetCpuFamily();

// Where a function's configuration space is mapped into memory.
uint64_t ConfigurationSpaceOf(size_t bus, size_t device, size_t function);

// Whether the path leads through an AHCI or NVMe controller other than the chipset's own.
bool IsAhciOrNvmeController(const DevicePath& path);

// By the vendor and device word of its configuration space.
bool IsChipsetSataController(uint32_t pci_id);

// The first capsule block behind `hob`; null when the list ends first.
const efi::CapsuleHob* FindNextCapsuleHob(const efi::HobHeader* hob);

}  // namespace ovi
