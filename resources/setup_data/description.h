// What the setup data says beyond the board's forms. tools/make_setup_data compiles it together with them.
#pragma once

#include "board/main_formset/forms.h"
#include "core/model/records.h"
#include "platform/uefi/shell.h"

namespace ovi::description {

namespace store = board::store;
using board::FormVariable;

inline constexpr VariableFlags kReadOnly = VariableFlag::NeverWritten;
inline constexpr VariableFlags kInMemory = {VariableFlag::NeverWritten, VariableFlag::CacheOnly};

struct Variable {
  VariableIndex index;
  FormVariable varstore;
  VariableFlags flags;
};

// The positions that are not listed stay reserved, so that no other driver's varstore lands on one with a meaning.
inline constexpr Variable kVariables[] = {
    {VariableIndex::Setup, store::kSetup},
    {VariableIndex::Language, store::kLanguage},
    {VariableIndex::Timeout, store::kTimeout},
    {VariableIndex::UserDefaults, {0, {u"UserDefaults", board::kBoardGuid}, 0, efi::kVariableStoredBootOnly}},
    {VariableIndex::EntryTable, store::kPresets, kReadOnly},
    {VariableIndex::Passwords, store::kPasswords},
    {VariableIndex::DriveSecurity, store::kDriveSecurity, kReadOnly},
    {VariableIndex::BootOrder, store::kBootOrder},
    {VariableIndex::LegacyDevOrder, store::kLegacyDevOrder},
    {VariableIndex::DeleteBootOption, store::kDeleteBootOption, kInMemory},
    {VariableIndex::BootOptionCount, store::kBootOptionCount},
    {VariableIndex::BootMenuEntryCount, store::kBootMenuEntryCount},
    {VariableIndex::LegacyGroupCount, store::kLegacyGroupCount},
    {VariableIndex::LanguageCodes, store::kLanguageCodes, kReadOnly},
    {VariableIndex::LegacyDeviceCount, store::kLegacyDeviceCount},
    {VariableIndex::SystemAccess, store::kSystemAccess, kReadOnly},
    {VariableIndex::SetupAction, store::kSetupAction, kInMemory},
    {VariableIndex::DynamicPageCount, store::kDynamicPageCount, kReadOnly},
    {VariableIndex::DriverHealthCount, store::kDriverHealthCount, kReadOnly},
    {VariableIndex::DriverHealthControllerCount, store::kDriverHealthControllerCount, kReadOnly},
    {VariableIndex::ResetMarker, {kResetMarkerVarstoreId, {u"ResetMarker", board::kBoardGuid}, 2}},
    {VariableIndex::DriverOptionCount, store::kDriverOptionCount},
    {VariableIndex::DriverOrder, store::kDriverOrder},
    {VariableIndex::DeleteDriverOption, store::kDeleteDriverOption, kInMemory},
    {VariableIndex::LaunchShell, store::kLaunchShell, kInMemory},

    {VariableAt(31), store::kFans},
    {VariableAt(32), store::kFanCurves, kReadOnly},
    {VariableAt(33), store::kOverclock},
    {VariableAt(34), store::kNetworkStack},
    {VariableAt(35), store::kSecureBootSetup},
    {VariableAt(36), store::kSecureBoot, kReadOnly},
    {VariableAt(37), store::kSetupMode, kReadOnly},
    {VariableAt(38), store::kSecureVarPresent, kReadOnly},
};

struct Action {
  FormVariable tested;
  ActionKind kind;
  ActionFlags flags = ActionFlag::ByKind;
  Guid file{};
  std::u16string_view paths;  // Separated by '|'.
};

// The legacy groups and the devices of one group share a GUID, and so a record.
inline constexpr Action kActions[] = {
    {store::kLanguageCodes, ActionKind::Language, {}},
    {store::kBootOptionCount, ActionKind::BootEntry},
    {store::kBootMenuEntryCount, ActionKind::BootEntry},
    {store::kDriverOptionCount, ActionKind::DriverOption},
    {store::kLegacyGroupCount, ActionKind::LegacyGroup},
    {store::kDriveSecurity, ActionKind::DriveSecurity},
    {store::kDynamicPageCount, ActionKind::DynamicPage, {}},
    {store::kDriverHealthCount, ActionKind::DriverHealth},
    {store::kDriverHealthControllerCount, ActionKind::DriverHealthController},
    {store::kPresets, ActionKind::EntryTable},
    {store::kSetupAction, ActionKind::SetupAction},
    {.tested = store::kLaunchShell,
     .flags = {ActionFlag::BootFirmwareFile, ActionFlag::BootFilePaths},
     .file = efi::kBuiltInShellFile,
     .paths = u"\\shellx64.efi|\\EFI\\BOOT\\shellx64.efi"},
};

struct AccessRule {
  uint16_t question_id;
  ControlAccess access;
};

// Someone who entered with the user password may look at the settings but not change them, and may follow links. These
// are the exceptions. A rule takes the place of a control's conditions, so it suits only one that is always shown.
inline constexpr AccessRule kUserAccess[] = {
    {board::FirstWord(store::kLanguage).question_id(), ControlAccess::ByConditions},
    {board::kUserPassword.question_id(), ControlAccess::ByConditions},
    {board::FirstWord(store::kBootOrder).question_id(), ControlAccess::GrayedForUser},
    {board::FirstWord(store::kDriverOrder).question_id(), ControlAccess::GrayedForUser},
    {board::FirstWord(store::kLegacyDevOrder).question_id(), ControlAccess::GrayedForUser},
    {board::question::kPreset, ControlAccess::GrayedForUser},
    {board::question::kDriverHealth, ControlAccess::GrayedForUser},
    {board::question::OfAction(ConfirmAction::OptimizedDefaults), ControlAccess::GrayedForUser},
    {board::question::OfAction(ConfirmAction::SaveUserDefaults), ControlAccess::GrayedForUser},
    {board::question::OfAction(ConfirmAction::RestoreUserDefaults), ControlAccess::GrayedForUser},
    {board::question::OfAction(ConfirmAction::EnterFlashUtility), ControlAccess::HiddenFromUser},
    {board::question::kLaunchShell, ControlAccess::HiddenFromUser},
    {board::question::kDrive, ControlAccess::HiddenFromUser},
    {board::question::kOtherFormset, ControlAccess::HiddenFromUser},
};

}  // namespace ovi::description
