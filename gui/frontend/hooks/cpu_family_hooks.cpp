#include "gui/frontend/hooks/cpu_family_hooks.h"

#include "core/model/setup_tables.h"
#include "core/variables/variable_cache.h"
#include "platform/hardware.h"
#include "platform/settings.h"

namespace ovi {
namespace {

constexpr uint32_t kFamilyA = 0x800F00;
constexpr uint32_t kFamilyB = 0x810F00;

std::optional<Bytes> settings_at_start;

bool IsDesktopPartOf(uint32_t family) {
  constexpr uint32_t kExtendedSignatureLeaf = 0x80000001;
  constexpr uint32_t kFamilyBits = 0xFFF0F00;
  constexpr unsigned kPackageTypeShift = 28;
  constexpr uint32_t kDesktopPackage = 2;
  const hardware::CpuidResult signature = hardware::Cpuid(kExtendedSignatureLeaf);
  return (signature.eax & kFamilyBits) == family && signature.ebx >> kPackageTypeShift == kDesktopPackage;
}

void KeepSettings(uint32_t family, const Guid& variable_guid) {
  if (!IsDesktopPartOf(family)) return;
  settings_at_start.reset();
  for (size_t position = 0; position < Tables().variables.size() && !settings_at_start; ++position) {
    const ByteSpan value = CurrentValues().Value(VariableAt(position));
    if (Tables().variables[position].guid == variable_guid && !value.empty()) settings_at_start = ToVector(value);
  }
}

}  // namespace

void CpuFamilyHookA() { KeepSettings(kFamilyA, settings::kCpuFamilyAVariable); }
void CpuFamilyHookB() { KeepSettings(kFamilyB, settings::kCpuFamilyBVariable); }

const std::optional<Bytes>& ProcessorSettingsAtStart() { return settings_at_start; }

}  // namespace ovi
