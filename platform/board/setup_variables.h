// The variables in which the board keeps its settings. The driver acts on a few of their fields; the rest concern only
// the board's own forms.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/guid.h"
#include "platform/uefi/hii.h"
#include "platform/variables.h"

namespace ovi::efi {

inline constexpr Guid kMainFormsetGuid = MakeGuid("7B59104A-C00D-4158-87FF-F04D6396A915");
// Of the variables that the graphical pages keep for themselves.
inline constexpr Guid kFrontEndVariableGuid = MakeGuid("4034591C-48EA-4CDC-864F-E7CB61CFD0F2");

// Of "Setup" and most of the board's other variables.
inline constexpr Guid kSetupVariableGuid = MakeGuid("EC87D643-EBA4-4BB5-A1E5-3F3E36B20DA9");
inline constexpr char16_t kSetupVariableName[] = u"Setup";

// The passwords and the choice of boot logo.
inline constexpr VariableName kPasswordRecordVariable{u"VELRDLSetup", MakeGuid("C811FA38-42C8-4579-A9BB-60E94EDDFB34")};

inline constexpr VariableName kFanSettings{u"Zorb", kSetupVariableGuid};
inline constexpr VariableName kFanCurves{u"ZorbConfig", kSetupVariableGuid};
inline constexpr VariableName kOverclockSettings{u"VARSTORE_OCMR_SETTINGS_NAME",
                                                 MakeGuid("C05FBA7D-7A92-49E0-BCEE-233B14DCA803")};
inline constexpr VariableName kNetworkStack{u"NetworkStackVar", MakeGuid("D1405D16-7AFC-4695-BB12-41459D3695A2")};
inline constexpr VariableName kSecureBootSetup{u"SecureBootSetup", kMainFormsetGuid};
inline constexpr VariableName kSecureVarPresent{u"SecureVarPresent", kMainFormsetGuid};

inline constexpr uint8_t kCsmAuto = 0;
inline constexpr uint8_t kCsmOn = 1;
inline constexpr uint8_t kCsmOff = 2;

// Of `SetupVariable::boot_device_control`.
inline constexpr uint8_t kUefiAndLegacyDevices = 0;
inline constexpr uint8_t kLegacyDevicesOnly = 1;
inline constexpr uint8_t kUefiDevicesOnly = 2;

// Of the `*_boot_rom` fields: which option ROMs of that kind of device run.
inline constexpr uint8_t kNoBootRom = 0;
inline constexpr uint8_t kLegacyVideoBootRom = 2;
inline constexpr uint8_t kLegacyBootRom = 5;
inline constexpr uint8_t kUefiBootRom = 6;

#pragma pack(push, 1)

struct SetupVariable {
  uint8_t reserved0[4];
  uint8_t fast_boot;
  uint8_t boot_after_power_loss;
  uint8_t reserved6[7];
  uint8_t tpm_support;
  uint8_t tpm_state14[4];
  uint8_t tpm_absent;
  uint8_t tpm_state19[21];
  uint8_t discrete_tpm;
  uint8_t board_settings[208];  // Laid out by the board's forms.
  uint8_t hide_storage_list;    // 1 takes the list of drives off the Ovi page.
  uint8_t reserved250[112];
  uint8_t cmos_check_kind;
  uint8_t cmos_check_enabled;
  uint8_t reserved364[70];
  uint8_t csm_choice;  // 0 leaves it to the secure-boot setting; otherwise as `csm_state`.
  uint8_t csm_state;   // 1 on, 2 off.
  uint8_t reserved436[4];
  uint8_t boot_device_control;
  uint8_t network_boot_rom;
  uint8_t storage_boot_rom;
  uint8_t video_boot_rom;
  uint8_t other_boot_rom;
  uint8_t reserved445[3];
  uint8_t start_in_ovi_mode;
  uint8_t tuning_mode;
  uint8_t animations_off;
  uint8_t reserved451;
};
static_assert(sizeof(SetupVariable) == 452);
static_assert(offsetof(SetupVariable, tpm_support) == 13 && offsetof(SetupVariable, tpm_absent) == 18);
static_assert(offsetof(SetupVariable, discrete_tpm) == 40 && offsetof(SetupVariable, cmos_check_kind) == 362);
static_assert(offsetof(SetupVariable, csm_choice) == 434 && offsetof(SetupVariable, boot_device_control) == 440);
static_assert(offsetof(SetupVariable, hide_storage_list) == 249 && offsetof(SetupVariable, start_in_ovi_mode) == 448);

// The value of `kFanSettings` holds one of these for the CPU fan and one for the chassis fan. Where a field has two
// elements, the first is for a PWM fan and the second for a DC fan.
struct FanSettings {
  enum Control : uint8_t { kFullSpeed, kDetect, kDc, kPwm };
  enum Profile : uint8_t { kStandard, kSilent, kTurbo, kManual };

  uint8_t control;
  uint8_t profile;
  uint8_t reserved2[2];
  uint8_t lower_speed_limit;  // In hundreds of RPM, less one; 0 for none.
  uint8_t upper_temperature;
  uint8_t upper_duty;  // Duties are in percent.
  uint8_t middle_temperature[2];
  uint8_t middle_duty[2];
  uint8_t lower_temperature[2];
  uint8_t lower_duty[2];
  uint8_t allow_stop;
  uint8_t reserved16[2];
};
static_assert(offsetof(FanSettings, allow_stop) == 15 && sizeof(FanSettings) == 18);

struct OverclockSettings {
  uint8_t reserved0[8];
  uint8_t performance_boost;
  uint8_t reserved9[4];
  uint8_t power_saving;
  uint8_t reserved14[2];
};
static_assert(offsetof(OverclockSettings, power_saving) == 13);

struct NetworkStackSettings {
  uint8_t enabled;
  uint8_t ipv4_boot;
  uint8_t ipv6_boot;
  uint8_t reserved[5];
};
static_assert(sizeof(NetworkStackSettings) == 8);

// The value of the entry table, whose rows the board's driver supplies at run time: a u16 count, then the rows.
struct EntryTableRow {
  HiiHandle package;
  StringToken prompt;
  StringToken help;
};
static_assert(sizeof(EntryTableRow) == 12);

#pragma pack(pop)

}  // namespace ovi::efi
