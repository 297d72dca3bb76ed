#include "driver/console_arrival.h"

#include <algorithm>

#include "boot/post_screen.h"
#include "boot/run_to_boot_state.h"
#include "core/flow_state.h"
#include "platform/firmware.h"
#include "platform/protocols.h"
#include "platform/uefi/device_path.h"
#include "platform/uefi/text_input.h"
#include "platform/uefi/text_output.h"
#include "textui/display.h"

namespace ovi {
namespace {

// Where one handle merges all the consoles, callers look for the merged input there too.
void AdoptMergedConsoleHandle() {
  efi::SystemTable& system = SystemTable();
  if (!HasProtocol(system.console_out_handle, efi::SimpleTextInputProtocol::kGuid)) return;
  system.console_in_handle = system.console_out_handle;
  UpdateSystemTableCrc();
}

}  // namespace

Status ConsoleArrival::RegisterConsoleNotifications() {
  const Status status = display_changed_.WatchProtocol(efi::GraphicsOutputProtocol::kGuid, [] { GopLocate(); });
  if (Failed(status)) return status;

  const auto watch = [this](Console console, const Guid& protocol) {
    // Without the watch a console that comes later is not used; those there already are, through CatchUp.
    (void)consoles_[console].event.WatchProtocol(protocol, [this, console] { OnConsoleProtocolArrived(console); });
  };
  watch(kGraphics, efi::GraphicsOutputProtocol::kGuid);
  watch(kConsoleControl, efi::ConsoleControlProtocol::kGuid);
  watch(kTextInput, efi::SimpleTextInputProtocol::kGuid);
  watch(kTextOutput, efi::SimpleTextOutputProtocol::kGuid);
  return status;
}

void ConsoleArrival::CatchUp() {
  display_changed_.Signal();
  for (ConsoleNotifyRecord& record : consoles_) record.event.Signal();
}

// Whether a usable instance of the protocol has arrived.
bool ConsoleArrival::TakeArrival(Console console) {
  while (const efi::Handle handle = consoles_[console].event.NextArrival()) {
    if (console != kGraphics) return console != kTextInput || SystemTable().con_in;
    // A display without a device path only passes drawing on to the real ones.
    if (HasProtocol(handle, efi::DevicePathProtocol::kGuid)) return GopLocate() != nullptr;
  }
  return false;
}

void ConsoleArrival::OnConsoleProtocolArrived(Console console) {
  if (RunToBoot().post_state >= PostState::EnteringSetup || !TakeArrival(console) || consoles_[console].arrived) return;
  if (console == kTextInput) AdoptMergedConsoleHandle();
  consoles_[console].arrived = true;

  const bool complete = std::all_of(consoles_.begin(), consoles_.end(), [](auto& record) { return record.arrived; });
  if (!complete || !SystemTable().con_in || PostScreenStarted()) return;
  PostScreenStart();
  PostLoadKeyOptions();
}

}  // namespace ovi
