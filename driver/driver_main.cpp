// The driver's entry point. Once it has returned, the driver runs only from notifications and calls of its protocols.
#include "boot/post_services.h"
#include "core/form_browser.h"
#include "core/hii_strings.h"
#include "core/hooks.h"
#include "core/model/setup_data.h"
#include "core/status_codes.h"
#include "core/variables/variable_cache.h"
#include "driver/console_arrival.h"
#include "driver/wiring.h"
#include "platform/firmware.h"
#include "platform/protocols.h"
#include "resources/strings/core.h"

namespace ovi {
namespace {

ConsoleArrival console_arrival;

Status LoadSetupData(efi::Handle image) {
  const Result<Bytes> section = ReadSetupDataSection(image);
  if (!section) return section.status();
  std::optional<SetupData> data = ParseSetupData(*section);
  if (!data) return Status::VolumeCorrupted;
  data->title = {.main_title = StringId::MainTitle, .version_line = StringId::VersionLine};
  IndexSetupData(std::move(*data));
  return Status::Success;
}

// Everything that can fail. The firmware unloads a driver that fails, so nothing may point into it by then.
Status Prepare(efi::Handle image) {
  Status status = HiiLocateProtocols();
  if (Succeeded(status)) status = LoadSetupData(image);
  if (Succeeded(status)) status = VarLoadAllVariables();
  if (Succeeded(status)) status = console_arrival.RegisterConsoleNotifications();
  return status;
}

void InstallProtocols() {
  efi::Handle handle = nullptr;
  if (Failed(InstallProtocol(handle, PostServices()))) return;
  UninstallOldFormBrowser2();
  // Run-to-boot works without them; only other drivers miss them, and they are told so by LocateProtocol.
  TraceIfFailed(InstallProtocol(handle, FormBrowser2()), "FormBrowser2 could not be installed: %r\n");
  TraceIfFailed(InstallProtocol(handle, LogoStateInterface()), "The logo-state interface could not be installed: %r\n");
}

Status DriverMain(efi::Handle image) {
  ConnectLayers();
  FillHookTable();
  if (const Status status = Prepare(image); Failed(status)) {
    CurrentValues().Clear();
    VarFreeNvramCopy();
    IndexSetupData({});
    return status;
  }

  // Without its strings the driver still boots the machine; its texts are then empty.
  TraceIfFailed(RegisterDriverStrings(image), "The driver's strings could not be registered: %r\n");
  CallHook<HookId::DriverStart>();
  InstallProtocols();
  console_arrival.CatchUp();
  return Status::Success;
}

}  // namespace
}  // namespace ovi

ovi::Status ImageMain(ovi::efi::Handle image, ovi::efi::SystemTable*) { return ovi::DriverMain(image); }
