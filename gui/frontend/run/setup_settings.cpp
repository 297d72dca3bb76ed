#include "gui/frontend/run/setup_settings.h"

#include "base/bytes.h"
#include "gui/frontend/hooks/ext_protocol.h"
#include "platform/board/boot_flow.h"
#include "platform/board/setup_variables.h"
#include "platform/hob_list.h"

namespace ovi {
namespace {

uint8_t SetupByte(size_t offset) {
  return ReadAt<uint8_t>(FindVariableBuffer(efi::kSetupVariableName, efi::kSetupVariableGuid), offset).value_or(0);
}

}  // namespace

bool BootedForFirmwareUpdate() {
  const efi::BootMode mode = CurrentBootMode();
  return mode == efi::BootMode::FlashUpdate || mode == efi::BootMode::Recovery;
}

bool FirmwareUpdateRequested() { return ReadVariableAs<uint8_t>(efi::kEnterOviUpdateVariable) == 1; }

bool StartsInOviMode() { return SetupByte(offsetof(efi::SetupVariable, start_in_ovi_mode)) != 0; }

bool PageAnimationsEnabled() { return SetupByte(offsetof(efi::SetupVariable, animations_off)) == 0; }

bool HidesStorageList() { return SetupByte(offsetof(efi::SetupVariable, hide_storage_list)) == 1; }

}  // namespace ovi
