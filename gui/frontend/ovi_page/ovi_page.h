#pragma once

#include <optional>

#include "gui/frontend/items/page.h"
#include "gui/frontend/ovi_page/sensor_cards.h"
#include "gui/frontend/ovi_page/tuning_selector.h"
#include "gui/frontend/run/page_roles.h"

namespace ovi {

// The simple face of setup: the state of the machine on one screen, with the few settings that most people come for.
class OviPage final : public Page, public EntryRole {
 public:
  explicit OviPage(SetupRun& run);

  Page& page() override { return *this; }
  void Open() override;
  void Leave() override;

 private:
  void OnSetupLoaded() override;
  void OnTick() override { sensors_->OviInfoRotate(); }
  void OnFocusMissing() override;
  void OnSaving() override;
  void OnChangesDiscarded() override { ShowSettings(); }
  void OnDefaultsLoaded() override { ShowSettings(); }
  void OnUserDefaultsRestored() override { ShowSettings(); }

  void BindButtons();
  void ShowInformation();
  void ShowSettings();
  void OviBootListBuild();
  void OviBootSwitchAll();
  void RunBanners(bool on);

  std::optional<SensorCards> sensors_;
  std::optional<TuningSelector> tuning_;
  bool open_ = false;
  bool boot_area_expanded_ = false;
};

}  // namespace ovi
