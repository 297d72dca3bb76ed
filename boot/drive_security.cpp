#include "boot/drive_security.h"

#include <algorithm>

#include "base/format.h"
#include "base/secret.h"
#include "base/text.h"
#include "boot/device_names.h"
#include "boot/post_boxes.h"
#include "core/hii_strings.h"
#include "core/variables/variable_cache.h"
#include "platform/board/board_item_control.h"
#include "platform/protocols.h"
#include "platform/uefi/disk_info.h"
#include "resources/strings/boot.h"
#include "resources/strings/boxes.h"

namespace ovi {
namespace {

using efi::DrivePasswordKind;
using efi::DriveRecord;
using efi::DriveSecurityItem;
using efi::DriveSecurityProtocol;

constexpr size_t kMaxModelLength = 40;
constexpr size_t kMaxLabelLength = 59;

struct Drives {
  std::vector<DriveRecord, WipingAllocator<DriveRecord>> records;
  uint16_t count = 0;  // Of the records; the platform has its address.
  std::vector<efi::Handle> handles;
  std::optional<uint32_t> last_channel;
  size_t selected = 0;
  bool any_frozen = false;
};

Drives& TheDrives() {
  static Drives drives;
  return drives;
}

std::optional<uint16_t> StatusOf(DriveSecurityProtocol& drive) {
  uint16_t status = 0;
  return Succeeded(drive.GetStatus(&drive, &status)) ? std::optional(status) : std::nullopt;
}

bool IsFrozen(DriveSecurityProtocol& drive) { return StatusOf(drive).value_or(0) & efi::kDriveFrozen; }

std::u16string LabelFor(efi::DriveBus bus, size_t position, std::u16string_view model) {
  if (bus == efi::DriveBus::Other) return std::u16string(model);
  if (const std::optional<uint32_t> channel = TheDrives().last_channel) return Format(u"P%d:%s", *channel, model);
  return Format(u"%s%d:%s", OwnText(StringId::DriveLabelPrefix), position, model);
}

void NoteChannel(efi::Handle drive) {
  auto* const info = HandleProtocol<efi::DiskInfoProtocol>(drive);
  uint32_t channel = 0;
  uint32_t device = 0;
  if (info && Succeeded(info->WhichIde(info, &channel, &device))) TheDrives().last_channel = channel;
}

std::optional<DriveRecord> OpenDrive(efi::Handle handle, size_t position) {
  auto* const security = HandleProtocol<DriveSecurityProtocol>(handle);
  const std::optional<DevicePath> path = DevicePath::OfHandle(handle);
  if (!security || !path || !path->Find(efi::path::kPci)) return std::nullopt;
  if (security->bus == efi::DriveBus::Ahci) NoteChannel(handle);
  const std::optional<uint16_t> status = StatusOf(*security);
  if (!status) return std::nullopt;

  const std::u16string model(WithoutTrailingSpaces(GetDriveModelName(handle).substr(0, kMaxModelLength)));
  DriveRecord record{};
  record.security = security;
  record.package = DriverHiiHandle();
  record.model = HiiAddOrUpdateString(record.package, model);
  record.label =
      HiiAddOrUpdateString(record.package, LabelFor(security->bus, position, model).substr(0, kMaxLabelLength));
  record.locked = (*status & efi::kDriveLocked) != 0;
  record.handle = handle;
  return record;
}

// A drive that was reconnected may have a new interface under its old handle.
bool IsStillConnected(const DriveRecord& record) {
  return HandleProtocol<DriveSecurityProtocol>(record.handle) == record.security;
}

// The text as a drive takes it, wiped when it goes out of scope.
class PasswordBuffer {
 public:
  explicit PasswordBuffer(std::u16string_view text) {
    std::ranges::transform(text.substr(0, efi::kMaxDrivePasswordLength), password_.begin(),
                           [](char16_t character) { return static_cast<char>(ToUpper(character)); });
  }
  PasswordBuffer(const PasswordBuffer&) = delete;
  PasswordBuffer& operator=(const PasswordBuffer&) = delete;
  ~PasswordBuffer() { Wipe(MutableBytesOf(password_)); }

  const efi::DrivePassword& get() const { return password_; }

 private:
  efi::DrivePassword password_{};
};

DrivePasswordKind KindOf(const ControlRecord& question) {
  return question.var_offset == offsetof(DriveSecurityItem, user_password) ? DrivePasswordKind::User
                                                                           : DrivePasswordKind::Master;
}

DriveSecurityItem ItemFrom(ByteSpan value) {
  DriveSecurityItem item;
  CopyZeroExtended(MutableBytesOf(item), value);
  return item;
}

bool BoardShowsMasterPassword() {
  const auto items = efi::ReadBoardItemControl();
  return items && items->drive_master_password == 1;
}

}  // namespace

std::span<DriveRecord> HddSecurityEnumerate() {
  Drives& drives = TheDrives();
  std::vector<efi::Handle> handles = LocateHandles<DriveSecurityProtocol>();
  const bool same_drives =
      std::ranges::is_permutation(handles, drives.handles) && std::ranges::all_of(drives.records, IsStillConnected);
  if (same_drives && !drives.records.empty()) return drives.records;

  decltype(drives.records) records;
  for (const efi::Handle handle : handles) {
    const auto known = std::ranges::find(drives.records, handle, &DriveRecord::handle);
    if (known != drives.records.end() && IsStillConnected(*known)) {
      records.push_back(*known);
    } else if (const std::optional<DriveRecord> record = OpenDrive(handle, records.size())) {
      records.push_back(*record);
    }
  }
  drives.records = std::move(records);
  drives.count = static_cast<uint16_t>(drives.records.size());
  drives.handles = std::move(handles);
  for (const DriveRecord& record : drives.records) {
    record.security->drive_count = &drives.count;
    record.security->drive_records = drives.records.data();
  }
  return drives.records;
}

// Always through a new look: a drive that has been disconnected has taken its interface with it.
DriveRecord* GetHddSecurityRecord(size_t drive) {
  const std::span<DriveRecord> records = HddSecurityEnumerate();
  return drive < records.size() ? &records[drive] : nullptr;
}

Status HddVerifyPassword(std::u16string_view text, DriveRecord& record, DrivePasswordKind kind) {
  const PasswordBuffer password(text);
  if (Failed(record.security->Unlock(record.security, kind, password.get().data()))) return Status::AccessDenied;
  record.password = password.get();
  record.locked = false;
  if (kind == DrivePasswordKind::Master) record.unlocked_by_master = true;
  return Status::Success;
}

bool HddSetPassword(size_t drive, std::u16string_view text, DrivePasswordKind kind) {
  DriveRecord* const record = GetHddSecurityRecord(drive);
  if (!record) {
    PostShowPopupMessage(OwnText(StringId::Error), OwnText(StringId::DrivePasswordUnsupported),
                         efi::MessageBoxType::Ok);
    return false;
  }
  DriveSecurityProtocol& security = *record->security;
  if (StatusOf(security).value_or(efi::kDriveLocked) & efi::kDriveLocked) return false;
  if (text.empty()) return Succeeded(security.DisablePassword(&security, kind, record->password.data()));
  return Succeeded(security.SetPassword(&security, kind, PasswordBuffer(text).get().data(), 0));
}

void GetHddSecurityStatus(DriveSecurityItem& item, size_t drive) {
  TheDrives().selected = drive;
  const DriveRecord* const record = GetHddSecurityRecord(drive);
  if (!record) return;
  if (const std::optional<uint16_t> status = StatusOf(*record->security)) {
    item.supported = (*status & efi::kDriveSecuritySupported) != 0;
    item.enabled = (*status & efi::kDriveSecurityEnabled) != 0;
    item.locked = (*status & efi::kDriveLocked) != 0;
    item.frozen = (*status & efi::kDriveFrozen) != 0;
  }
  uint32_t features = 0;
  if (Failed(record->security->GetSecurityFeatures(record->security, &features))) return;
  item.user_password_installed = (features & efi::kDriveHasUserPassword) != 0;
  item.master_password_installed = (features & efi::kDriveHasMasterPassword) != 0;
  item.show_master_password = item.locked || record->unlocked_by_master || !item.user_password_installed;
  if (BoardShowsMasterPassword()) item.board_shows_master_password = item.master_password_installed;
}

StringToken HddSecurityUpdateVariable(size_t drive) {
  DriveSecurityItem item = ItemFrom(ReadVariable(efi::kDriveSecurityVariable).value_or({}));
  GetHddSecurityStatus(item, drive);
  // The variable mirrors the drive's state for other drivers; the drive itself keeps the truth.
  (void)WriteVariable(efi::kDriveSecurityVariable, efi::kVariableBootServiceAccess, BytesOf(item));
  const DriveRecord* const record = GetHddSecurityRecord(drive);
  return record ? record->label : 0;
}

void SelectHddSecurityDrive(size_t drive) {
  DriveSecurityItem item = ItemFrom(VarGetCachedOrNvram(VariableIndex::DriveSecurity));
  GetHddSecurityStatus(item, drive);
  // The item is the model's own, sized for this record, so the cache cannot refuse it.
  (void)VarSetValue(VariableIndex::DriveSecurity, 0, BytesOf(item));
}

void SaveHddSecurityItemState() { SelectHddSecurityDrive(TheDrives().selected); }

Status HddPasswordCheckQuestion(const ControlRecord& question, std::optional<std::u16string_view> text) {
  const ByteSpan value = CurrentValues().Value(VariableIndex::DriveSecurity);
  if (value.empty()) return Status::NotFound;
  const DriveSecurityItem item = ItemFrom(value);
  const DrivePasswordKind kind = KindOf(question);
  if (!item.enabled || (kind == DrivePasswordKind::Master && !item.master_password_installed))
    return Status::Unsupported;
  if (!text) return Status::Success;
  DriveRecord* const record = GetHddSecurityRecord(TheDrives().selected);
  return record && Succeeded(HddVerifyPassword(*text, *record, kind)) ? Status::Success : Status::Unsupported;
}

Status HddPasswordSetFromQuestion(const ControlRecord& question, std::u16string_view text) {
  if (question.variable != VariableIndex::DriveSecurity) return Status::Unsupported;
  return HddSetPassword(TheDrives().selected, text, KindOf(question)) ? Status::Success : Status::DeviceError;
}

void HddSecurityFreezeLockAll() {
  for (const efi::Handle handle : LocateHandles<DriveSecurityProtocol>()) {
    auto* const drive = HandleProtocol<DriveSecurityProtocol>(handle);
    if (drive && !IsFrozen(*drive) && Succeeded(drive->FreezeLock(drive))) TheDrives().any_frozen = true;
  }
}

bool AnyDriveFrozen() { return TheDrives().any_frozen; }

void ForgetFrozenDrivePasswords() {
  for (DriveRecord& record : TheDrives().records) {
    auto* const drive = HandleProtocol<DriveSecurityProtocol>(record.handle);
    if (!drive || IsFrozen(*drive)) Wipe(MutableBytesOf(record.password));
  }
}

}  // namespace ovi
