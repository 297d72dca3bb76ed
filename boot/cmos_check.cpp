#include "boot/cmos_check.h"

#include "base/bytes.h"
#include "boot/boot_flow.h"
#include "boot/post_screen.h"
#include "boot/run_to_boot_state.h"
#include "core/announcements.h"
#include "platform/board/cmos_check.h"
#include "platform/board/setup_variables.h"
#include "platform/protocols.h"

namespace ovi {
namespace {

constexpr uint8_t kNormalBootAfterPowerLoss = 2;
constexpr uint8_t kReportedCheckKind = 11;

// Gives the board's settings, which are only looked at on the short way back to the boot manager.
efi::SetupVariable CollectErrors(efi::CmosStateProtocol& state) {
  efi::SetupVariable setup{};
  if (ReadBootFlowVariable() != BootFlowCode::ReturnToCaller) {
    state.CollectErrors();
    return setup;
  }
  CopyZeroExtended(MutableBytesOf(setup),
                   ReadVariable({efi::kSetupVariableName, efi::kSetupVariableGuid}).value_or({}));
  if (setup.fast_boot != 0 && setup.boot_after_power_loss != kNormalBootAfterPowerLoss) state.CollectErrors();
  state.settings_lost = false;
  return setup;
}

void ShowErrors(efi::CmosStateProtocol& state) {
  PostRemoveLogo();
  efi::Boolean enter_setup = false;
  if (state.ShowErrors(&enter_setup) == efi::CmosStateProtocol::kEnterSetup || enter_setup == 1) {
    RunToBoot().setup_requested = true;
    PendingBootFlow() = BootFlowCode::Normal;
    WriteBootFlowVariable(BootFlowCode::Normal);
  }

  auto flag = ReadVariableAs<efi::CmosFailFlag>(efi::kCmosFailFlagVariable);
  if (!flag || flag->pending != 1) return;
  flag->pending = false;
  // The flag is for the board's own code; the check is made again at the next start.
  (void)WriteVariable(efi::kCmosFailFlagVariable, efi::kVariableStored, BytesOf(*flag));
}

}  // namespace

void RunCmosCheck() {
  AnnounceEvent(announcement::kBeforeCmosCheck);
  auto* state = LocateProtocol<efi::CmosStateProtocol>();
  if (!state) return;
  const efi::SetupVariable setup = CollectErrors(*state);

  auto* check = LocateProtocol<efi::CmosCheckProtocol>();
  if (!check || check->Check(state) != Status::Success) return;
  const bool setting_asks = setup.cmos_check_enabled == 1 && setup.cmos_check_kind == kReportedCheckKind;
  if (state->settings_lost == 1 || state->hardware_changed == 1 || setting_asks) ShowErrors(*state);
}

}  // namespace ovi
