// Started by the emulator's firmware; from here on this program is the motherboard.
#include "base/bytes.h"
#include "base/format.h"
#include "base/text.h"
#include "board/board.h"
#include "board/flash_part.h"
#include "board/launcher/boot_mode.h"
#include "board/launcher/console_font.h"
#include "board/launcher/display_modes.h"
#include "board/launcher/emulator.h"
#include "platform/event.h"
#include "platform/firmware.h"
#include "platform/hardware.h"
#include "platform/protocols.h"
#include "platform/uefi/console_control.h"
#include "platform/uefi/dxe_services.h"
#include "platform/uefi/file_system.h"
#include "platform/uefi/firmware_volume.h"
#include "platform/uefi/loaded_image.h"
#include "platform/uefi/text_output.h"

namespace ovi::board {
namespace {

// The emulator's firmware has connected only its consoles.
void ConnectControllers() {
  // Most handles are no controllers, and refuse; what can be connected is.
  for (efi::Handle handle : AllHandles()) (void)BootServices().ConnectController(handle, nullptr, nullptr, true);
}

// The emulator serves this program from a file system of its own, which is none of the board's drives.
void HideLaunchersFileSystem() {
  const efi::Handle device = HandleProtocol<efi::LoadedImageProtocol>(ImageHandle())->device;
  if (auto* file_system = HandleProtocol<efi::SimpleFileSystemProtocol>(device)) {
    // A file system that stays is offered as one more boot drive, and holds no loader.
    (void)BootServices().UninstallProtocolInterface(device, &efi::SimpleFileSystemProtocol::kGuid, file_system);
  }
}

Omitted OmittedServices() {
  const std::string names = AsciiInField(ReadJumper("omit").value_or(Bytes()));
  const std::vector<std::string_view> list = Split(names, ' ');
  return Omitted(list.begin(), list.end());
}

Status DispatchVolumeInFlashPart() {
  const std::optional<FlashPart> flash = FlashPart::Find();
  Bytes first_page(efi::kPageSize);
  if (!flash || Failed(flash->Read(0, first_page))) return Status::NoMedia;
  const efi::VolumeHeader header = *ReadAt<efi::VolumeHeader>(first_page);
  if (header.signature != efi::VolumeHeader::kSignature || header.length > flash->size())
    return Status::VolumeCorrupted;

  // The firmware reads the volume in place from now on, so these pages are never freed.
  const size_t size = AlignUp(header.length, efi::kPageSize);
  efi::PhysicalAddress address = 0;
  Status status = BootServices().AllocatePages(efi::AllocateType::AnyPages, efi::MemoryType::BootServicesData,
                                               size / efi::kPageSize, &address);
  if (Succeeded(status)) status = flash->Read(0, {reinterpret_cast<uint8_t*>(address), size});
  if (Failed(status)) return status;

  auto* dispatcher = static_cast<efi::DxeServices*>(FindGuidTableEntry(efi::DxeServices::kGuid));
  if (!dispatcher) return Status::Unsupported;
  efi::Handle volume = nullptr;
  status = dispatcher->ProcessFirmwareVolume(reinterpret_cast<void*>(address), header.length, &volume);
  return Failed(status) ? status : dispatcher->Dispatch();
}

// An expansion card's driver, which meets the setup driver during POST.
Status RunOptionRom() {
  const std::optional<Bytes> rom = ReadJumper("option-rom");
  if (!rom) return Status::Success;
  efi::Handle image = nullptr;
  const Status status = BootServices().LoadImage(false, ImageHandle(), nullptr, rom->data(), rom->size(), &image);
  return Failed(status) ? status : BootServices().StartImage(image, nullptr, nullptr);
}

// Most loaders, and the shell, know nothing of Console Control and would write to a silent display.
void ShowTextOfLoaders() {
  static Event ready_to_boot;
  // Without it a loader that writes text may do so to a display in graphics mode, as it would on many boards.
  (void)ready_to_boot.JoinGroup(efi::kReadyToBootGroup, [] {
    if (auto* control = LocateProtocol<efi::ConsoleControlProtocol>())
      (void)control->SetMode(control, efi::ScreenMode::Text);
  });
}

// Returning would hand the machine back to the firmware's own boot manager, with the board's services gone.
[[noreturn]] void Stop(std::u16string_view reason) {
  if (auto* console = SystemTable().con_out)
    // The last words, if there is a console to take them.
    (void)console->OutputString(console, Format(u"\r\n%s\r\n", reason).c_str());
  hardware::Halt();
}

[[noreturn]] void RunBoard() {
  const Omitted omitted = OmittedServices();
  InstallServices(Stage::BeforeDevices, omitted);
  ConnectControllers();
  HideLaunchersFileSystem();
  OfferOnlyTheMonitorsWideMode();
  // The emulator's own splash would show around the board's logo.
  if (auto* console = SystemTable().con_out) (void)console->ClearScreen(console);
  if (Failed(ApplyBootModeJumpers())) Stop(u"The boot-mode jumper must say recovery or flash-update.");
  if (const Status status = InstallConsoleFont(); Failed(status)) Trace(Format("console font: %r\n", status));
  InstallServices(Stage::BeforeDriver, omitted);
  ShowTextOfLoaders();
  TraceInput();
  TraceStatusCodes();

  Trace("dispatch\n");
  if (const Status status = DispatchVolumeInFlashPart(); Failed(status)) {
    Stop(Format(u"The flash part holds no firmware that starts: %r", status));
  }
  InstallServices(Stage::AfterDriver, omitted);
  if (const Status status = RunOptionRom(); Failed(status)) Trace(Format("option ROM: %r\n", status));
  RunBootManager();
  Stop(u"The boot manager has returned.");
}

}  // namespace
}  // namespace ovi::board

ovi::Status ImageMain(ovi::efi::Handle, ovi::efi::SystemTable*) { ovi::board::RunBoard(); }
