#include "boot/setup_actions.h"

#include <algorithm>

#include "boot/drive_security.h"
#include "boot/driver_health.h"
#include "boot/launch.h"
#include "boot/legacy_groups.h"
#include "boot/post_boxes.h"
#include "core/exit_commands.h"
#include "core/forms/callbacks.h"
#include "core/forms/control_template.h"
#include "core/hii_strings.h"
#include "resources/strings/boxes.h"
#include "textui/text_screen.h"

namespace ovi {
namespace {

void ActByKind(ControlRecord& link, const ControlTemplate& command, std::span<const SetupActionHandler> handlers) {
  if (command.action->kind == ActionKind::SetupAction) {
    const auto handler = std::ranges::find(handlers, command.value, &SetupActionHandler::code);
    if (handler != handlers.end()) handler->run();
  } else if (command.action->kind != ActionKind::BootEntry) {
    SelectListElement(link, command.action->kind, command.value);
  } else if (ResetRequested()) {
    // The settings that asked for the reset have to be in force before anything boots.
    ExitSaveAndReset();
  } else {
    const ScreenSnapshot screen = TextSaveScreen();
    // A boot that fails returns here, to the page, as the user expects.
    (void)BootMenuBootEntry(command.value);
    TextRestoreScreen(screen);
  }
}

}  // namespace

void SelectListElement(ControlRecord& link, ActionKind kind, uint16_t position) {
  switch (kind) {
    case ActionKind::EntryTable:
      // The driver answers for its own list, and shows its own errors.
      (void)CallConfigAccessChanged(link.handle, link.question_id, position);
      break;
    case ActionKind::LegacyGroup:
      BootSelectLegacyGroup(position);
      PublishCurrentLegacyGroup();
      break;
    case ActionKind::DriveSecurity:
      SelectHddSecurityDrive(position);
      break;
    case ActionKind::DriverHealth:
      // The count is the model's own small variable, which the cache cannot refuse.
      (void)DriverHealthSaveCount(position);
      break;
    case ActionKind::DriverHealthController:
      DriverHealthProcessEntry(link, position);
      break;
    default:
      break;
  }
}

Status BootActionTarget(const ActionRecord& action) {
  Status status = action.flags.Has(ActionFlag::BootFirmwareFile) ? BootFvFile(action.file) : Status::Unsupported;
  if (!action.flags.Has(ActionFlag::BootFilePaths)) return status;
  for (const std::u16string& path : action.paths) {
    if (Failed(status)) status = BootFromFileSystems(path);
  }
  return status;
}

bool BootOverrideFromSetup(ControlRecord& link, std::span<const SetupActionHandler> handlers) {
  const std::optional<ControlTemplate> command = FindConditionOpcode(link);
  if (!command) return false;
  const ActionRecord& action = *command->action;
  if (action.flags.Has(ActionFlag::ByKind)) {
    ActByKind(link, *command, handlers);
  } else if (action.flags.HasAny({ActionFlag::BootFirmwareFile, ActionFlag::BootFilePaths})) {
    const ScreenSnapshot screen = TextSaveScreen();
    const Status status = BootActionTarget(action);
    TextRestoreScreen(screen);
    if (Failed(status)) {
      PostShowPopupMessage(OwnText(StringId::Warning), OwnText(StringId::ShellBlockedBySecureBoot),
                           efi::MessageBoxType::Ok);
    }
  }
  return true;
}

}  // namespace ovi
