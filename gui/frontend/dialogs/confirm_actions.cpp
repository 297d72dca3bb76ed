#include "gui/frontend/dialogs/confirm_actions.h"

#include "base/format.h"
#include "core/exit_commands.h"
#include "core/forms/formset_list.h"
#include "core/hii_strings.h"
#include "core/hooks.h"
#include "core/variables/defaults.h"
#include "core/variables/user_defaults.h"
#include "core/variables/variable_cache.h"
#include "gui/frontend/dialogs/confirm_box.h"
#include "gui/frontend/run/boot_from_setup.h"
#include "gui/frontend/run/edited_boot_order.h"
#include "gui/frontend/run/setup_run.h"
#include "platform/uefi/load_option.h"
#include "resources/strings/frontend.h"

namespace ovi {
namespace {

using enum ConfirmAction;

struct UsualQuestion {
  ConfirmAction action;
  MessageBoxRecord question;
  bool offered_by_forms;
};

constexpr UsualQuestion kUsualQuestions[] = {
    {SaveAndExit, message_box::kSaveAndExit, true},
    {ExitWithoutSaving, message_box::kExitWithoutSaving, true},
    {Save, message_box::kSave, true},
    {PreviousValues, message_box::kLoadPreviousValues, true},
    {OptimizedDefaults, message_box::kLoadOptimizedDefaults, true},
    {SaveUserDefaults, message_box::kSaveUserDefaults, true},
    {RestoreUserDefaults, message_box::kRestoreUserDefaults, true},
    {ResetWithoutSaving, message_box::kResetWithoutSaving, true},
    {SaveAndReset, message_box::kSaveAndReset, false},
    {WriteBootOrder, message_box::kSaveAndExit, false},
    {DiscardAndLeave, message_box::kExitWithoutSaving, false},
    {StartMenu, message_box::kSaveAndExit, false},
};

// True when the status is good.
bool CheckStored(SetupRun& run, Status status) {
  if (Failed(status)) run.Get<ConfirmBox>().ShowMessageBox(StringId::Error, StringId::SaveFailed);
  return Succeeded(status);
}

// Names the form set whose driver would not take its changes, so that the user knows where they were lost.
ItemText SaveFailure() {
  const efi::HiiHandle formset = SaveRefusedBy();
  const std::optional<FormsetTexts> texts = formset ? FindFormsetByHandle(formset) : std::nullopt;
  if (!texts) return StringId::SaveFailed;
  return Format(OwnText(StringId::SaveRefused), HiiText(formset, texts->title));
}

bool SaveValues(SetupRun& run) {
  const Status status = SaveSetupValues();
  // The form that objected has said why, and nothing was written.
  if (status == Status::Aborted) return false;
  KeepStoredLanguage();
  if (Succeeded(status)) return true;
  // What did get stored may need its reset, however the user leaves now.
  SetSetupSaved(true);
  run.Get<ConfirmBox>().ShowMessageBox(StringId::Error, SaveFailure());
  return false;
}

void ValuesReplaced(SetupRun& run, void (RunComponent::*event)()) {
  run.AdoptCachedLanguage();
  run.Announce(event);
  run.RequestReshow();
}

// The core keeps a pending reset only after a save.
void Discard(SetupRun& run) {
  // When the stored values cannot be read again, nothing was replaced and the pages still show the edits.
  if (Failed(ExitDiscardChanges())) return;
  ValuesReplaced(run, &RunComponent::OnChangesDiscarded);
}

void OpenStartMenu(SetupRun& run) {
  if (run.roles().start_menu) run.roles().start_menu->Open();
}

// Those after which the user is back on the current page. False for any other.
bool CarryOutInPlace(SetupRun& run, ConfirmAction action) {
  switch (action) {
    case Save:
      if (SaveValues(run)) SetSetupSaved(true);
      return true;
    case PreviousValues:
      Discard(run);
      return true;
    case OptimizedDefaults:
      CallHook<HookId::LoadDefaultsCommand>(StandardDefaults(), nullptr);
      ValuesReplaced(run, &RunComponent::OnDefaultsLoaded);
      return true;
    case SaveUserDefaults:
      CheckStored(run, VarPackIntoIndex3());
      KeepStoredLanguage();
      return true;
    case RestoreUserDefaults:
      VarUnpackFromIndex3();
      ValuesReplaced(run, &RunComponent::OnUserDefaultsRestored);
      return true;
    default:
      return action == BackToPage;
  }
}

void CarryOut(SetupRun& run, ConfirmAction action) {
  if (CarryOutInPlace(run, action)) return run.display().ReturnToCurrentPage();
  switch (action) {
    case SaveAndExit:
    case SaveAndReset:
      SaveAndLeave(run, action == SaveAndReset ? AfterSaving::Reset : AfterSaving::Boot);
      break;
    case ExitWithoutSaving:
    case DiscardAndLeave:
      Discard(run);
      SetSetupSaved(false);
      action == DiscardAndLeave ? OpenStartMenu(run) : run.Stop();
      break;
    case ResetWithoutSaving:
      RequestReset();
      SetSetupSaved(false);
      run.Stop();
      break;
    case WriteBootOrder:
      CheckStored(run, run.Get<EditedBootOrder>().WriteBootOrder());
      OpenStartMenu(run);
      break;
    case StartMenu:
      OpenStartMenu(run);
      break;
    default:
      LaunchShellFromSetup(run, efi::kRemovableMediaLoader);
  }
}

std::function<void()> CancelHandler(SetupRun& run, ConfirmAction action) {
  if (action == WriteBootOrder || action == StartMenu) return [asker = run.display().shown_page()] { asker->Resume(); };
  if (action == LaunchShell) return [&run] { OpenStartMenu(run); };
  return nullptr;
}

}  // namespace

void Confirm(SetupRun& run, ConfirmAction action) {
  for (const UsualQuestion& usual : kUsualQuestions) {
    if (usual.action == action) Confirm(run, usual.question, action);
  }
}

void Confirm(SetupRun& run, const MessageBoxRecord& question, ConfirmAction action) {
  const auto on_ok = [&run, action] { CarryOut(run, action); };
  run.Get<ConfirmBox>().Ask(question.title, question.message, on_ok, CancelHandler(run, action));
}

void RunGuiAction(SetupRun& run, uint16_t code) {
  const PageRoles& roles = run.roles();
  if (code == static_cast<uint16_t>(EnterFlashUtility) && roles.flash_utility) roles.flash_utility->Open();
  if (code == static_cast<uint16_t>(SaveAndReset) && roles.save_review) roles.save_review->Open();
  for (const UsualQuestion& usual : kUsualQuestions) {
    if (usual.offered_by_forms && code == static_cast<uint16_t>(usual.action)) Confirm(run, usual.action);
  }
}

bool SaveAndLeave(SetupRun& run, AfterSaving after) {
  run.Announce(&RunComponent::OnSaving);
  if (!SaveValues(run)) {
    run.display().ReturnToCurrentPage();
    return false;
  }
  run.Announce(&RunComponent::OnSaved);
  if (after == AfterSaving::Reset) RequestReset();
  run.Stop();
  return true;
}

}  // namespace ovi
