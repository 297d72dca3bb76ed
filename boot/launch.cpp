#include "boot/launch.h"

#include "boot/bgrt.h"
#include "boot/boot_flow.h"
#include "boot/boot_menu.h"
#include "boot/boot_option_list.h"
#include "boot/drive_security.h"
#include "boot/graphics.h"
#include "boot/image_loading.h"
#include "boot/legacy_bios.h"
#include "boot/run_to_boot_state.h"
#include "boot/secure_boot.h"
#include "boot/shell_watch.h"
#include "core/announcements.h"
#include "core/flow_state.h"
#include "core/hooks.h"
#include "core/status_codes.h"
#include "platform/board/browser_state.h"
#include "platform/event.h"
#include "platform/firmware.h"
#include "platform/protocols.h"
#include "platform/uefi/file_system.h"
#include "platform/uefi/firmware_volume.h"
#include "platform/uefi/loaded_image.h"
#include "textui/display.h"
#include "textui/text_screen.h"

namespace ovi {
namespace {

bool IsFastBoot() { return PendingBootFlow() == BootFlowCode::ReturnToCaller; }

Status SignalReadyToBoot() {
  const Status status = SignalEventGroup(efi::kReadyToBootGroup);
  if (Failed(status)) return status;
  ReportProgressCode(ProgressCode::ReadyToBoot);
  HddSecurityFreezeLockAll();
  // The platform reads the passwords in its ready-to-boot notifications, which wait while the caller's level is raised.
  const LoweredTpl let_notifications_run;
  ForgetFrozenDrivePasswords();
  return status;
}

// The BGRT describes the logo in the resolution that it was drawn in.
void RestoreLogoResolution() {
  const std::optional<PixelSize> resolution = LogoResolution();
  if (Gop() && resolution && *resolution != GopGetResolution()) GopSetNearestMode(*resolution);
}

void PrepareLegacyBoot() {
  CallHook<HookId::BeforeLegacyBoot>();
  BgrtRemove();
}

void PrepareImageStart() {
  CallHook<HookId::BeforeUefiBoot>();
  RestoreLogoResolution();
  AnnounceEvent(announcement::kBeforeImageStart);
  WatchForShellStart();
}

Status LaunchThroughFastBoot(bool legacy) {
  if (legacy) {
    PrepareLegacyBoot();
  } else {
    PrepareImageStart();
  }
  auto* const launcher = LocateProtocol<efi::FastBootLauncherProtocol>();
  const Status status = launcher ? launcher->Launch() : Status::Unsupported;
  AnnounceEvent(announcement::kAfterLaunch);
  return status;
}

Status LaunchLegacy(const DevicePath& path, PostState state_afterwards) {
  if (ConsoleScreenMode() != efi::ScreenMode::Text) {
    SetConsoleScreenMode(efi::ScreenMode::Text);
    BgrtMarkNotDisplayed();
  }
  PrepareLegacyBoot();
  const Status status = LegacyBoot(&path);
  ShowSecurityViolationBoxPost(status);
  CallHook<HookId::AfterLegacyBoot>();
  RunToBoot().post_state = state_afterwards;
  AnnounceEvent(announcement::kAfterLaunch);
  return status;
}

Status StartLoadedImage(efi::Handle image, ByteSpan optional_data) {
  TextShowCursor(false);
  if (auto* const loaded = HandleProtocol<efi::LoadedImageProtocol>(image)) {
    loaded->load_options = optional_data.empty() ? nullptr : optional_data.data();
    loaded->load_options_size = static_cast<uint32_t>(optional_data.size());
  }
  PrepareImageStart();
  const Status status = BootServices().StartImage(image, nullptr, nullptr);
  StopWatchingForShellStart();
  CallHook<HookId::AfterUefiBoot>();
  AnnounceEvent(announcement::kAfterLaunch);
  GopClearScreen();
  return status;
}

Status LaunchUefi(const DevicePath& path, ByteSpan optional_data, ReportErrors report) {
  const LoweredTpl application_level;
  const Result<efi::Handle> image = LoadBootImage(path);
  if (!image) {
    if (report == ReportErrors::Yes) ReportErrorCode(ErrorCode::BootOptionLoadError);
    return image.status();
  }

  const Status status = StartLoadedImage(*image, optional_data);
  if (Succeeded(status)) {
    BgrtMarkNotDisplayed();
    return status;
  }
  if (report == ReportErrors::Yes) ReportErrorCode(ErrorCode::BootOptionFailed);
  TextClearConsole(kHighlightAttribute);
  TextMarkAllRowsDirty();
  return status;
}

// By value: what is started may call setup, and the user may delete this very option there.
Status LaunchOption(BootOption option) {
  // BootCurrent only informs the loader; a loader that needs it finds it missing, as on a first boot.
  (void)WriteVariable(efi::kBootCurrentVariable, efi::kVariableVolatile, BytesOf(option.number));
  const Status status = LaunchBootImage(option.path, option.optional_data, ReportErrors::Yes);
  // A volatile variable that stays names the option last started, which was this one.
  (void)DeleteVariable(efi::kBootCurrentVariable);
  return status;
}

// The volumes are listed anew for every attempt, since an image that failed may have added or removed some.
Status LaunchFromAnyVolume(const Guid& volume_protocol, const DevicePath& file) {
  for (size_t next = 0;; ++next) {
    const std::vector<efi::Handle> volumes = LocateHandles(volume_protocol);
    if (next >= volumes.size()) return Status::Unsupported;
    const std::optional<DevicePath> volume = DevicePath::OfHandle(volumes[next]);
    if (!volume) continue;
    const Status status = LaunchBootImage(volume->With(file), {}, ReportErrors::No);
    if (Succeeded(status)) return status;
  }
}

}  // namespace

Status BootOptionBoot(uint16_t number, std::span<const uint16_t> run) {
  const BootOption* const option = BootOptionFindByNumber(number);
  if (!option) return Status::NotFound;
  // A UEFI option has no priorities to set, and a legacy one refused here falls back to the BIOS's own.
  if (!IsFastBoot()) (void)BbsPrioritiesForBoot(*option, run);
  return LaunchOption(*option);
}

Status BootMenuBootEntry(uint16_t position) {
  CallHook<HookId::BootNow>();
  if (BootOptions().size() == 0) return Status::NotFound;
  const std::optional<BootMenuEntry> entry = BootMenuFindEntry(position, EntryOrder::List);
  if (!entry) return Status::OutOfResources;
  const BootOption& option = *entry->option;
  if (option.IsBbs() && Failed(BbsPrioritiesForDevice(option, entry->device))) return Status::Unsupported;

  InstalledProtocol chosen_in_menu;
  // The marker is for listeners only, and is there already if another launch is under way.
  (void)chosen_in_menu.Install(efi::kBootMenuLaunchGuid, nullptr);
  return LaunchOption(option);
}

Status BootFvFile(const Guid& file) {
  return LaunchFromAnyVolume(efi::FirmwareVolumeProtocol::kGuid,
                             DevicePath().With(efi::path::kFirmwareFile, BytesOf(file)));
}

Status BootFromFileSystems(std::u16string_view file) {
  return LaunchFromAnyVolume(efi::SimpleFileSystemProtocol::kGuid, DevicePath().WithFile(file));
}

Status LaunchBootImage(const DevicePath& path, ByteSpan optional_data, ReportErrors report) {
  const PostState previous_state = std::exchange(RunToBoot().post_state, PostState::Booting);
  const bool legacy = path.Leading(efi::path::kBbs).has_value();

  Status status = SignalReadyToBoot();
  if (Succeeded(status)) {
    // A fast boot does not come back to POST, so the state stays.
    if (IsFastBoot()) return LaunchThroughFastBoot(legacy);
    TextSetGeometry(kFullTextGeometry);
    status = legacy ? LaunchLegacy(path, previous_state) : LaunchUefi(path, optional_data, report);
  }
  RunToBoot().post_state = previous_state;
  return status;
}

}  // namespace ovi
