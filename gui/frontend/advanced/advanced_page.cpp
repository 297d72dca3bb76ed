// The frame of the Advanced page. The ways from form to form are in advanced_navigation.cpp.
#include "gui/frontend/advanced/advanced_page.h"

#include <algorithm>

#include "base/text.h"
#include "core/forms/control_template.h"
#include "core/forms/model_build.h"
#include "core/model/setup_tables.h"
#include "gui/frontend/advanced/advanced_frame.h"
#include "gui/frontend/dialogs/confirm_actions.h"
#include "gui/frontend/frame/frame_buttons.h"
#include "gui/frontend/review/change_list_popup.h"
#include "gui/frontend/run/setup_run.h"
#include "platform/settings.h"
#include "resources/strings/advanced.h"

namespace ovi {
namespace {

using advanced::Id;

bool ListsOtherFormsets(const ControlRecord* control) {
  const std::optional<ControlTemplate> list = FindConditionOpcode(*control);
  return list && list->action->kind == ActionKind::DynamicPage;
}

// Back from another driver's form set leads to the form that lists it.
void RecordDynamicPagesParent() {
  for (const PageRecord& form : Tables().pages) {
    if (form.handle && std::any_of(form.controls.begin(), form.controls.end(), ListsOtherFormsets)) {
      return SetDynamicPagesParent(form.index);
    }
  }
}

}  // namespace

AdvancedPage::AdvancedPage(SetupRun& run) : Page(run) {
  run.roles().advanced_page = this;
  run.hot_keys().Add(efi::ScanCode::F7, [this] { HotKeyToggleMode(); });
}

void AdvancedPage::OnSetupLoaded() {
  Build(advanced::kFrame);
  if (run().BoardLayoutVariant()) item(Id::Ornament).RemoveFromParent();
  BindFrame();
  RecordDynamicPagesParent();
  tabs_.emplace(item(Id::TabBar), [this](MenuTabs::Tab tab) { OpenTab(tab); });
  tabs_->Update();
}

void AdvancedPage::BindFrame() {
  item(Id::Model).SetText(settings::kBoardModel);
  BindClock(item(Id::Clock));
  BindLanguageButton(item(Id::Language));
  BindHotKeyButton(item(Id::Favorites), efi::ScanCode::F3);
  BindHotKeyButton(item(Id::Fans), efi::ScanCode::F6);
  BindHotKeyButton(item(Id::HotKeys), efi::ScanCode::F1);
  display().AttachTooltip(item(Id::Favorites), StringId::FavoritesTooltip);
  display().AttachTooltip(item(Id::Fans), StringId::FanControlTooltip);
  display().AttachTooltip(item(Id::HotKeys), StringId::HotKeysTooltip);

  item(Id::LastModified).OnPress([this] { run().Get<LastModifiedPopup>().Open(); });
  BindHotKeyButton(item(Id::OviMode), efi::ScanCode::F7);
  BindFaqButton(item(Id::Faq));

  const auto help = [this] { return helped_row_ ? helped_row_->HelpText() : u""; };
  item(Id::HelpLine).SetValueSource(help);
  item(Id::HelpIcon).SetStateSource([help] {
    return WithoutTrailingSpaces(help()).empty() ? ControlState::Hidden : ControlState::Normal;
  });
}

ItemNode& AdvancedPage::AttachMonitor(std::function<void()> refresh_step) {
  item(Id::MonitorPanel).On(ItemEvent::Tick, [this, refresh_step = std::move(refresh_step)](ItemReport&) {
    if (IsShown()) refresh_step();
  });
  return item(Id::MonitorSections);
}

void AdvancedPage::ShowHelpOf(const SetupRow* row) {
  helped_row_ = row;
  item(Id::HelpLine).Refresh();
  item(Id::HelpIcon).Refresh();
}

void AdvancedPage::HotKeyToggleMode() {
  EntryRole* ovi_page = run().roles().ovi_page;
  if (ovi_page && IsShown()) {
    ovi_page->Open();
  } else if (run().OviPageShown()) {
    ovi_page->Leave();
    Enter();
  }
}

void AdvancedPage::OnTick() {
  if (current_) current_->rows().ItemTreeRefreshTick();
}

// Esc leaves a sub-form for its parent. From a top form it leaves the pages, which without saving leads to the start
// menu.
bool AdvancedPage::OnClose() {
  if (!GoBack()) Confirm(run(), ConfirmAction::DiscardAndLeave);
  return true;
}

// A form with nothing to operate leaves the focus on its tab, where it can still be seen.
void AdvancedPage::OnFocusMissing() {
  if (!current_ || current_->RestoreFocus()) return;
  if (const MenuTabs::Tab* tab = tabs_->selected()) tab->button->Focus();
}

}  // namespace ovi
