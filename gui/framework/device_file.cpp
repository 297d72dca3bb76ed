#include "gui/framework/device_file.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/device_path.h"
#include "base/format.h"
#include "base/text.h"
#include "gui/framework/firmware_file.h"
#include "platform/protocols.h"
#include "platform/uefi/block_io.h"
#include "platform/uefi/load_file.h"

namespace ovi {
namespace {

constexpr std::u16string_view kFileSystemPrefix = u"fs";

// Memory that the file may or may not own.
class MemoryFile final : public DeviceFile {
 public:
  MemoryFile(uintptr_t start, uint64_t size) : DeviceFile(size), start_(start) {}
  explicit MemoryFile(PoolBytes owned) : MemoryFile(reinterpret_cast<uintptr_t>(owned.block.get()), owned.size) {
    owned_ = std::move(owned);
  }

 private:
  Status ReadAt(uint64_t offset, MutableByteSpan buffer) override {
    std::memmove(buffer.data(), reinterpret_cast<const void*>(start_ + offset), buffer.size());
    return Status::Success;
  }

  uintptr_t start_;
  PoolBytes owned_;
};

class FileSystemFile final : public DeviceFile {
 public:
  FileSystemFile(File file, uint64_t size) : DeviceFile(size), file_(std::move(file)) {}

 private:
  Status ReadAt(uint64_t offset, MutableByteSpan buffer) override {
    if (const Status status = file_.Seek(offset); Failed(status)) return status;
    const Result<size_t> count = file_.Read(buffer);
    return count && *count != buffer.size() ? Status::EndOfFile : count.status();
  }

  File file_;
};

class BlockDeviceFile final : public DeviceFile {
 public:
  BlockDeviceFile(efi::DiskIoProtocol& disk, uint32_t media_id, uint64_t start, uint64_t size)
      : DeviceFile(size), disk_(disk), media_id_(media_id), start_(start) {}

 private:
  Status ReadAt(uint64_t offset, MutableByteSpan buffer) override {
    return disk_.ReadDisk(&disk_, media_id_, start_ + offset, buffer.size(), buffer.data());
  }

  efi::DiskIoProtocol& disk_;
  uint32_t media_id_;
  uint64_t start_;
};

// Such a device can only deliver everything at once.
class LoadedFile final : public DeviceFile {
 public:
  LoadedFile(efi::LoadFileProtocol& loader, DevicePath path, uint64_t size)
      : DeviceFile(size), loader_(loader), path_(std::move(path)) {}

  Status Seek(uint64_t, SeekOrigin) override { return Status::Unsupported; }

 private:
  Status ReadAt(uint64_t, MutableByteSpan buffer) override {
    size_t size = buffer.size();
    const Status status = loader_.LoadFile(&loader_, path_.get(), false, &size, buffer.data());
    return Succeeded(status) && size != buffer.size() ? Status::EndOfFile : status;
  }

  efi::LoadFileProtocol& loader_;
  DevicePath path_;
};

// The text before the first colon and the text after it.
std::pair<std::u16string_view, std::u16string_view> SplitAtColon(std::u16string_view text) {
  const size_t colon = text.find(u':');
  return {text.substr(0, colon), colon == text.npos ? std::u16string_view() : text.substr(colon + 1)};
}

bool StartsWith(std::u16string_view text, std::u16string_view prefix) {
  return EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

uint64_t ParseHex(std::u16string_view text) {
  return StrToNumber(text.substr(StartsWith(text, u"0x") ? 2 : 0), NumberBase::Hexadecimal);
}

// The handle that the number in the device's name counts to, among those with the protocol.
template <typename Protocol>
efi::Handle NumberedHandle(std::u16string_view device) {
  const auto digit = std::find_if(device.begin(), device.end(), IsDigit);
  if (digit == device.end()) return nullptr;
  const uint64_t number = StrToNumber({digit, device.end()}, NumberBase::Decimal);
  const std::vector<efi::Handle> handles = LocateHandles<Protocol>();
  return number < handles.size() ? handles[number] : nullptr;
}

efi::Handle FindVolumeByLabel(std::u16string_view device) {
  const auto same = [](char16_t wanted, char16_t label) {
    return wanted == label || (wanted == u'_' && label == u' ');
  };
  for (const efi::Handle volume : LocateHandles<efi::SimpleFileSystemProtocol>()) {
    const Result<File> root = File::OpenVolume(volume);
    if (!root) continue;
    const Result<VolumeEntry> entry = root->DescribeVolume();
    if (!entry || entry->label.size() < device.size()) continue;
    if (std::equal(device.begin(), device.end(), entry->label.begin(), same)) return volume;
  }
  return nullptr;
}

std::unique_ptr<DeviceFile> FileOpenSimpleFs(efi::Handle volume, std::u16string_view path, File::Mode mode) {
  if (!volume) return nullptr;
  const Result<File> root = File::OpenVolume(volume);
  if (!root) return nullptr;
  Result<File> file = root->Open(path.empty() ? u"\\" : path, mode);
  if (!file) return nullptr;
  const Result<FileEntry> entry = file->Describe();
  return entry ? std::make_unique<FileSystemFile>(std::move(*file), entry->info.file_size) : nullptr;
}

std::unique_ptr<DeviceFile> FileOpenFirmwareFile(efi::Handle volume, std::u16string_view path,
                                                 std::optional<efi::SectionType> section) {
  if (!volume) return nullptr;
  if (path.starts_with(u'/') || path.starts_with(u'\\')) path.remove_prefix(1);
  const auto [name, section_text] = SplitAtColon(path);
  if (name.empty()) {
    const Result<ByteSpan> mapped = MappedVolume(volume);
    return mapped ? FileOpenMemory(*mapped) : nullptr;
  }
  if (!section_text.empty()) section = static_cast<efi::SectionType>(ParseHex(section_text));
  Result<PoolBytes> contents = ReadNamedFirmwareFile(volume, name, section);
  return contents ? std::make_unique<MemoryFile>(std::move(*contents)) : nullptr;
}

std::unique_ptr<DeviceFile> OpenMemoryRange(std::u16string_view range) {
  const auto [start_text, size_text] = SplitAtColon(range);
  const uint64_t start = ParseHex(start_text);
  const uint64_t size = ParseHex(size_text);
  return std::make_unique<MemoryFile>(start, size != 0 ? size : UINT64_MAX - start);
}

std::unique_ptr<DeviceFile> OpenBlockDevice(efi::Handle device, std::u16string_view range) {
  auto* disk = device ? HandleProtocol<efi::DiskIoProtocol>(device) : nullptr;
  if (!disk) return nullptr;
  const efi::BlockIoMedia& media = *HandleProtocol<efi::BlockIoProtocol>(device)->media;
  const uint64_t media_size = media.block_size * (media.last_block + 1);
  const auto [start_text, size_text] = SplitAtColon(range);
  const uint64_t start = ParseHex(start_text);
  const uint64_t size = ParseHex(size_text);
  if (start > media_size) return nullptr;
  return std::make_unique<BlockDeviceFile>(*disk, media.media_id, start, size != 0 ? size : media_size - start);
}

std::unique_ptr<DeviceFile> OpenLoadFileDevice(efi::Handle device) {
  std::optional<DevicePath> path = device ? DevicePath::OfHandle(device) : std::nullopt;
  if (!path) return nullptr;
  auto& loader = *HandleProtocol<efi::LoadFileProtocol>(device);
  size_t size = 0;
  if (loader.LoadFile(&loader, path->get(), false, &size, nullptr) != Status::BufferTooSmall) size = 0;
  return std::make_unique<LoadedFile>(loader, std::move(*path), size);
}

}  // namespace

Status DeviceFile::Read(MutableByteSpan buffer) {
  if (buffer.size() > size_ - position_) return Status::EndOfFile;
  const Status status = buffer.empty() ? Status::Success : ReadAt(position_, buffer);
  if (Succeeded(status)) position_ += buffer.size();
  return status;
}

Status DeviceFile::Seek(uint64_t offset, SeekOrigin origin) {
  if (origin == SeekOrigin::End && offset != 0) return Status::Unsupported;
  const uint64_t base = origin == SeekOrigin::Start ? 0 : origin == SeekOrigin::Current ? position_ : size_;
  if (offset > size_ - base) return Status::NotFound;
  position_ = base + offset;
  return Status::Success;
}

std::unique_ptr<DeviceFile> FileOpenByName(std::u16string_view name, File::Mode mode,
                                           std::optional<efi::SectionType> section) {
  const auto [device, path] = SplitAtColon(name);
  if (device.empty() || device.size() == name.size()) return nullptr;

  // Anyone can label a USB drive "fs0", so a label never captures a numbered name.
  if (const efi::Handle labelled = FileSystemNumber(device) ? nullptr : FindVolumeByLabel(device)) {
    return FileOpenSimpleFs(labelled, path, mode);
  }
  if (StartsWith(device, kFileSystemPrefix)) {
    return FileOpenSimpleFs(NumberedHandle<efi::SimpleFileSystemProtocol>(device), path, mode);
  }
  if (StartsWith(device, u"fv")) {
    return FileOpenFirmwareFile(NumberedHandle<efi::FirmwareVolumeProtocol>(device), path, section);
  }
  if (StartsWith(device, u"a")) return OpenMemoryRange(path);
  if (StartsWith(device, u"b")) return OpenBlockDevice(NumberedHandle<efi::BlockIoProtocol>(device), path);
  if (StartsWith(device, u"l")) return OpenLoadFileDevice(NumberedHandle<efi::LoadFileProtocol>(device));
  return nullptr;
}

std::unique_ptr<DeviceFile> FileOpenMemory(ByteSpan bytes) {
  return std::make_unique<MemoryFile>(reinterpret_cast<uintptr_t>(bytes.data()), bytes.size());
}

std::optional<size_t> FileSystemNumber(std::u16string_view device) {
  if (!StartsWith(device, kFileSystemPrefix)) return std::nullopt;
  const std::u16string_view digits = device.substr(kFileSystemPrefix.size());
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit)) return std::nullopt;
  return StrToNumber(digits, NumberBase::Decimal);
}

std::u16string FileSystemRoot(size_t number) { return Format(u"%s%u:\\", kFileSystemPrefix, number); }

}  // namespace ovi
