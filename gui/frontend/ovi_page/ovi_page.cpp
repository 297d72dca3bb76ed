#include "gui/frontend/ovi_page/ovi_page.h"

#include "base/bytes.h"
#include "boot/boot_option_list.h"
#include "core/variables/variable_cache.h"
#include "gui/controls/scroll_list_container.h"
#include "gui/controls/spinner_control.h"
#include "gui/frontend/board_info/board_info.h"
#include "gui/frontend/board_info/info_text.h"
#include "gui/frontend/boot_menus/boot_menu_popup.h"
#include "gui/frontend/boot_menus/boot_order_list.h"
#include "gui/frontend/fan/fan_config.h"
#include "gui/frontend/frame/frame_buttons.h"
#include "gui/frontend/ovi_page/dram_profile_card.h"
#include "gui/frontend/ovi_page/fan_thumbnail.h"
#include "gui/frontend/ovi_page/ovi_layout.h"
#include "gui/frontend/run/edited_boot_order.h"
#include "gui/frontend/run/setup_run.h"
#include "gui/frontend/run/setup_settings.h"
#include "resources/images/ovi_page.h"
#include "resources/strings/advanced.h"
#include "resources/strings/ovi.h"

namespace ovi {
namespace {

using ovi_layout::Id;

template <typename Subject>
std::u16string TextOf(Subject subject) {
  return GetBoardInfoText(subject).value_or(std::u16string(info_text::kNotAvailable));
}

void SetPrefixedText(ItemNode& label, StringToken prefix, std::u16string text) {
  label.SetValueSource([prefix, text = std::move(text)] {
    return std::u16string(info_text::kGrey).append(ItemText(prefix).Resolve()).append(info_text::kWhite).append(text);
  });
}

// Disabled options stand in the cached order as placeholders.
std::vector<uint16_t> OptionsToOrder() {
  std::vector<uint16_t> order = ElementsOf<uint16_t>(CurrentValues().Value(VariableIndex::BootOrder));
  std::erase_if(order, [](uint16_t number) {
    const BootOption* option = number == DisabledBootNumber() ? nullptr : BootOptionFindByNumber(number);
    return !option || option->hidden();
  });
  return order;
}

}  // namespace

OviPage::OviPage(SetupRun& run) : Page(run) { run.roles().ovi_page = this; }

void OviPage::OnSetupLoaded() {
  Build(ovi_layout::kPage);
  if (run().BoardLayoutVariant()) item(Id::Logo).RemoveFromParent();
  BindButtons();
  ShowInformation();
  BindDramProfileCard(root());
  OviFanThumbnailSetup(item(Id::FanCurveCard));
  sensors_.emplace(root());
  tuning_.emplace(root());
  OcSettingsRead();
}

void OviPage::BindButtons() {
  BindClock(item(Id::Clock));
  BindLanguageButton(item(Id::Language));
  BindHotKeyButton(item(Id::FanControl), efi::ScanCode::F6);
  display().AttachTooltip(item(Id::FanControl), StringId::FanControlTooltip);
  item(Id::SwitchAll).OnPress([this] { OviBootSwitchAll(); });
  item(Id::BootMenu).OnPress([this] { run().Get<BootMenuPopup>().Open(); });
  BindHotKeyButton(item(Id::Defaults), efi::ScanCode::F5);
  BindHotKeyButton(item(Id::SaveAndExit), efi::ScanCode::F10);
  BindHotKeyButton(item(Id::AdvancedMode), efi::ScanCode::F7);
  BindFaqButton(item(Id::Faq));
}

void OviPage::ShowInformation() {
  item(Id::Version).SetText(TextOf(BoardText::Version));
  item(Id::CpuName).SetText(TextOf(BoardText::CpuName));
  SetPrefixedText(item(Id::CpuSpeed), StringId::SpeedPrefix, TextOf(BoardValue::CpuSpeed));
  SetPrefixedText(item(Id::Memory), StringId::MemoryPrefix, TextOf(BoardText::Memory));
  for (size_t slot = 0; slot < kDimmSlotCount; ++slot) {
    item(Id::DimmList).Append(ovi_layout::kDimmLine).SetText(GetDimmInfoText(slot));
  }
  if (HidesStorageList()) return;
  for (size_t port = 0; port < kStoragePortCount; ++port) {
    ItemNode& line = item(Id::StorageList).Append(ovi_layout::kStorageLine);
    line[Id::Drive].SetText(run().Get<BoardInfo>().GetStoragePortText(port));
  }
}

void OviPage::Open() {
  open_ = true;
  ShowSettings();
  Enter();
  sensors_->Start();
  RunBanners(true);
}

void OviPage::Leave() {
  open_ = false;
  sensors_->Stop();
  RunBanners(false);
  run().Get<EditedBootOrder>().OviSyncBootOrder();
  tuning_->Apply();
}

void OviPage::OnFocusMissing() { item(Id::Body).Focus(); }

void OviPage::OnSaving() {
  if (open_) tuning_->Apply();
}

// A page that is not open catches up when it is opened.
void OviPage::ShowSettings() {
  if (!open_) return;
  // Fans without stored settings show the board's defaults.
  (void)FanConfigLoad();
  tuning_->Load();
  OviBootListBuild();
}

void OviPage::OviBootListBuild() { FillBootOrderList(item(Id::BootList), ovi_layout::kBootRow, OptionsToOrder()); }

void OviPage::OviBootSwitchAll() {
  boot_area_expanded_ = !boot_area_expanded_;
  const auto& layout = boot_area_expanded_ ? ovi_layout::kExpandedBootArea : ovi_layout::kUsualBootArea;
  item(Id::Tuning).SetVisible(!boot_area_expanded_);
  item(Id::BootArea).AddStyle(layout.area);
  item(Id::BootList).AddStyle(layout.list).control<ScrollListContainer>()->ResetScroll();
}

// One of the two keeps the time for both.
void OviPage::RunBanners(bool on) {
  SpinnerControl& footer = *item(Id::FooterBanner).control<SpinnerControl>();
  SpinnerControl& header = *item(Id::HeaderBanner).control<SpinnerControl>();
  const auto show_frame = [&footer, &header](uint64_t frame) {
    footer.SetPrimaryImage(static_cast<uint16_t>(ImageId::FooterBanner + frame % ImageId::FooterBannerFrames));
    header.SetPrimaryImage(static_cast<uint16_t>(ImageId::HeaderBanner + frame % ImageId::HeaderBannerFrames));
  };
  show_frame(0);
  header.SetTurning(false);
  footer.SetTurning(false);
  footer.SetSpeed(SpinnerControl::Speed::Banner);
  footer.SetCycleCallback(show_frame);
  footer.Run(on);
}

}  // namespace ovi
