#include "gui/frontend/storage/storage_list.h"

#include "base/device_path.h"
#include "base/format.h"
#include "base/text.h"
#include "gui/framework/device_file.h"
#include "platform/protocols.h"

namespace ovi {
namespace {

constexpr uint64_t kBytesPerMib = uint64_t{1} << 20;

bool IsUsbVolume(efi::Handle volume) {
  const std::optional<DevicePath> path = DevicePath::OfHandle(volume);
  if (!path) return false;
  bool usb = false;
  for (const PathNode& node : path->Nodes()) {
    if (node.kind == efi::path::kCdRom) return false;
    if (node.kind == efi::path::kUsb) {
      usb = true;
    } else if (node.kind.type == efi::PathType::Messaging || node.kind.type == efi::PathType::End) {
      break;
    }
  }
  return usb;
}

std::optional<uint64_t> VolumeSizeInMib(efi::Handle volume) {
  const Result<File> root = File::OpenVolume(volume);
  if (!root) return std::nullopt;
  const Result<VolumeEntry> entry = root->DescribeVolume();
  return entry ? std::optional(entry->info.volume_size / kBytesPerMib) : std::nullopt;
}

std::u16string VolumeLabel(size_t number, std::u16string_view bus, std::optional<uint64_t> size_in_mib) {
  return size_in_mib ? Format(u"%s [%s%d MB]", FileSystemRoot(number), bus, *size_in_mib) : FileSystemRoot(number);
}

std::u16string_view WideTrimChar(std::u16string_view text, char16_t character) {
  while (text.starts_with(character)) text.remove_prefix(1);
  while (text.ends_with(character)) text.remove_suffix(1);
  return text;
}

}  // namespace

StorageList StorageList::Enumerate() {
  StorageList list;
  for (const efi::Handle handle : LocateHandles<efi::SimpleFileSystemProtocol>()) {
    const size_t number = list.volumes_.size();
    const std::optional<uint64_t> size = VolumeSizeInMib(handle);
    list.volumes_.push_back(
        {handle, FileSystemRoot(number), VolumeLabel(number, u"", size), size, IsUsbVolume(handle)});
  }
  return list;
}

std::vector<StorageVolume> StorageList::UsbVolumes() const {
  std::vector<StorageVolume> usb;
  for (StorageVolume volume : volumes_) {
    if (!volume.is_usb) continue;
    volume.label = VolumeLabel(usb.size(), u"USB ", volume.size_in_mib);
    usb.push_back(std::move(volume));
  }
  return usb;
}

Result<File> StorageList::FileOpenOnVolume(std::u16string_view path, File::Mode mode) const {
  const uint64_t index = StorageVolumeIndexOfPath(path);
  const size_t root = path.find(u'\\');
  if (index >= volumes_.size() || root == path.npos) return Status::NotFound;
  const Result<File> volume = File::OpenVolume(volumes_[index].handle);
  if (!volume) return volume.status();
  Result<File> file = volume->Open(path.substr(root), mode);
  // A file just opened is at its start already; this only makes sure of it.
  if (file && mode == File::Mode::Read) (void)file->Seek(0);
  return file;
}

Result<FolderListing> StorageList::FolderListFiltered(std::u16string_view folder, std::u16string_view pattern,
                                                      std::u16string_view other_pattern) const {
  Result<File> directory = FileOpenOnVolume(folder);
  if (!directory) return directory.status();
  FolderListing listing;
  while (Result<FileEntry> entry = directory->NextEntry()) {
    const std::u16string& name = entry->name;
    const bool matches = name.find(pattern) != name.npos || name.find(other_pattern) != name.npos;
    if (name != u"." && (entry->IsDirectory() || matches)) listing.push_back(std::move(*entry));
  }
  return listing;
}

uint64_t StorageVolumeIndexOfPath(std::u16string_view path) {
  std::u16string_view number = path.substr(0, path.find(u':'));
  for (const char16_t character : {u'f', u's', u' '}) number = WideTrimChar(number, character);
  number = number.substr(0, number.find_first_not_of(u"0123456789"));
  return number.empty() ? 0 : ParseDecimal(number, UINT64_MAX).value_or(UINT64_MAX);
}

Status FileWriteAll(File file, ByteSpan data) {
  Status status = file.Seek(0);
  if (Succeeded(status)) status = file.Write(data);
  // The file may have been longer before.
  if (Succeeded(status)) status = file.Resize(data.size());
  const Status closed = file.FlushAndClose();
  return Failed(status) ? status : closed;
}

}  // namespace ovi
