#include "update/flash_reset.h"

#include "gui/frontend/dialogs/confirm_box.h"
#include "gui/frontend/run/setup_run.h"
#include "platform/event.h"
#include "platform/firmware.h"
#include "platform/hardware.h"
#include "platform/protocols.h"
#include "platform/settings.h"
#include "platform/uefi/console_control.h"
#include "platform/uefi/text_input.h"
#include "resources/strings/flash.h"

namespace ovi {
namespace {

constexpr Duration kResetDelay = Seconds(5);
constexpr uint16_t kPostCodePort = 0x80;
constexpr uint8_t kResetFailedCode = 0x55;

// There is no unlock, so this is only for a machine that is about to reset.
void LockKeyboard() {
  if (auto* console = LocateProtocol<efi::ConsoleControlProtocol>()) {
    // A console that cannot be locked keeps taking keys, which the flash ignores.
    (void)console->LockStdIn(console, settings::kConsoleLockPassword);
  }
  // Only drops keys typed ahead.
  if (auto* keyboard = SystemTable().con_in) (void)keyboard->Reset(keyboard, true);
}

}  // namespace

void ResetAfterFlash(SetupRun& run) {
  Event timer;
  // Without the timer, only the user's answer resets.
  if (Succeeded(timer.StartTimer(kResetDelay, ResetCold, efi::Tpl::Notify))) LockKeyboard();
  run.Get<ConfirmBox>().ShowMessageBox({}, StringId::FlashSucceeded);
  ResetCold();
}

void ResetCold() {
  RuntimeServices().ResetSystem(efi::ResetType::Cold, Status::Success, 0, nullptr);
  for (;;) hardware::WritePort8(kPostCodePort, kResetFailedCode);
}

}  // namespace ovi
