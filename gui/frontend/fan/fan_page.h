#pragma once

#include "gui/frontend/items/page.h"
#include "platform/board/fan_control.h"

namespace ovi {

class FanChart;

// "Zorb Control", on F6: each fan's profile and manual curve. A choice reaches the fan and the variable cache at once,
// and is saved or discarded with the other settings. The page that it was opened from stays the current one.
class FanPage final : public Page {
 public:
  explicit FanPage(SetupRun& run);

  void ZorbPageEnter();

  FanChart& ChartOf(efi::FanType fan) const;

 private:
  void HotKeyZorb();
  void ZorbPageBuild();
  void LoadChart(efi::FanType fan, const efi::FanRecord& record);

  void ZorbTabCallback(efi::FanType fan);
  void ZorbChartCallback();
  void ZorbSelectProfile(efi::FanProfile profile);
  void ZorbApplyFanRecord(efi::FanVariant variant);
  void ZorbToggleFanFlag();
  void ZorbUndo();
  void ZorbApply();
  void ZorbOptimizeAll();

  FanChart& chart() const { return ChartOf(fan_); }
  bool IsManual() const;
  bool ZorbCurveChanged() const;
  void ZorbApplyChart();
  void FinishEdit();

  void ZorbPanelEnable(bool enabled);
  void ZorbFanOffShow();
  void ShowChartState();
  void OfferUndoAndApply(bool offered);
  void FocusProfile();

  efi::FanType fan_ = efi::FanType::Cpu;  // whose chart is shown
  bool panel_enabled_ = true;
};

}  // namespace ovi
