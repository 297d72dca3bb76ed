#include "boot/shadow_tables.h"

#include <array>
#include <string_view>

#include "base/bytes.h"
#include "platform/board/hook_protocols.h"
#include "platform/board/setup_variables.h"
#include "platform/firmware.h"
#include "platform/hardware.h"
#include "platform/protocols.h"
#include "platform/uefi/configuration_tables.h"
#include "platform/variables.h"

namespace ovi {
namespace {

constexpr VariableName kExitFlagVariable{u"Exitflag", efi::ShadowTablesProtocol::kGuid};
constexpr size_t kTableAlignment = 16;

efi::ShadowRegion root_pointer_copy{};

// The registers below belong to one maker's processors, and hypervisors do not pass them on.
bool HasShadowRamControls() {
  constexpr uint32_t kVendorLeaf = 0;
  constexpr uint32_t kFeatureLeaf = 1;
  constexpr uint32_t kHypervisorPresent = 1u << 31;
  const hardware::CpuidResult id = hardware::Cpuid(kVendorLeaf);
  const uint32_t vendor[] = {id.ebx, id.edx, id.ecx};
  return AsciiInField(BytesOf(vendor)) == "AuthenticAMD" && !(hardware::Cpuid(kFeatureLeaf).ecx & kHypervisorPresent);
}

// Sends reads and writes of 0xE0000 to 0xFFFFF to memory, rather than to the flash part, until the end of the scope.
class WritableShadowRam {
 public:
  WritableShadowRam() { Exchange(); }
  WritableShadowRam(const WritableShadowRam&) = delete;
  WritableShadowRam& operator=(const WritableShadowRam&) = delete;
  ~WritableShadowRam() { Exchange(); }

 private:
  static constexpr uint32_t kSystemConfiguration = 0xC0010010;
  static constexpr uint64_t kMemoryBitsModifiable = 3 << 18;
  static constexpr std::array<uint32_t, 4> kFixedRanges = {0x26E, 0x26F, 0x26C, 0x26D};
  static constexpr uint64_t kReadAndWriteMemory = 0x1818181818181818;

  void Exchange() {
    const uint64_t configuration = hardware::ReadMsr(kSystemConfiguration);
    hardware::WriteMsr(kSystemConfiguration, configuration | kMemoryBitsModifiable);
    for (size_t i = 0; i < kFixedRanges.size(); ++i) {
      hardware::WriteMsr(kFixedRanges[i], std::exchange(other_values_[i], hardware::ReadMsr(kFixedRanges[i])));
    }
    hardware::WriteMsr(kSystemConfiguration, configuration);
  }

  std::array<uint64_t, kFixedRanges.size()> other_values_ = {kReadAndWriteMemory, kReadAndWriteMemory,
                                                             kReadAndWriteMemory, kReadAndWriteMemory};
};

}  // namespace

void PassFirmwareTablesHook() {
  const void* const acpi2 = FindGuidTableEntry(efi::kAcpi2TableGuid);
  const void* const root_pointer = acpi2 ? acpi2 : FindGuidTableEntry(efi::kAcpi1TableGuid);
  auto* const shadow = LocateProtocol<efi::ShadowTablesProtocol>();
  if (!root_pointer || !shadow || ReadVariableAs<uint8_t>(kExitFlagVariable)) return;

  // A table that finds no room is left out of the legacy region, where only legacy loaders would look for it.
  (void)shadow->Place(root_pointer, kTableAlignment, acpi2 ? efi::kAcpi2RootPointerSize : efi::kAcpi1RootPointerSize,
                      &root_pointer_copy);
  static constexpr char kUefiSignature[] = "IFE$";
  (void)shadow->Place(kUefiSignature, kTableAlignment, sizeof(kUefiSignature), nullptr);
  if (const void* const smbios = FindGuidTableEntry(efi::kSmbiosTableGuid)) {
    (void)shadow->Place(smbios, kTableAlignment, efi::kSmbiosEntryPointSize, nullptr);
  }
}

void ClearShadowRegionHook() {
  if (root_pointer_copy.address == 0) return;
  const auto setup =
      ReadAt<efi::SetupVariable>(ReadVariable({efi::kSetupVariableName, efi::kSetupVariableGuid}).value_or({}));
  if (!setup || setup->csm_state != efi::kCsmOn) return;

  std::optional<WritableShadowRam> writable;
  if (HasShadowRamControls()) writable.emplace();
  for (size_t i = 0; i < root_pointer_copy.size; ++i) hardware::WriteMmio8(root_pointer_copy.address + i, 0);
}

}  // namespace ovi
