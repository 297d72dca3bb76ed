#include "boot/platform_lookups.h"

#include "base/containers.h"
#include "platform/hardware.h"
#include "platform/protocols.h"
#include "platform/settings.h"
#include "platform/uefi/pci_io.h"

namespace ovi {
namespace {

// A chipset controller that has none of the board's named ports.
constexpr uint32_t kChipsetRaidControllerId = 0x43BD1022;

constexpr uint32_t kExtendedSignatureLeaf = 0x80000001;

}  // namespace

uint64_t ConfigurationSpaceOf(size_t bus, size_t device, size_t function) {
  constexpr size_t kDevicesPerBus = 32;
  constexpr size_t kFunctionsPerDevice = 8;
  constexpr size_t kSpaceSize = 4096;
  return settings::kPciConfigurationBase +
         ((bus * kDevicesPerBus + device) * kFunctionsPerDevice + function) * kSpaceSize;
}

bool IsProcessor(uint32_t family, CpuPackage package) {
  constexpr uint32_t kFamilyBits = 0x0FFF0F00;
  constexpr unsigned kPackageShift = 28;
  const hardware::CpuidResult signature = hardware::Cpuid(kExtendedSignatureLeaf);
  return (signature.eax & kFamilyBits) == family && CpuPackage{signature.ebx >> kPackageShift} == package;
}

bool IsTargetCpuFamily() {
  constexpr uint32_t kFamilyAndModelBits = 0xFF0FF0;
  constexpr uint32_t kTargetFamilyAndModel = 0x800F80;
  return (hardware::Cpuid(kExtendedSignatureLeaf).eax & kFamilyAndModelBits) == kTargetFamilyAndModel;
}

bool IsChipsetSataController(uint32_t pci_id) {
  constexpr uint32_t kIds[] = {0x43B51022, 0x43B61022, 0x43B71022, 0x43B81022, 0x43C81022};
  return Contains(kIds, pci_id);
}

bool IsAhciOrNvmeController(const DevicePath& path) {
  constexpr uint32_t kAhciClass = 0x0106;
  constexpr uint32_t kNvmeClass = 0x0108;
  const auto controller = path.Locate(efi::PciIoProtocol::kGuid);
  auto* const pci = controller ? HandleProtocol<efi::PciIoProtocol>(controller->handle) : nullptr;
  size_t segment = 0, bus = 0, device = 0, function = 0;
  if (!pci || Failed(pci->GetLocation(pci, &segment, &bus, &device, &function))) return false;

  const uint64_t space = ConfigurationSpaceOf(bus, device, function);
  if (device == 0 && function == 1) {
    const uint32_t id = hardware::ReadMmio32(space + efi::kPciIdRegister);
    if (IsChipsetSataController(id) || id == kChipsetRaidControllerId) return false;
  }
  const uint32_t pci_class = hardware::ReadMmio32(space + efi::kPciClassRegister) >> 16;
  return pci_class == kAhciClass || pci_class == kNvmeClass;
}

const efi::CapsuleHob* FindNextCapsuleHob(const efi::HobHeader* hob) {
  while (hob && hob->type != efi::HobType::End && hob->length >= sizeof(efi::HobHeader)) {
    hob = reinterpret_cast<const efi::HobHeader*>(reinterpret_cast<const uint8_t*>(hob) + hob->length);
    if (hob->type == efi::HobType::Capsule) return reinterpret_cast<const efi::CapsuleHob*>(hob);
  }
  return nullptr;
}

}  // namespace ovi
