#include "gui/frontend/board_info/tuning_mode.h"

#include <algorithm>
#include <optional>

#include "base/bytes.h"
#include "core/exit_commands.h"
#include "gui/frontend/hooks/ext_protocol.h"
#include "platform/board/setup_variables.h"

namespace ovi {
namespace {

constexpr size_t kModeOffset = offsetof(efi::SetupVariable, tuning_mode);
constexpr size_t kPowerSavingOffset = offsetof(efi::OverclockSettings, power_saving);
constexpr size_t kBoostOffset = offsetof(efi::OverclockSettings, performance_boost);

struct OcSettings {
  uint8_t power_saving;
  uint8_t performance_boost;

  friend bool operator==(OcSettings, OcSettings) = default;
};

// Kept from one visit to setup to the next.
std::optional<OcSettings> known_settings;

MutableByteSpan SetupBuffer() { return FindVariableBuffer(efi::kSetupVariableName, efi::kSetupVariableGuid); }
MutableByteSpan OcBuffer() { return FindVariableBuffer(efi::kOverclockSettings.name, efi::kOverclockSettings.vendor); }

std::optional<OcSettings> CachedOcSettings() {
  const std::optional<uint8_t> power_saving = ReadAt<uint8_t>(OcBuffer(), kPowerSavingOffset);
  const std::optional<uint8_t> boost = ReadAt<uint8_t>(OcBuffer(), kBoostOffset);
  if (!power_saving || !boost) return std::nullopt;
  return OcSettings{*power_saving, *boost};
}

void OcSettingsFromTuningMode(TuningMode mode) {
  if (mode == TuningMode::Customized || !CachedOcSettings()) return;
  WriteAt<uint8_t>(OcBuffer(), kPowerSavingOffset, mode == TuningMode::PowerSaving);
  WriteAt<uint8_t>(OcBuffer(), kBoostOffset, mode == TuningMode::Optimal);
  OcSettingsReload();
}

}  // namespace

TuningMode GetTuningMode() {
  return std::min(ReadAt<TuningMode>(SetupBuffer(), kModeOffset).value_or(TuningMode::Normal), TuningMode::Customized);
}

void BoardApplyTuningMode(TuningMode mode) {
  const std::optional<TuningMode> stored = ReadAt<TuningMode>(SetupBuffer(), kModeOffset);
  if (!stored || *stored == mode) return;
  WriteAt(SetupBuffer(), kModeOffset, mode);
  OcSettingsFromTuningMode(mode);
  RequestReset();
}

void OcSettingsRead() {
  const std::optional<OcSettings> settings = CachedOcSettings();
  if (!known_settings) known_settings = settings;
  if (settings && settings != known_settings) WriteAt(SetupBuffer(), kModeOffset, TuningMode::Customized);
}

void OcSettingsReload() { known_settings = CachedOcSettings(); }

}  // namespace ovi
