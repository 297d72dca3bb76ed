#include "boot/board_hooks.h"

#include "base/bytes.h"
#include "base/format.h"
#include "boot/boot_now.h"
#include "boot/image_loading.h"
#include "core/announcements.h"
#include "core/exit_commands.h"
#include "platform/board/browser_state.h"
#include "platform/board/hook_protocols.h"
#include "platform/event.h"
#include "platform/file.h"
#include "platform/firmware.h"
#include "platform/hardware.h"
#include "platform/protocols.h"
#include "platform/uefi/block_io.h"
#include "platform/uefi/text_input.h"

namespace ovi {
namespace {

constexpr Guid kFastBootVariablesGuid = MakeGuid("B540A530-6978-4DA7-91CB-7207D764D262");
constexpr VariableName kBbsPopupCalledVariable{u"BbsPopupCalled", kFastBootVariablesGuid};
constexpr VariableName kLastBootVariable{u"LastBoot", kFastBootVariablesGuid};
constexpr VariableName kUpdateCountVariable{u"SetUpdateCountVar", MakeGuid("81C76078-BFDE-4368-9790-570914C01A65")};

void WaitForConsoleIn() {
  static Event arrival;
  static bool done = false;
  if (done || arrival) return;
  // Without the watch the group is never signalled, as it would not be on a board without a keyboard.
  (void)arrival.WatchProtocol(efi::SimpleTextInputProtocol::kGuid, [] {
    if (!SystemTable().con_in) return;
    done = true;
    arrival.Close();
    SignalConsoleReadyGroup();
  });
}

// Nothing unless the platform asks for a recovery.
std::optional<std::u16string> RecoveryBootManagerPath() {
  constexpr size_t kPathCapacity = 100;
  auto* const recovery = LocateProtocol<efi::RecoveryProtocol>();
  if (!recovery) return std::nullopt;
  efi::RecoveryFolder folder{};
  // A folder that cannot be read stays zeroed, and so reads as not enabled.
  (void)recovery->GetFolder(&folder);
  if (folder.enabled != 1 || !recovery->IsRequested()) return std::nullopt;
  const ByteSpan name = Slice(BytesOf(folder), offsetof(efi::RecoveryFolder, name), sizeof(folder.name));
  const std::u16string path = Format(u"EFI\\%s\\Boot\\bootmgfw.efi", Utf16InField(name));
  return path.size() < kPathCapacity ? std::optional(path) : std::nullopt;
}

bool IsFileOnFixedDisk(efi::Handle volume, std::u16string_view file) {
  const auto* const blocks = HandleProtocol<efi::BlockIoProtocol>(volume);
  if (!blocks || blocks->media->removable) return false;
  const Result<File> root = File::OpenVolume(volume);
  return root && root->Open(file);
}

// Such a drive would stay unlocked through the reset, and never be asked for its password.
bool StaysUnlockedThroughReset(const efi::AtaIdentifyData& drive) {
  using Data = efi::AtaIdentifyData;
  return drive.sata_capabilities != Data::kNotSata && (drive.sata_features & Data::kSettingsPreservation) &&
         (drive.security_status & (Data::kSecurityEnabled | Data::kSecurityLocked)) == Data::kSecurityEnabled;
}

}  // namespace

void SignalConsoleReadyGroup() {
  if (SystemTable().con_in) {
    // Signalling fails only for a group without members, which nobody is waiting in.
    (void)SignalEventGroup(efi::kConsoleReadyGroup);
  } else {
    WaitForConsoleIn();
  }
}

void CallPollProtocolHook() {
  // The poll is the platform's own business; what it found reaches us through its own variables.
  if (auto* const poller = LocateProtocol<efi::PostPollProtocol>()) (void)poller->Poll(poller, 0);
}

void CallSetupEntryProtocolHook() {
  if (auto* const recovery = LocateProtocol<efi::RecoveryProtocol>()) recovery->OnSetupEntry();
}

void SetBbsPopupCalled() {
  constexpr uint32_t kCalledMark = 0x55AA55AA;
  // The mark only tells the board's legacy code that the popup was seen; booting goes on without it.
  (void)WriteVariable(kBbsPopupCalledVariable, efi::kVariableBootServiceAccess, BytesOf(kCalledMark));
  BootAllExceptSelected();
}

void CallBootProtocolStartHook() {
  if (auto* const observer = LocateProtocol<efi::BootObserverProtocol>()) observer->OnImageStart();
}

void CallBootProtocolReturnHook() {
  if (auto* const observer = LocateProtocol<efi::BootObserverProtocol>()) observer->OnImageReturn();
}

void FindWindowsBootManager() {
  const std::optional<std::u16string> file = RecoveryBootManagerPath();
  if (!file) return;
  for (const efi::Handle volume : LocateHandles<efi::SimpleFileSystemProtocol>()) {
    const std::optional<DevicePath> path = DevicePath::OfHandle(volume);
    if (!path || !IsFileOnFixedDisk(volume, *file)) continue;
    const Result<efi::Handle> image = LoadImageOnce(path->WithFile(*file));
    if (!image) continue;
    AnnounceEvent(announcement::kBeforeImageStart);
    if (Succeeded(BootServices().StartImage(*image, nullptr, nullptr))) return;
  }
}

// A variable that is not there needs no clearing.
void ClearLastBootVariable() { (void)DeleteVariable(kLastBootVariable); }

void IncrementUpdateCount() {
  const uint32_t count = ReadVariableAs<uint32_t>(kUpdateCountVariable).value_or(0) + 1;
  // The count is informative; a board that cannot keep it starts from 1 again.
  (void)WriteVariable(kUpdateCountVariable, efi::kVariableStored, BytesOf(count));
}

void ExitPageCommandHook(const VariableCache& defaults, const MessageBoxRecord* confirmation) {
  ExitLoadDefaults(defaults, confirmation);
}

void ClearCmosFlag84() {
  constexpr uint16_t kIndexPort = 0x72;
  constexpr uint16_t kDataPort = 0x73;
  constexpr uint8_t kRegister = 0x84;
  constexpr uint8_t kFlag = 0x02;
  hardware::WritePort8(kIndexPort, kRegister);
  const uint8_t value = hardware::ReadPort8(kDataPort);
  hardware::WritePort8(kIndexPort, kRegister);
  hardware::WritePort8(kDataPort, value & ~kFlag);
}

void DisableDriveSettingsPreservation() {
  for (const efi::Handle handle : LocateHandles<efi::SataBusProtocol>()) {
    auto* const bus = HandleProtocol<efi::SataBusProtocol>(handle);
    for (efi::SataDevice* drive = bus ? bus->devices : nullptr; drive; drive = drive->next) {
      if (!StaysUnlockedThroughReset(drive->identify)) continue;
      efi::AtaCommand command{};
      command.command = efi::AtaCommand::kSetFeatures;
      command.feature = efi::AtaCommand::kDisableSataFeature;
      command.count = efi::AtaCommand::kSettingsPreservation;
      // A drive that refuses keeps the feature on, and is then asked for its password again after a reset anyway.
      (void)bus->Execute(drive, &command);
    }
  }
}

}  // namespace ovi
