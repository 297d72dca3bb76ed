// The commands that save, discard, load defaults or leave, each behind its question.
#pragma once

#include <cstdint>

#include "core/message_box_record.h"
#include "platform/board/confirm_action.h"

namespace ovi {

class SetupRun;

// Opens the confirm box, whose Ok carries out the action. The first form asks the action's usual question.
void Confirm(SetupRun& run, ConfirmAction action);
void Confirm(SetupRun& run, const MessageBoxRecord& question, ConfirmAction action);

// What a link of the board's forms asks for by its code: one of the confirmations, the save review or the flash
// utility. An unknown code does nothing.
void RunGuiAction(SetupRun& run, uint16_t code);

enum class AfterSaving : bool { Boot, Reset };

// Saves without asking and ends the run. False when the save was refused or failed: the user has then been told, every
// edit is still there, and the current page is shown.
bool SaveAndLeave(SetupRun& run, AfterSaving after);

}  // namespace ovi
