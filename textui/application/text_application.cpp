#include "textui/application/text_application.h"

#include "core/exit_commands.h"
#include "core/forms/conditions.h"
#include "core/forms/current_form.h"
#include "core/forms/package_changes.h"
#include "core/hooks.h"
#include "core/message_box_record.h"
#include "core/model/setup_tables.h"
#include "core/variables/variable_cache.h"
#include "textui/choice_popup.h"

namespace ovi::text {
namespace {

// The lines of the key help that can be clicked.
enum class KeyHelpLine : size_t { GeneralHelp = 4, PreviousValues, Defaults, SaveAndExit, Exit };

// A run-to-boot call nested deeper than this returns into a browser that is still running.
constexpr uint32_t kOutermostSetupDepth = 2;

}  // namespace

TextApplication::TextApplication(Host& host) : host_(host) {
  SetTextLayoutConstants();
  BuildPages();
  const std::vector<PageIndex> tabs = host_.Tabs();
  const PageIndex start = host_.OpeningPage();
  ShowPage(start != kRootPage || tabs.empty() ? start : tabs.front());

  const auto is_modal = [this] { return PageIsModal(current_page_); };
  const auto on_main_click = [this](const PointerEvent& event) {
    if (event.kind == PointerEvent::Kind::RightClick) exit_requested_ = ExitDiscardChangesAndExit();
  };
  click_areas_.emplace_back(CurrentLayout().main_click_area, on_main_click, is_modal);
  click_areas_.emplace_back(
      CurrentLayout().key_help_click_area, [this](auto& event) { OnKeyHelpClick(event); }, is_modal);
  Links().text_application = this;
}

TextApplication::~TextApplication() { Links().text_application = nullptr; }

void TextApplication::BuildPages() {
  pages_.clear();
  for (const PageRecord& record : Tables().pages) {
    const bool exists = record.handle || record.index == kRootPage;
    pages_.push_back(exists ? std::make_unique<Page>(record, static_cast<Browser&>(*this)) : nullptr);
  }
  if (!pages_[current_page_]) ShowPage(kRootPage);
  RequestRedraw();
}

// The pages point into the model that is about to go.
void TextApplication::OnCleanup() {
  exit_requested_ = host_.RunToBootDepth() <= kOutermostSetupDepth;
  if (exit_requested_) pages_.clear();
}

void TextApplication::ShowPage(PageIndex page) {
  if (page >= pages_.size() || !pages_[page]) return;
  current_page_ = page;
  SetCurrentForm(page);
  RequestRedraw();
}

void TextApplication::GoToPage(PageIndex page, uint16_t question_to_focus) {
  if (page >= pages_.size() || !pages_[page] || CheckInconsistentIf(Shown().record())) return;
  history_.PageHistoryPush(Shown().record(), pages_[page]->record());
  ShowPage(page);
  if (question_to_focus != 0) Shown().rows().FocusQuestion(question_to_focus);
}

void TextApplication::GoBack() {
  Page& page = Shown();
  if (page.record().parent == kRootPage) {
    exit_requested_ = ExitDiscardChangesAndExit();
    return;
  }
  GoToPage(history_.PageHistoryFind(page.record()).value_or(page.record().parent));
  if (&Shown() != &page) page.rows().FocusFirst();
}

void TextApplication::OnKeyHelpClick(const PointerEvent& event) {
  const BrowserAction meaning = CallHook<HookId::MouseEventToAction>(event);
  if (meaning != BrowserAction::PointerClick && meaning != BrowserAction::Enter) return;
  const KeyHelpLine line{event.row - CurrentLayout().key_help_click_area.row};
  if (current_page_ == kRootPage && line < KeyHelpLine::SaveAndExit) return;
  switch (line) {
    case KeyHelpLine::GeneralHelp:
      PopupShowAndWait(message_box::kGeneralHelp, efi::MessageBoxType::OkLeftAligned);
      break;
    case KeyHelpLine::PreviousValues:
      // The page shows whatever the cache then holds: the stored values, or the edits if they could not be read.
      (void)ExitDiscardChanges(Ask::Yes);
      break;
    case KeyHelpLine::Defaults:
      CallHook<HookId::LoadDefaultsCommand>(StandardDefaults(), &message_box::kLoadOptimizedDefaults);
      break;
    case KeyHelpLine::SaveAndExit:
      if (ExitSaveValues(&message_box::kSaveAndExit)) {
        RequestReset();
        exit_requested_ = true;
      }
      break;
    case KeyHelpLine::Exit:
      GoBack();
      break;
  }
}

Status TextApplication::HandleAction(ActionObject& action) {
  if (Succeeded(Shown().HandleAction(action))) return Status::Success;
  if (action.ticks() > 0) return Status::Unsupported;

  for (ClickAreaObject& area : click_areas_) {
    if (Succeeded(area.HandleAction(action))) return Status::Success;
  }
  if (action.ToBrowserAction() == BrowserAction::Escape) {
    GoBack();
    return Status::Success;
  }
  if (PageIsModal(current_page_)) return Status::Unsupported;
  for (HotKeyObject& key : hot_keys_) {
    if (!key.Matches(action)) continue;
    return CheckInconsistentIf(Shown().record()) ? Status::Success : key.HandleAction(action);
  }
  return action.key() && IsSilentKey(*action.key()) ? Status::Success : Status::Unsupported;
}

void TextApplication::Run() {
  ActionObject action;
  while (!exit_requested_) {
    if (ReplayPackageNotifications()) BuildPages();
    if (std::exchange(redraw_, false)) {
      // Drawing goes into the screen buffer, which takes all it is given.
      (void)Draw();
      TextFlushLines();
    }
    if (!action.Next()) continue;
    const bool from_user = action.ticks() == 0;
    if (Succeeded(HandleAction(action)) || from_user) RequestRedraw();
  }
}

}  // namespace ovi::text
