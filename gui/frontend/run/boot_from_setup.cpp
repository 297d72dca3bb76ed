#include "gui/frontend/run/boot_from_setup.h"

#include "boot/boot_now.h"
#include "boot/launch.h"
#include "core/hooks.h"
#include "gui/framework/gui_app.h"
#include "gui/frontend/run/setup_run.h"
#include "platform/board/cursor_pointer.h"
#include "platform/uefi/shell.h"
#include "textui/display.h"

namespace ovi {
namespace {

// Every view still has its content, so composing again restores the screen without a copy of it.
void TakeBackScreen(GuiApp& app) {
  const PixelSize ours{static_cast<size_t>(app.GetScreenWidth()), static_cast<size_t>(app.GetScreenHeight())};
  GopSetNearestMode(ours);
  app.GetRenderManager().InvalidateScreen();
}

}  // namespace

Status BootFromSetup(SetupRun& run, const std::function<Status()>& boot) {
  efi::CursorPointerProtocol& pointer = run.pointer();
  // The pointer is handed to the loader as it is; a pointer that will not stop merely keeps its cursor.
  (void)pointer.Stop(&pointer);
  (void)pointer.Release(&pointer);

  const efi::ScreenMode console_mode = ConsoleScreenMode();
  const Status status = boot();
  SetConsoleScreenMode(console_mode);

  // A pointer that will not start again is as good as none, and the keys still work.
  (void)pointer.SetResolution(&pointer, efi::PointerResolution::Finest);
  (void)pointer.Start(&pointer);
  TakeBackScreen(run.app());
  run.display().ReturnToCurrentPage();
  return status;
}

void LaunchShellFromSetup(SetupRun& run, std::u16string_view file_on_drive) {
  // A shell that does not start returns the user to setup.
  (void)BootFromSetup(run, [file_on_drive] {
    const Status status = BootFvFile(efi::kBuiltInShellFile);
    return Failed(status) ? BootFromFileSystems(file_on_drive) : status;
  });
}

void RunHotKeyBootMenu(SetupRun& run) {
  // An empty list shows an empty menu, from which the user returns.
  (void)BootMenuInit();
  // That may have asked for a password on the text screen.
  TakeBackScreen(run.app());
  // What the user chose, or nothing, is what the hook below boots; a failed boot returns to setup.
  (void)ChooseFromBootNowList();
  (void)BootFromSetup(run, [] {
    CallHook<HookId::BootMenu>();
    return Status::Success;
  });
}

}  // namespace ovi
