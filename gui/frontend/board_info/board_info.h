#pragma once

#include "gui/frontend/board_info/storage_ports.h"
#include "gui/frontend/run/page_roles.h"
#include "gui/frontend/run/run_component.h"

namespace ovi {

// The part of the board's information that has to do with a run: the drives found at its start, the live readings
// beside the overclocking questions, and the tuning mode when all values are replaced. The rest needs no state, and is
// in readings.h.
class BoardInfo final : public RunComponent, public LiveValuesRole {
 public:
  // The kinds of live reading.
  static constexpr uint8_t kChannelA = 0;
  static constexpr uint8_t kChannelB = 1;
  static constexpr uint8_t kZero = 4;
  static constexpr uint8_t kVoltage = 255;

  explicit BoardInfo(SetupRun& run);

  const std::u16string& GetStoragePortText(size_t port) const { return storage_ports_[port]; }

  std::optional<uint8_t> HasLiveValue(StringToken prompt) override;
  std::u16string FormatLiveValue(StringToken prompt, uint8_t kind) override;

 private:
  void OnSetupLoaded() override;
  void OnChangesDiscarded() override;
  void OnDefaultsLoaded() override;
  void OnUserDefaultsRestored() override;

  StoragePortTexts storage_ports_;
};

}  // namespace ovi
