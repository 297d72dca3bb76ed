#include "gui/frontend/fan/fan_page.h"

#include <algorithm>

#include "gui/controls/fan_chart.h"
#include "gui/controls/fan_chart_scale.h"
#include "gui/controls/image_button_control.h"
#include "gui/frontend/fan/fan_config.h"
#include "gui/frontend/fan/fan_page_table.h"
#include "gui/frontend/run/setup_run.h"
#include "platform/protocols.h"
#include "resources/strings/fan.h"

namespace ovi {
namespace {

using efi::FanProfile;
using efi::FanRecord;
using efi::FanType;
using efi::FanVariant;
using fan_page::Id;

// In the order of `kFanTypes`.
constexpr struct {
  FanType type;
  StringToken name;
  Id tab;
  Id chart;
} kZorbFanTable[] = {{FanType::Cpu, StringId::CpuFanTab, Id::CpuTab, Id::CpuChart},
                     {FanType::Chassis, StringId::ChassisFanTab, Id::ChassisTab, Id::ChassisChart}};

constexpr struct {
  FanProfile profile;
  Id button;
} kProfileButtons[] = {{FanProfile::Standard, Id::Standard},
                       {FanProfile::Silent, Id::Silent},
                       {FanProfile::Turbo, Id::Turbo},
                       {FanProfile::FullSpeed, Id::FullSpeed},
                       {FanProfile::Manual, Id::Manual}};

constexpr uint8_t kGrayedAlpha = 0x60;

// For a record whose limits may have changed since its manual curve was drawn.
FanRecord WithCurveInLimits(FanRecord record) {
  for (uint32_t& temperature : record.manual.temperature) temperature = std::max(temperature, record.base_temperature);
  for (uint32_t& duty : record.manual.duty) duty = std::max(duty, record.minimum_duty);
  record.manual.duty[efi::FanCurve::kEnd] = efi::kFullDuty;
  return record;
}

// Grayed and deaf to the pointer, but still where the arrow keys can come to it.
void SetDormant(const ItemNode& item, bool dormant) {
  ItemControl& control = *item.control();
  control.SetSelected(dormant);
  control.SetMarked(dormant);
  control.GetView().SetAcceptsPointer(!dormant);
  control.UpdateVisualState();
}

}  // namespace

FanPage::FanPage(SetupRun& run) : Page(run) {
  run.hot_keys().Add(efi::ScanCode::F6, [this] { HotKeyZorb(); });
}

FanChart& FanPage::ChartOf(FanType fan) const { return *item(kZorbFanTable[IndexOf(fan)].chart).control<FanChart>(); }

void FanPage::HotKeyZorb() {
  if (run().MainPageShown()) ZorbPageEnter();
}

void FanPage::ZorbPageEnter() {
  // Fans without stored settings show the board's defaults.
  (void)FanConfigLoad();
  ZorbPageBuild();
  Show(&item(Id::CpuTab));
  for (const FanType fan : efi::kFanTypes) LoadChart(fan, ActiveFanRecord(fan));
  ZorbTabCallback(FanType::Cpu);
}

void FanPage::ZorbPageBuild() {
  Build(fan_page::kTable);
  for (const auto& fan : kZorbFanTable) {
    item(fan.tab).OnPress([this, &fan] { ZorbTabCallback(fan.type); }).OnFocusChange([this](bool focused) {
      ZorbPanelEnable(!focused);
    });
    item(fan.chart).OnPress([this] { ZorbChartCallback(); });
  }
  for (const auto& entry : kProfileButtons) {
    item(entry.button).OnPress([this, &entry] { ZorbSelectProfile(entry.profile); });
  }
  item(Id::Variant).OnChoice([this](uint64_t pwm) { ZorbApplyFanRecord(pwm ? FanVariant::Pwm : FanVariant::Dc); });
  item(Id::FanOff).OnPress([this] { ZorbToggleFanFlag(); });
  item(Id::Undo).OnPress([this] { ZorbUndo(); });
  item(Id::Apply).OnPress([this] { ZorbApply(); });
  item(Id::OptimizeAll).OnPress([this] { ZorbOptimizeAll(); });
  item(Id::Exit).OnPress([this] { display().ReturnToCurrentPage(); });
}

void FanPage::LoadChart(FanType fan, const FanRecord& record) {
  ChartOf(fan).SetRecord(ZorbRecordCurvesToChart(record));
  ChartOf(fan).SetMode(record.profile);
}

void FanPage::ZorbTabCallback(FanType fan) {
  fan_ = fan;
  for (const auto& entry : kZorbFanTable) {
    item(entry.chart).SetVisible(entry.type == fan);
    item(entry.tab).AddStyle(fan_page::TabLook(entry.type == fan));
  }
  item(Id::FanName).SetText(kZorbFanTable[IndexOf(fan)].name);
  ShowChartState();
  FocusProfile();
}

void FanPage::ZorbChartCallback() {
  OfferUndoAndApply(ZorbCurveChanged() || chart().IsStopEnabled() != ActiveFanRecord(fan_).stop_enabled);
}

void FanPage::ZorbSelectProfile(FanProfile profile) {
  if (profile == FanProfile::Manual) {
    FanSelectCurveTables(fan_, chart().GetRecord().variant);
    chart().SetPoints(ZorbCurveToChart(ActiveFanRecord(fan_).manual));
  }
  chart().SetMode(profile);
  ShowChartState();
  OfferUndoAndApply(IsManual() && chart().IsChanged() && ZorbCurveChanged());
  ZorbApplyChart();
}

void FanPage::ZorbApplyFanRecord(FanVariant variant) {
  FanSelectCurveTables(fan_, variant);
  FanRecord record = WithCurveInLimits(ActiveFanRecord(fan_));
  record.profile = chart().GetMode();
  record.stop_enabled = variant == FanVariant::Dc && chart().IsStopEnabled();
  LoadChart(fan_, record);
  ZorbApply();
}

void FanPage::ZorbToggleFanFlag() {
  chart().SetStopEnabled(!chart().IsStopEnabled());
  chart().MarkChanged();
  ZorbFanOffShow();
  OfferUndoAndApply(true);
}

void FanPage::ZorbUndo() {
  if (IsManual()) chart().SetStopEnabled(ActiveFanRecord(fan_).stop_enabled);
  chart().RestorePoints();
  FinishEdit();
}

void FanPage::ZorbApply() {
  if (IsManual()) chart().SavePoints();
  ZorbApplyChart();
  FinishEdit();
}

// The board's fan driver hears of the installation, and has calibrated the fans by the time that it returns.
void FanPage::ZorbOptimizeAll() {
  efi::Handle request = nullptr;
  // The request is a signal on a new handle, which only fails when memory runs out; the page then shows the old
  // readings.
  (void)InstallProtocol(request, efi::kFanCalibrationRequestGuid, nullptr);
  (void)FanConfigLoad();
  for (const FanType fan : efi::kFanTypes) LoadChart(fan, WithCurveInLimits(ActiveFanRecord(fan)));
  ShowChartState();
  FocusProfile();
}

bool FanPage::IsManual() const { return chart().GetMode() == FanProfile::Manual; }

// A move of a pixel or two need not change a degree or a percent.
bool FanPage::ZorbCurveChanged() const {
  return ZorbChartToCurve(chart().GetPoints()) != ZorbChartToCurve(chart().GetRecord().manual);
}

void FanPage::ZorbApplyChart() {
  FanModeApply({.fan = fan_,
                .profile = chart().GetMode(),
                .variant = chart().GetRecord().variant,
                .points = ZorbChartToCurve(chart().GetPoints()),
                .stop_enabled = chart().IsStopEnabled()});
}

void FanPage::FinishEdit() {
  ShowChartState();
  FocusProfile();
  OfferUndoAndApply(false);
}

// The panel sleeps while the focus is on a tab, which need not be that of the fan that it shows.
void FanPage::ZorbPanelEnable(bool enabled) {
  // A tab also loses the focus when its page has been built anew, or is left.
  if (!IsShown()) return;
  panel_enabled_ = enabled;
  item(Id::ActivePanel).SetVisible(enabled);
  item(Id::GrayedPanel).SetVisible(!enabled);
  if (enabled) OfferUndoAndApply(true);
  for (const auto& fan : kZorbFanTable) SetDormant(item(fan.chart), !enabled);
  for (const auto& entry : kProfileButtons) SetDormant(item(entry.button), !enabled);
  for (const Id id : {Id::Variant, Id::FanOff, Id::Undo, Id::Apply}) SetDormant(item(id), !enabled);
  ZorbFanOffShow();
}

void FanPage::ZorbFanOffShow() {
  using enum ControlState;
  const bool offered = IsManual() && panel_enabled_;
  const ControlState state = !chart().GetRecord().can_stop ? Hidden : offered ? Normal : Grayed;
  item(Id::FanOffLabel).SetState(state);
  ItemNode& button = item(Id::FanOff);
  button.SetState(state);
  button.view()->SetAlpha(offered ? kit::kOpaque : kGrayedAlpha);
  button.control<ImageButtonControl>()->SetOn(chart().IsStopEnabled());
}

void FanPage::ShowChartState() {
  for (const auto& entry : kProfileButtons) {
    item(entry.button).AddStyle(fan_page::ProfileLook(entry.profile == chart().GetMode()));
  }
  const FanVariant variant = chart().GetRecord().variant;
  item(Id::Variant).SetValue(uint64_t{variant == FanVariant::Pwm}).SetVisible(variant != FanVariant::Fixed);
  ZorbFanOffShow();
}

void FanPage::OfferUndoAndApply(bool offered) {
  for (const Id id : {Id::Undo, Id::Apply}) item(id).SetEnabled(offered);
}

void FanPage::FocusProfile() {
  for (const auto& entry : kProfileButtons) {
    if (entry.profile == chart().GetMode()) item(entry.button).Focus();
  }
}

}  // namespace ovi
