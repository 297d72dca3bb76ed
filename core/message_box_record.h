// The confirmation and message boxes of setup. The text and the graphical interface show the same ones.
#pragma once

#include "resources/strings/boxes.h"

namespace ovi {

// Both strings are in the driver's own package.
struct MessageBoxRecord {
  StringToken title = 0;
  StringToken message = 0;

  bool operator==(const MessageBoxRecord&) const = default;
};

namespace message_box {

inline constexpr MessageBoxRecord kLoadPreviousValues{StringId::LoadPreviousValues,
                                                      StringId::LoadPreviousValuesQuestion};
inline constexpr MessageBoxRecord kLoadFailSafeDefaults{StringId::LoadFailSafeDefaults,
                                                        StringId::LoadFailSafeDefaultsQuestion};
inline constexpr MessageBoxRecord kLoadOptimizedDefaults{StringId::LoadOptimizedDefaults,
                                                         StringId::LoadOptimizedDefaultsQuestion};
inline constexpr MessageBoxRecord kSave{StringId::SaveSetupValues, StringId::SaveQuestion};
inline constexpr MessageBoxRecord kSaveAndExit{StringId::SaveAndExitSetup, StringId::SaveAndExitQuestion};
inline constexpr MessageBoxRecord kExitWithoutSaving{StringId::ExitWithoutSaving, StringId::ExitWithoutSavingQuestion};
inline constexpr MessageBoxRecord kSaveAndReset{StringId::SaveAndReset, StringId::SaveAndResetQuestion};
inline constexpr MessageBoxRecord kResetWithoutSaving{StringId::ResetWithoutSaving,
                                                      StringId::ResetWithoutSavingQuestion};
inline constexpr MessageBoxRecord kGeneralHelp{StringId::GeneralHelp, StringId::GeneralHelpText};
inline constexpr MessageBoxRecord kSaveUserDefaults{StringId::SaveUserDefaults, StringId::SaveQuestion};
inline constexpr MessageBoxRecord kRestoreUserDefaults{StringId::RestoreUserDefaults,
                                                       StringId::RestoreUserDefaultsQuestion};
inline constexpr MessageBoxRecord kInvalidPassword{StringId::Error, StringId::InvalidPassword};
inline constexpr MessageBoxRecord kClearOldPassword{StringId::Warning, StringId::ClearOldPasswordQuestion};
inline constexpr MessageBoxRecord kClearOld{StringId::Warning, StringId::ClearOld};
inline constexpr MessageBoxRecord kShellBlockedBySecureBoot{StringId::Warning, StringId::ShellBlockedBySecureBoot};
inline constexpr MessageBoxRecord kInvalidInputRange{StringId::Error, StringId::InvalidInputRange};
inline constexpr MessageBoxRecord kReservedBootOption{StringId::Warning, StringId::ReservedBootOption};
inline constexpr MessageBoxRecord kBootOptionNameReserved{StringId::Warning, StringId::BootOptionNameReserved};
inline constexpr MessageBoxRecord kBootOptionIncomplete{StringId::Warning, StringId::BootOptionIncomplete};
inline constexpr MessageBoxRecord kDriverOptionIncomplete{StringId::Warning, StringId::DriverOptionIncomplete};

}  // namespace message_box
}  // namespace ovi
