#include "board/dram_profiles.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/format.h"
#include "base/text.h"
#include "board/setup_buffers.h"
#include "platform/board/board_services.h"
#include "platform/protocols.h"

namespace ovi::board {
namespace {

using enum BoardSettings::Mode;
using Self = efi::DramProfileProtocol;

struct Profile {
  uint16_t megahertz;
  uint16_t millivolts;
  uint8_t timings[sizeof(BoardSettings::dram_timings)];
};

// In the order of the timing form.
enum Timing : size_t { kCasLatency, kReadDelay, kWriteDelay, kRowPrecharge, kRowActive };
constexpr uint16_t kMillivoltsPerVolt = 1000;
constexpr uint16_t kMillivoltsPerHundredth = 10;

constexpr Profile kProfiles[] = {{3200, 1350, {16, 18, 18, 18, 36}}, {2933, 1300, {14, 16, 16, 16, 32}}};
constexpr Profile kAllAutomatic{};

constexpr size_t kSettingsOffset = offsetof(efi::SetupVariable, board_settings);

Self service;

uint8_t Selection() {
  const std::optional<BoardSettings> settings = ReadAt<BoardSettings>(SetupBufferOf(store::kSetup), kSettingsOffset);
  if (!settings || settings->overclock_tuner != kMemoryProfile) return Self::kNoSelection;
  return settings->memory_frequency == kProfiles[1].megahertz ? 1 : 0;
}

void Describe(uint8_t option) {
  if (option >= std::size(kProfiles)) return CopyTerminated(service.description, u"Disabled");
  const auto& [megahertz, millivolts, timings] = kProfiles[option];
  CopyTerminated(service.description,
                 Format(u"DDR4-%d %d-%d-%d-%d %d.%02dV", megahertz, timings[kCasLatency], timings[kReadDelay],
                        timings[kRowPrecharge], timings[kRowActive], millivolts / kMillivoltsPerVolt,
                        millivolts % kMillivoltsPerVolt / kMillivoltsPerHundredth));
}

Status Select(uint8_t option) {
  const MutableByteSpan setup = SetupBufferOf(store::kSetup);
  std::optional<BoardSettings> settings = ReadAt<BoardSettings>(setup, kSettingsOffset);
  if (!settings) return Status::NotReady;
  const bool enabled = option < std::size(kProfiles);
  // Settings that no profile has made are not this service's to undo.
  if (!enabled && settings->overclock_tuner != kMemoryProfile) return Status::Success;

  const Profile& profile = enabled ? kProfiles[option] : kAllAutomatic;
  settings->overclock_tuner = enabled ? kMemoryProfile : kAuto;
  settings->memory_frequency = profile.megahertz;
  settings->dram_voltage = profile.millivolts;
  std::copy(std::begin(profile.timings), std::end(profile.timings), settings->dram_timings);
  WriteAt(setup, kSettingsOffset, *settings);
  Describe(option);
  return Status::Success;
}

Status GetSelection(uint8_t* option) {
  *option = Selection();
  Describe(*option);
  return Status::Success;
}

}  // namespace

Status InstallDramProfiles() {
  service.GetSupport = [] { return Self::Support::Both; };
  service.Select = Select;
  service.GetSelection = GetSelection;
  Describe(Self::kNoSelection);
  return InstallProtocol(service);
}

}  // namespace ovi::board
