// The variables in which the board keeps its settings. The driver acts on a few of their fields; the rest concern only
// the board's own forms.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/guid.h"
#include "platform/uefi/hii.h"

namespace ovi::efi {

inline constexpr Guid kMainFormsetGuid = MakeGuid("7B59104A-C00D-4158-87FF-F04D6396A915");

// Of "Setup" and most of the board's other variables.
inline constexpr Guid kSetupVariableGuid = MakeGuid("EC87D643-EBA4-4BB5-A1E5-3F3E36B20DA9");
inline constexpr char16_t kSetupVariableName[] = u"Setup";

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
  uint8_t board_settings[321];  // Laid out by the board's forms.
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
static_assert(offsetof(SetupVariable, start_in_ovi_mode) == 448);

// The value of the entry table, whose rows the board's driver supplies at run time: a u16 count, then the rows.
struct EntryTableRow {
  HiiHandle package;
  StringToken prompt;
  StringToken help;
};
static_assert(sizeof(EntryTableRow) == 12);

#pragma pack(pop)

}  // namespace ovi::efi
