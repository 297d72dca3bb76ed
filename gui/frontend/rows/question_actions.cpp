#include "gui/frontend/rows/question_actions.h"

#include "boot/boot_menu.h"
#include "boot/launch.h"
#include "boot/run_to_boot_state.h"
#include "boot/setup_actions.h"
#include "core/exit_commands.h"
#include "core/forms/callbacks.h"
#include "core/forms/config_routing.h"
#include "core/forms/control_template.h"
#include "core/forms/current_form.h"
#include "gui/framework/gui_app.h"
#include "gui/frontend/dialogs/confirm_actions.h"
#include "gui/frontend/run/boot_from_setup.h"
#include "gui/frontend/run/setup_run.h"

namespace ovi {
namespace {

// Settings that wait for a reset must not be booted past: the user is offered that reset instead.
bool MayBoot(SetupRun& run) {
  if (ResetRequested()) Confirm(run, ConfirmAction::SaveAndReset);
  return !ResetRequested() && !RunToBoot().stay_in_setup;
}

void BootListedEntry(SetupRun& run, uint16_t row) {
  const std::optional<BootMenuEntry> entry = BootMenuFindEntry(row, EntryOrder::BootOrder);
  // An option that does not boot returns the user to setup, where the boot path has said why.
  if (entry && MayBoot(run)) (void)BootFromSetup(run, [&] { return BootMenuBootEntry(entry->position); });
}

void BootTarget(SetupRun& run, const ActionRecord& action) {
  if (!MayBoot(run)) return;
  const Status status = BootFromSetup(run, [&] { return BootActionTarget(action); });
  if (Failed(status) && !action.flags.Has(ActionFlag::BootFirmwareFile)) {
    Confirm(run, message_box::kShellBlockedBySecureBoot, ConfirmAction::BackToPage);
  }
}

// Carries out what the board has attached to a link. True when there is no more to it; otherwise the link, whose target
// may have changed, is still to be followed.
bool ItemActionHandler(SetupRun& run, ControlRecord& link) {
  const std::optional<ControlTemplate> marked = FindConditionOpcode(link);
  if (!marked) return false;
  const ActionRecord& action = *marked->action;

  if (!action.flags.Has(ActionFlag::ByKind)) {
    if (!action.flags.HasAny({ActionFlag::BootFirmwareFile, ActionFlag::BootFilePaths})) return false;
    BootTarget(run, action);
  } else if (action.kind == ActionKind::BootEntry) {
    BootListedEntry(run, marked->value);
  } else if (action.kind == ActionKind::SetupAction) {
    RunGuiAction(run, marked->value);
  } else {
    SelectListElement(link, action.kind, marked->value);
    return false;
  }
  return true;
}

Status CallDriver(SetupRun& run, const ControlRecord& question) {
  const Status status = CallFormCallBack(question, FormAction::Change);
  // It may have drawn on the display by itself.
  run.app().GetRenderManager().InvalidateScreen();
  return status;
}

void FollowLink(SetupRun& run, ControlRecord link) {
  const bool handled = ItemActionHandler(run, link);
  FormsPageRole* forms = run.roles().advanced_page;
  if (link.target_page == kNoPage || !forms) return;

  if (link.flags.Has(ControlFlag::Interactive)) {
    const PageIndex shown = CurrentForm();
    SaveControlValueForCallback(&link);
    const bool accepted = IsAccepted(CallDriver(run, link));
    // A driver that asked for the form to be left has had its way.
    if (CurrentForm() == shown) forms->GoToForm(accepted ? link.target_page : link.page);
  } else if (!handled) {
    forms->GoToForm(link.target_page);
  }
}

void RunAction(SetupRun& run, const ControlRecord& action) {
  // The action's driver answers for what it does, and shows its own errors.
  (void)RouteActionConfig(action);
  if (action.flags.Has(ControlFlag::Interactive)) {
    SaveControlValueForCallback(nullptr);
    (void)CallDriver(run, action);
  }
  run.display().GuiRefreshAllPages();
}

}  // namespace

void ActivateQuestion(SetupRun& run, const ControlRecord& question) {
  if (question.type == ControlType::Reference) {
    FollowLink(run, question);
  } else if (question.type == ControlType::Action) {
    RunAction(run, question);
  } else if (question.type == ControlType::Password && run.roles().password_popup) {
    run.roles().password_popup->Open(question);
  }
}

}  // namespace ovi
