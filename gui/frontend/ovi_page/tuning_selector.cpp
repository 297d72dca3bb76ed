#include "gui/frontend/ovi_page/tuning_selector.h"

#include "base/containers.h"
#include "boot/platform_lookups.h"
#include "gui/controls/image_transition_control.h"
#include "gui/frontend/board_info/readings.h"
#include "gui/frontend/items/item_node.h"
#include "gui/frontend/items/theme.h"
#include "gui/frontend/ovi_page/ovi_layout.h"
#include "resources/images/ovi_page.h"
#include "resources/strings/ovi.h"

namespace ovi {
namespace {

using enum TuningMode;
using ovi_layout::Id;

struct ModeLook {
  StringToken name;
  uint16_t dial;
  uint16_t balance;
  kit::Color color;
};

// In the order of TuningMode.
constexpr ModeLook kModeLooks[] = {
    {StringId::ModePowerSaving, ImageId::PowerSavingDial, ImageId::PowerSavingBalance, theme::kPowerSavingMode},
    {StringId::ModeNormal, ImageId::NormalDial, ImageId::NormalBalance, theme::kNormalMode},
    {StringId::ModeOptimal, ImageId::OptimalDial, ImageId::OptimalBalance, theme::kOptimalMode},
    {StringId::ModeCustomized, ImageId::CustomizedDial, ImageId::CustomizedBalance, theme::kAccent},
};

const ModeLook& LookOf(TuningMode mode) { return kModeLooks[static_cast<size_t>(mode)]; }

// The later processors have no such mode.
bool OffersPowerSaving() {
  constexpr uint8_t kLaterGenerations[] = {3, 4};
  return !Contains(kLaterGenerations, ReadMemorySettingByte().generation) && !IsTargetCpuFamily();
}

// The picture that the style names is the one that fades out.
void ChangePicture(ItemNode& item, uint16_t from, uint16_t to) {
  ImageTransitionControl& picture = *item.AddStyle({Picture(from)}).control<ImageTransitionControl>();
  picture.SetImage(to);
  picture.Start();
}

}  // namespace

TuningSelector::TuningSelector(ItemNode& page) : page_(page) {
  for (const Id id : {Id::TuningDial, Id::TuningBalance, Id::Mode, Id::NextMode}) {
    page_[id].OnPress([this] { OviTuningModeNext(); });
  }
  page_[Id::PreviousMode].OnPress([this] { OviTuningModePrevious(); });
}

void TuningSelector::Load() {
  OcSettingsRead();
  mode_ = GetTuningMode();
  chosen_ = false;
  page_[Id::TuningDial].AddStyle({Picture(LookOf(mode_).dial)});
  page_[Id::TuningBalance].AddStyle({Picture(LookOf(mode_).balance)});
  ShowName();
}

void TuningSelector::Apply() {
  if (std::exchange(chosen_, false)) BoardApplyTuningMode(mode_);
}

void TuningSelector::OviTuningModeNext() {
  if (mode_ == Normal) return Choose(Optimal);
  Choose(mode_ != PowerSaving && OffersPowerSaving() ? PowerSaving : Normal);
}

void TuningSelector::OviTuningModePrevious() {
  if (mode_ == Optimal) return Choose(Normal);
  Choose(mode_ == Normal && OffersPowerSaving() ? PowerSaving : Optimal);
}

void TuningSelector::Choose(TuningMode mode) {
  const ModeLook& before = LookOf(std::exchange(mode_, mode));
  chosen_ = true;
  ChangePicture(page_[Id::TuningDial], before.dial, LookOf(mode).dial);
  ChangePicture(page_[Id::TuningBalance], before.balance, LookOf(mode).balance);
  ShowName();
}

void TuningSelector::ShowName() {
  const ModeLook& look = LookOf(mode_);
  page_[Id::Mode]
      .AddStyle({TextColor(look.color),
                 {Property::FocusedTextColor, look.color},
                 {Property::HoveredTextColor, look.color},
                 {Property::HoveredFocusedTextColor, look.color}})
      .SetText(look.name);
}

}  // namespace ovi
