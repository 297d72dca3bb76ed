#include "gui/frontend/run/standard_keys.h"

#include "gui/frontend/dialogs/confirm_actions.h"
#include "gui/frontend/run/edited_boot_order.h"
#include "gui/frontend/run/setup_run.h"
#include "resources/strings/frontend.h"

namespace ovi {
namespace {

constexpr MessageBoxRecord kKeyHelp{StringId::KeyHelpTitle, StringId::KeyHelpText};

void HotKeyLoadPrevious(SetupRun& run) {
  if (run.AdvancedPageShown()) Confirm(run, ConfirmAction::PreviousValues);
}

void HotKeyEscape(SetupRun& run) {
  if (run.AdvancedPageShown()) {
    Confirm(run, ConfirmAction::DiscardAndLeave);
  } else {
    run.display().ReturnToCurrentPage();
  }
}

}  // namespace

void AddStandardHotKeys(SetupRun& run) {
  HotKeyTable& keys = run.hot_keys();
  keys.Add(efi::ScanCode::F1, [&run] { ShowGeneralHelp(run); });
  keys.Add(efi::ScanCode::F2, [&run] { HotKeyLoadPrevious(run); });
  keys.Add(efi::ScanCode::F5, [&run] { HotKeyLoadDefaults(run); });
  keys.Add(efi::ScanCode::F10, [&run] { HotKeySaveReview(run); });
  keys.Add(efi::ScanCode::Escape, [&run] { HotKeyEscape(run); });
}

void ShowGeneralHelp(SetupRun& run) {
  if (run.AdvancedPageShown()) Confirm(run, kKeyHelp, ConfirmAction::BackToPage);
}

void HotKeyLoadDefaults(SetupRun& run) {
  if (run.MainPageShown()) Confirm(run, ConfirmAction::OptimizedDefaults);
}

void HotKeySaveReview(SetupRun& run) {
  // An order that is being dragged in the start menu's Boot popup waits for that popup's own question.
  if (!run.MainPageShown()) return;
  run.Get<EditedBootOrder>().OviSyncBootOrder();
  if (run.roles().save_review) run.roles().save_review->Open();
}

}  // namespace ovi
