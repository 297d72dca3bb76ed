#include "gui/frontend/run/front_end.h"

#include "base/scoped.h"
#include "core/exit_commands.h"
#include "core/forms/current_form.h"
#include "core/hooks.h"
#include "core/model/setup_tables.h"
#include "core/setup_entry.h"
#include "gui/framework/font_table.h"
#include "gui/framework/gui_app.h"
#include "gui/framework/image_cache.h"
#include "gui/frontend/dialogs/confirm_actions.h"
#include "gui/frontend/rows/form_lookup.h"
#include "gui/frontend/run/setup_control_host.h"
#include "gui/frontend/run/setup_run.h"
#include "platform/firmware.h"
#include "platform/hardware.h"
#include "platform/pool.h"
#include "platform/protocols.h"
#include "textui/display.h"
#include "textui/pointer_reader.h"

namespace ovi {
namespace {

constexpr uint16_t kResetControlPort = 0xCF9;
constexpr uint8_t kFullReset = 0x08;
constexpr uint8_t kResetWithPowerCycle = 0x0E;

struct RunOutcome {
  Status status;
  bool has_built_model;
};

void ClearScreen(efi::GraphicsOutputProtocol& display) {
  efi::BltPixel black{};
  const efi::GraphicsModeInfo& screen = *display.mode->info;
  // A display that refuses the fill shows the last page until the next picture.
  (void)display.Blt(&display, &black, efi::BltOperation::VideoFill, 0, 0, 0, 0, screen.width, screen.height, 0);
}

void SelectReferenceWidth(efi::GraphicsOutputProtocol& display) {
  for (uint32_t mode = 0; mode < display.mode->max_mode; ++mode) {
    size_t size = 0;
    efi::GraphicsModeInfo* answer = nullptr;
    if (Failed(display.QueryMode(&display, mode, &size, &answer))) return;
    const PoolPtr<efi::GraphicsModeInfo> info(answer);
    if (info->width != GuiApp::kReferenceWidth) continue;
    // Setting a mode clears the screen. In the mode that is set already, the clearing alone is far quicker.
    if (mode == display.mode->mode) return ClearScreen(display);
    // A refused mode keeps the current one, and the run scales its pages to whatever that is.
    (void)display.SetMode(&display, mode);
    return;
  }
}

void PreparePointer(efi::CursorPointerProtocol& pointer, const efi::GraphicsModeInfo& screen) {
  // A pointer that refuses any of these still moves, only less precisely; the keys work regardless.
  (void)pointer.SetRange(&pointer, 0, 0, static_cast<int32_t>(screen.width), static_cast<int32_t>(screen.height));
  (void)pointer.SetResolution(&pointer, efi::PointerResolution::Finest);
  (void)pointer.SetCursorMode(&pointer, efi::CursorMode::DrawnByCaller);
}

bool IsOnInputPanel(int32_t x, int32_t y) {
  SetupRun* run = SetupRun::Active();
  return run && run->Get<SetupControlHost>().bridge().BltBridgeHitTest(x, y);
}

RunOutcome RunPages(efi::GraphicsOutputProtocol& display, efi::CursorPointerProtocol& pointer,
                    PageInstaller install_pages) {
  const OpenImageFile images;
  LoadFvDataFiles();
  const ScopeExit release_fonts(ReleaseFvDataFiles);

  PointerReader reader(pointer, IsOnInputPanel);
  const auto app = std::make_unique<GuiApp>(display, &reader);
  SetupRun run(*app, pointer);
  if (install_pages) install_pages(run);
  const Status status = run.GuiMain();
  return {status, run.has_built_model()};
}

void ResetPlatform() {
  CallHook<HookId::BeforeReset>();
  // A driver that needs the power cycled has said so in the chipset, and the firmware's own reset would undo that.
  if (hardware::ReadPort8(kResetControlPort) & kFullReset) {
    hardware::WritePort8(kResetControlPort, kResetWithPowerCycle);
  } else {
    RuntimeServices().ResetSystem(efi::ResetType::Cold, Status::Success, 0, nullptr);
  }
}

void ConfirmInActiveRun(ConfirmAction action) {
  if (SetupRun* run = SetupRun::Active()) Confirm(*run, action);
}

}  // namespace

FrontEnd& TheFrontEnd() {
  static FrontEnd front_end;
  return front_end;
}

Status FrontEnd::GuiStart() {
  auto* display = LocateProtocol<efi::GraphicsOutputProtocol>();
  if (!display) return Status::NotFound;
  // Drivers write their complaints about a value on the text console and then wait for a key. Left silent, as it is for
  // the logo, the console would make that look like a hang.
  const ScopeExit restore_console([mode = ConsoleScreenMode()] { SetConsoleScreenMode(mode); });
  SetConsoleScreenMode(efi::ScreenMode::Text);
  SelectReferenceWidth(*display);
  auto* pointer = LocateProtocol<efi::CursorPointerProtocol>();
  if (!pointer) return Status::NotFound;
  PreparePointer(*pointer, *display->mode->info);

  const RunOutcome outcome = RunPages(*display, *pointer, install_pages_);

  ClearScreen(*display);
  // Releasing only lets the pointer's owner have it back; there is nothing more to do if it refuses.
  (void)pointer->Release(pointer);
  if (outcome.has_built_model) DriverInitCleanup();
  if (ResetRequested()) ResetPlatform();
  return outcome.status;
}

void FrontEnd::SetGopMode1024() {
  if (auto* display = LocateProtocol<efi::GraphicsOutputProtocol>()) SelectReferenceWidth(*display);
}

void FrontEnd::ConfirmResetWithoutSaving() { ConfirmInActiveRun(ConfirmAction::ResetWithoutSaving); }

void FrontEnd::ConfirmSaveAndExit() { ConfirmInActiveRun(ConfirmAction::SaveAndExit); }

void FrontEnd::ConfirmExitWithoutSaving() { ConfirmInActiveRun(ConfirmAction::ExitWithoutSaving); }

void FrontEnd::MenuCheckPage() {
  SetupRun* run = SetupRun::Active();
  FormsPageRole* forms = run ? run->roles().advanced_page : nullptr;
  const PageRecord* form = forms && forms->CurrentRows() ? PageGetRecord(CurrentForm()) : nullptr;
  if (!form) return;
  if (HasParentForm(*form)) {
    forms->GoToForm(form->parent);
  } else {
    Confirm(*run, ConfirmAction::DiscardAndLeave);
  }
}

}  // namespace ovi
