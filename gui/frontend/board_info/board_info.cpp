#include "gui/frontend/board_info/board_info.h"

#include "base/format.h"
#include "gui/frontend/board_info/dram_timings.h"
#include "gui/frontend/board_info/readings.h"
#include "gui/frontend/board_info/tuning_mode.h"
#include "gui/frontend/fan/fan_config.h"
#include "gui/frontend/run/setup_run.h"
#include "platform/board/board_services.h"

namespace ovi {
namespace {

// By the prompt of the question that sets the voltage.
constexpr std::pair<StringToken, Guid> kRegulators[] = {
    {1839, efi::kCoreVoltageGuid},          {1865, efi::kSocVoltageGuid},
    {1938, efi::kDramVoltageGuid},          {1941, efi::kAuxiliaryVoltageGuids[0]},
    {1944, efi::kAuxiliaryVoltageGuids[1]}, {1947, efi::kAuxiliaryVoltageGuids[2]},
    {1951, efi::kAuxiliaryVoltageGuids[3]}, {1959, efi::kAuxiliaryVoltageGuids[4]},
    {1961, efi::kAuxiliaryVoltageGuids[5]},
};

const Guid* RegulatorOf(StringToken prompt) {
  for (const auto& [question, service] : kRegulators) {
    if (question == prompt) return &service;
  }
  return nullptr;
}

std::u16string VoltageText(StringToken prompt) {
  const Guid* regulator = RegulatorOf(prompt);
  const uint64_t millivolts = regulator ? ReadRegulator(*regulator).value_or(0) : 0;
  return Format(u"%d.%03dV", millivolts / 1000, millivolts % 1000);
}

}  // namespace

BoardInfo::BoardInfo(SetupRun& run) : RunComponent(run) { run.roles().live_values = this; }

std::optional<uint8_t> BoardInfo::HasLiveValue(StringToken prompt) {
  if (HasDramTiming(prompt)) return kChannelB;
  return RegulatorOf(prompt) ? std::optional(kVoltage) : std::nullopt;
}

std::u16string BoardInfo::FormatLiveValue(StringToken prompt, uint8_t kind) {
  switch (kind) {
    case kChannelA:
      return FormatDramTiming(prompt, MemoryChannel::A);
    case kChannelB:
      return FormatDramTiming(prompt, MemoryChannel::B);
    case kZero:
      return Format(u"%3d", 0);
    case kVoltage:
      return VoltageText(prompt);
    default:
      return {};
  }
}

// The board's fan driver learns the active curves from each publication of the fan settings, whichever page opens.
void BoardInfo::OnSetupLoaded() {
  // Fans without stored settings show the board's defaults.
  (void)FanConfigLoad();
  storage_ports_ = StoragePortTextsInit();
}

// A mode that came back together with its settings has not been customized.
void BoardInfo::OnChangesDiscarded() { OcSettingsReload(); }
void BoardInfo::OnDefaultsLoaded() { OcSettingsReload(); }
void BoardInfo::OnUserDefaultsRestored() { OcSettingsReload(); }

}  // namespace ovi
