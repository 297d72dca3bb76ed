#include "board/board.h"
#include "board/load_options.h"
#include "platform/board/boot_flow.h"
#include "platform/board/post_services.h"
#include "platform/firmware.h"
#include "platform/hob_list.h"
#include "platform/protocols.h"
#include "platform/uefi/block_io.h"

namespace ovi::board {

void RunBootManager() {
  // The user may stay in setup for longer than the five minutes that the firmware gives an application.
  (void)BootServices().SetWatchdogTimer(0, 0, 0, nullptr);

  for (const efi::Handle drive : LocateHandles<efi::BlockIoProtocol>()) {
    // A drive that no driver takes has no file system, and so no boot option.
    (void)BootServices().ConnectController(drive, nullptr, nullptr, true);
  }
  RemoveFirmwareMenu();
  UpdateDriveOptions();

  if (const efi::BootMode mode = CurrentBootMode();
      mode == efi::BootMode::FlashUpdate || mode == efi::BootMode::Recovery) {
    // Without it the jumpers' mode still reaches the driver through the boot mode itself.
    (void)WriteVariable(efi::kBootFlowVariable, efi::kVariableBootServiceAccess,
                        BytesOf(efi::BootFlowCode::FlashUtility));
  }

  // It comes back only from the short way to the first loader, and has then made the next call take the long one.
  while (auto* post = LocateProtocol<efi::PostServicesProtocol>()) (void)post->RunToBoot();
}

}  // namespace ovi::board
