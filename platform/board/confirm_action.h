#pragma once

#include <cstdint>

namespace ovi {

// What a confirmation carries out once the user agrees. The commands of the board's forms are links whose values are
// these codes.
enum class ConfirmAction : uint16_t {
  SaveAndExit = 1,
  ExitWithoutSaving = 2,
  Save = 3,
  PreviousValues = 4,
  OptimizedDefaults = 5,
  SaveUserDefaults = 6,
  RestoreUserDefaults = 7,
  LaunchShell = 8,  // As does any number without a name.
  SaveAndReset = 9,
  ResetWithoutSaving = 10,
  WriteBootOrder = 15,   // That of EditedBootOrder; then to the start menu. Cancel returns to the page that asked.
  DiscardAndLeave = 16,  // To the start menu.
  BackToPage = 20,
  StartMenu = 24,  // Cancel returns to the page that asked.
  // Only a link asks for it, and it opens the flash utility without a question.
  EnterFlashUtility = 0x27,
};

}  // namespace ovi
