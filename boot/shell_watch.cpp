#include "boot/shell_watch.h"

#include "boot/bgrt.h"
#include "platform/event.h"
#include "platform/firmware.h"
#include "platform/uefi/shell.h"
#include "platform/uefi/text_output.h"
#include "textui/display.h"

namespace ovi {
namespace {

constexpr size_t kShellTextMode = 3;

struct ShellWatch {
  Event old_shell;
  Event shell;
};

ShellWatch& Watch() {
  static ShellWatch watch;
  return watch;
}

void OnShellStarted() {
  StopWatchingForShellStart();
  BgrtMarkNotDisplayed();
  GopClearScreen();
  if (efi::SimpleTextOutputProtocol* console = SystemTable().con_out) {
    // The shell sets the console up as it needs; these only leave it tidy for it.
    (void)console->ClearScreen(console);
    (void)console->EnableCursor(console, true);
    (void)console->SetMode(console, kShellTextMode);
  }
}

}  // namespace

void WatchForShellStart() {
  // Without the watch the console is left as setup left it, which the shell can live with.
  (void)Watch().old_shell.WatchProtocol(efi::kShellInterfaceGuid, OnShellStarted);
  (void)Watch().shell.WatchProtocol(efi::kShellProtocolGuid, OnShellStarted);
}

void StopWatchingForShellStart() {
  Watch().old_shell.Close();
  Watch().shell.Close();
}

}  // namespace ovi
