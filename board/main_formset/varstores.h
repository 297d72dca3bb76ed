// The variables behind the main form set, and the fields that its questions edit.
#pragma once

#include <cstddef>

#include "board/board.h"
#include "platform/board/browser_variables.h"
#include "platform/board/drive_security.h"
#include "platform/board/setup_variables.h"
#include "platform/uefi/load_option.h"

namespace ovi::board {

struct FormVariable {
  enum Access { kDirect, kThroughDriver };

  uint16_t id;
  VariableName variable;
  uint16_t size;
  uint32_t attributes = efi::kVariableBootServiceAccess;
  Access access = kDirect;
};

// Each field has one question, whose id follows from its place.
struct Field {
  static constexpr unsigned kOffsetBits = 9;

  constexpr uint16_t question_id() const { return static_cast<uint16_t>(store->id << kOffsetBits | offset); }

  const FormVariable* store;
  size_t offset = 0;
  size_t width = 1;
};

// What the board keeps in `SetupVariable::board_settings`.
#pragma pack(push, 1)
struct BoardSettings {
  enum Mode : uint8_t { kAuto, kManual, kOffset, kMemoryProfile };

  char16_t asset_tag[16];
  uint8_t overclock_tuner;
  uint8_t base_clock;
  uint8_t core_ratio;
  uint16_t memory_frequency;
  uint8_t core_voltage_mode;
  uint8_t core_offset_sign;
  uint16_t core_offset;
  uint16_t core_voltage;
  uint8_t overvoltage_protection;
  uint8_t soc_voltage_mode;
  int16_t soc_offset;
  uint16_t dram_voltage;
  uint8_t dram_timings[5];
  uint8_t virtualization;
  uint8_t multithreading;
  uint8_t idle_states;
  uint8_t active_cores;
  uint8_t sata_controller;
  uint8_t sata_mode;
  uint8_t sata_hot_plug;
  uint8_t audio;
  uint8_t lan;
  uint8_t serial_port;
  uint16_t serial_port_base;
  uint8_t after_power_loss;
  uint8_t wake_on_alarm;
  uint8_t alarm_hour;
  uint8_t alarm_minute;
  uint8_t num_lock;
  uint8_t display_order[3];
  uint8_t watched_sensors[8];
  uint8_t on_screen_keyboard;
};
#pragma pack(pop)
static_assert(sizeof(BoardSettings) <= sizeof(efi::SetupVariable::board_settings));

namespace store {

// A variable on which a condition gives a control a special meaning needs a GUID of its own, since the setup data
// attaches such meanings to GUIDs.

inline constexpr FormVariable kSetup{1,
                                     {efi::kSetupVariableName, efi::kSetupVariableGuid},
                                     sizeof(efi::SetupVariable),
                                     efi::kVariableStored,
                                     FormVariable::kThroughDriver};
inline constexpr FormVariable kLanguage{2, efi::kPlatformLang, 2, efi::kVariableStored};
inline constexpr FormVariable kTimeout{3, efi::kTimeoutVariable, 2, efi::kVariableStored};
// The operating system has no business reading the passwords.
inline constexpr FormVariable kPasswords{4, efi::kPasswordRecordVariable, 81, efi::kVariableStoredBootOnly};
inline constexpr FormVariable kFans{5, efi::kFanSettings, 2 * sizeof(efi::FanSettings), efi::kVariableStored};
inline constexpr FormVariable kFanCurves{6, efi::kFanCurves, 56, efi::kVariableStored};
inline constexpr FormVariable kOverclock{7, efi::kOverclockSettings, sizeof(efi::OverclockSettings),
                                         efi::kVariableStored};
inline constexpr FormVariable kNetworkStack{8, efi::kNetworkStack, sizeof(efi::NetworkStackSettings),
                                            efi::kVariableStored};
inline constexpr FormVariable kSecureBootSetup{9, efi::kSecureBootSetup, 1, efi::kVariableStoredBootOnly};

inline constexpr FormVariable kBootOrder{10, efi::kBootOrderVariable, 2, efi::kVariableStored};
inline constexpr FormVariable kDriverOrder{11, efi::kDriverOrderVariable, 2, efi::kVariableStored};
inline constexpr FormVariable kLegacyDevOrder{12, efi::kLegacyDevOrderVariable, 2, efi::kVariableStored};
inline constexpr FormVariable kDeleteBootOption{13, {u"DeleteBootOption", kBoardGuid}, 2};
inline constexpr FormVariable kDeleteDriverOption{14, {u"DeleteDriverOption", kBoardGuid}, 2};

// The driver pushes the secure-boot state into the browser's copies, which only works for a driver's varstores.
inline constexpr FormVariable kSecureBoot{
    15, {u"SecureBoot", efi::kGlobalVariableGuid}, 1, 0, FormVariable::kThroughDriver};
inline constexpr FormVariable kSetupMode{
    16, {u"SetupMode", efi::kGlobalVariableGuid}, 1, 0, FormVariable::kThroughDriver};
inline constexpr FormVariable kSecureVarPresent{17, efi::kSecureVarPresent, 6, 0, FormVariable::kThroughDriver};
inline constexpr FormVariable kSystemAccess{18, efi::kSystemAccess, 1};

inline constexpr FormVariable kLanguageCodes{19, efi::kPlatformLangCodes, 2};
inline constexpr FormVariable kBootOptionCount{20, efi::kBootOptionCount, 2};
inline constexpr FormVariable kBootMenuEntryCount{21, efi::kBootMenuEntryCount, 2};
inline constexpr FormVariable kDriverOptionCount{22, efi::kDriverOptionCount, 2};
inline constexpr FormVariable kLegacyGroupCount{23, efi::kLegacyGroupCount, 2};
inline constexpr FormVariable kLegacyDeviceCount{24, efi::kLegacyDeviceCount, 2};
inline constexpr FormVariable kDriveSecurity{25, efi::kDriveSecurityVariable, 146};
inline constexpr FormVariable kDynamicPageCount{26, efi::kDynamicPageCount, 2};
inline constexpr FormVariable kDriverHealthCount{
    27, {u"DriverHealthCount", MakeGuid("9A4E07D3-61BC-4F25-8D7A-C2B35F10E694")}, 2};
inline constexpr FormVariable kDriverHealthControllerCount{28, efi::kDriverHealthControllerCount, 2};
inline constexpr FormVariable kPresets{29, {u"PresetTable", MakeGuid("E15D8B27-0C93-4B6A-A741-6F28D9C30B5E")}, 2};
inline constexpr FormVariable kSetupAction{30, {u"SetupAction", MakeGuid("52F7A1C8-B63E-49D0-9E15-7A04C8E2D3B1")}, 2};
inline constexpr FormVariable kLaunchShell{31, {u"LaunchShell", MakeGuid("7B20C6F4-3A85-4E19-B6D2-091E5AF7C843")}, 2};

// Those that the forms declare.
inline constexpr const FormVariable* kDeclared[] = {
    &kSetup,
    &kLanguage,
    &kTimeout,
    &kPasswords,
    &kFans,
    &kOverclock,
    &kNetworkStack,
    &kSecureBootSetup,
    &kBootOrder,
    &kDriverOrder,
    &kLegacyDevOrder,
    &kSecureBoot,
    &kSetupMode,
    &kSecureVarPresent,
    &kSystemAccess,
    &kLanguageCodes,
    &kBootOptionCount,
    &kBootMenuEntryCount,
    &kDriverOptionCount,
    &kLegacyGroupCount,
    &kLegacyDeviceCount,
    &kDriveSecurity,
    &kDynamicPageCount,
    &kDriverHealthCount,
    &kDriverHealthControllerCount,
    &kPresets,
    &kSetupAction,
    &kLaunchShell,
};

}  // namespace store

// The field of a varstore that a member of its layout stands for.
#define OVI_FIELD(varstore, Layout, member) \
  ::ovi::board::Field { &::ovi::board::store::varstore, offsetof(Layout, member), sizeof(Layout::member) }
#define SETUP_FIELD(member) OVI_FIELD(kSetup, ::ovi::efi::SetupVariable, member)
#define BOARD_FIELD(member)                                                                                  \
  ::ovi::board::Field {                                                                                      \
    &::ovi::board::store::kSetup,                                                                            \
        offsetof(::ovi::efi::SetupVariable, board_settings) + offsetof(::ovi::board::BoardSettings, member), \
        sizeof(::ovi::board::BoardSettings::member)                                                          \
  }

// The u16 that a varstore starts with.
constexpr Field FirstWord(const FormVariable& varstore) { return {&varstore, 0, sizeof(uint16_t)}; }

// One byte of a field that is an array.
constexpr Field Element(Field array, size_t index) { return {array.store, array.offset + index, 1}; }

}  // namespace ovi::board
