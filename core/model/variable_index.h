#pragma once

#include <cstddef>
#include <cstdint>

namespace ovi {

// The position of a variable in the variable list. The setup data lays out the first `kFixedVariableCount` positions;
// the varstores of other drivers' form sets follow them and have no names here.
enum class VariableIndex : uint32_t {
  Setup = 0,
  Language = 1,      // Holds the language code, but reads and writes as a position in the language list.
  Timeout = 2,       // u16 seconds.
  UserDefaults = 3,  // The pack of the other variables.
  EntryTable = 4,    // Rows that the board's driver supplies at run time.
  Passwords = 5,
  DriveSecurity = 6,
  BootOrder = 7,
  LegacyDevOrder = 8,
  DeleteBootOption = 9,
  AddBootOption = 10,
  BootOptionCount = 11,
  BootMenuEntryCount = 12,
  LegacyGroupCount = 13,
  LanguageCodes = 14,
  LegacyDeviceCount = 15,  // Of the legacy group whose priorities page is shown.
  SystemAccess = 16,
  SetupAction = 17,  // Holds nothing: conditions compare it with an action code.
  DynamicPageCount = 18,
  DriverHealthCount = 19,
  DriverHealthControllerCount = 20,
  ResetMarker = 21,
  DriverOptionCount = 22,
  DriverOrder = 23,
  AddDriverOption = 24,
  DeleteDriverOption = 25,
  LaunchShell = 26,  // Holds nothing: marks the link that starts the shell.
  None = 0xFFFFFFFF,
};

inline constexpr size_t kFixedVariableCount = 55;

constexpr size_t ToPosition(VariableIndex index) { return static_cast<size_t>(index); }
constexpr VariableIndex VariableAt(size_t position) { return static_cast<VariableIndex>(position); }

constexpr bool IsOrderVariable(VariableIndex index) {
  return index == VariableIndex::BootOrder || index == VariableIndex::LegacyDevOrder ||
         index == VariableIndex::DriverOrder;
}

// Whether the variable at this position is an EFI variable whatever its record says.
constexpr bool IsFixedEfiVariable(VariableIndex index) {
  const size_t position = ToPosition(index);
  return (position >= 1 && position <= 15) || (position >= 22 && position <= 25) || (position >= 47 && position <= 54);
}

// Whether a write changes a setting. The other positions hold the browser's own counters and scratch values.
constexpr bool IsSettingVariable(VariableIndex index) {
  const size_t position = ToPosition(index);
  const bool scratch = position == 4 || (position >= 9 && position <= 15) || (position >= 17 && position <= 20) ||
                       position == 22 || (position >= 24 && position <= 30);
  return !scratch;
}

}  // namespace ovi
