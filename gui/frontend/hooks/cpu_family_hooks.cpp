#include "gui/frontend/hooks/cpu_family_hooks.h"

#include "boot/platform_lookups.h"
#include "core/model/setup_tables.h"
#include "core/variables/variable_cache.h"
#include "platform/settings.h"

namespace ovi {
namespace {

constexpr uint32_t kFamilyA = 0x800F00;
constexpr uint32_t kFamilyB = 0x810F00;

std::optional<Bytes> settings_at_start;

void KeepSettings(uint32_t family, const Guid& variable_guid) {
  if (!IsProcessor(family, CpuPackage::Socketed)) return;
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
