#include "tests/bed/drive.h"

#include <algorithm>
#include <cstring>

#include "base/bytes.h"
#include "base/text.h"
#include "platform/protocols.h"
#include "tests/bed/internal.h"
#include "tests/bed/protocol_members.h"

namespace ovi::bed {
namespace {

constexpr uint32_t kBlockSize = 512;

struct Drives {
  std::vector<std::unique_ptr<Drive>> attached;
  size_t open_files = 0;
};

std::u16string KeyOf(std::u16string_view path) {
  std::u16string key(path);
  std::transform(key.begin(), key.end(), key.begin(), ToUpper);
  return key;
}

std::u16string ParentOf(const std::u16string& path) { return path.substr(0, path.empty() ? 0 : path.rfind(u'\\')); }

// Nothing for a name that FAT refuses, or that leads above the root.
std::optional<std::u16string> Resolve(std::u16string base, std::u16string_view name) {
  if (name.find_first_of(u"/:*?\"<>|") != name.npos) return std::nullopt;
  if (name.starts_with(u'\\')) base.clear();
  for (const std::u16string_view part : Split(name, u'\\')) {
    if (part == u"..") {
      if (base.empty()) return std::nullopt;
      base = ParentOf(base);
    } else if (!part.empty() && part != u".") {
      (base += u'\\') += part;
    }
  }
  return base;
}

DevicePath PathOnBus(Bus bus, uint8_t port) {
  const DevicePath root = DevicePath().With(efi::path::kAcpi, ByteWriter().U32(0x0A0341D0).U32(0).bytes());
  const DevicePath controller = root.With(efi::path::kPci, Bytes{0, static_cast<uint8_t>(4 + static_cast<int>(bus))});
  if (bus == Bus::Usb) return controller.With(efi::path::kUsb, Bytes{port, 0});
  if (bus == Bus::Sata) return controller.With(efi::path::kSata, ByteWriter().U16(port).U16(0xFFFF).U16(0).bytes());
  if (bus == Bus::Scsi) return controller.With(efi::path::kScsi, ByteWriter().U16(port).U16(0).bytes());
  return controller.With(efi::path::kNvme, ByteWriter().U32(port + 1).U64(0).bytes());
}

efi::UsbIoProtocol usb_storage = {
    .GetDeviceDescriptor =
        [](auto*, efi::UsbDeviceDescriptor* descriptor) {
          *descriptor = {.product_string = 1};
          return Status::Success;
        },
    .GetInterfaceDescriptor =
        [](auto*, efi::UsbInterfaceDescriptor* descriptor) {
          *descriptor = {.interface_class = efi::UsbInterfaceDescriptor::kMassStorageClass};
          return Status::Success;
        },
    .GetStringDescriptor =
        [](auto*, uint16_t, uint8_t index, char16_t** text) {
          if (index != 1) return Status::NotFound;
          *text = static_cast<char16_t*>(PoolCopy(BytesOf(u"Bed Stick")));
          return Status::Success;
        },
    .GetSupportedLanguages =
        [](auto*, uint16_t** languages, uint16_t* size) {
          static uint16_t english = 0x0409;
          *languages = &english;
          *size = sizeof(english);
          return Status::Success;
        },
};

}  // namespace

class Drive::OpenFile : public efi::FileProtocol {
 public:
  OpenFile(Drive& drive, std::u16string path, bool writable)
      : efi::FileProtocol{.revision = 0x10000,
                          .Open = CallMember<&OpenFile::OpenChild>,
                          .Close = CallMember<&OpenFile::Release>,
                          .Delete = CallMember<&OpenFile::Remove>,
                          .Read = CallMember<&OpenFile::ReadData>,
                          .Write = CallMember<&OpenFile::WriteData>,
                          .GetPosition = CallMember<&OpenFile::Tell>,
                          .SetPosition = CallMember<&OpenFile::Seek>,
                          .GetInfo = CallMember<&OpenFile::Describe>,
                          .SetInfo = CallMember<&OpenFile::Change>,
                          .Flush = CallMember<&OpenFile::Commit>},
        drive_(drive),
        path_(std::move(path)),
        writable_(writable) {
    ++Lasting<Drives>().open_files;
  }

 private:
  Entry& entry() { return drive_.entries_.at(KeyOf(path_)); }
  bool Exists(const std::u16string& path) const { return drive_.entries_.contains(KeyOf(path)); }

  static Bytes InfoOf(const Entry& entry, std::u16string_view name) {
    const efi::FileInfo info{.size = sizeof(info) + (name.size() + 1) * sizeof(char16_t),
                             .file_size = entry.contents.size(),
                             .physical_size = AlignUp(entry.contents.size(), kBlockSize),
                             .modified = {.year = 2026, .month = 1, .day = 2},
                             .attributes = entry.directory ? efi::kFileDirectory : efi::kFileArchive};
    return ByteWriter().Write(info).TerminatedUtf16(name).Finish();
  }
  static Bytes InfoOf(const Entry& entry) { return InfoOf(entry, entry.path.substr(entry.path.rfind(u'\\') + 1)); }

  Status OpenChild(efi::FileProtocol** file, const char16_t* name, uint64_t mode, uint64_t attributes) {
    if (const Status fault = Injected(Call::FileOpen); Failed(fault)) return fault;
    const bool writable = mode & efi::kFileModeWrite;
    if (writable && drive_.options_.read_only) return Status::WriteProtected;
    const std::optional<std::u16string> path = Resolve(entry().directory ? path_ : ParentOf(path_), name);
    if (!path) return Status::InvalidParameter;
    if (!Exists(*path)) {
      if (!(mode & efi::kFileModeCreate) || !Exists(ParentOf(*path))) return Status::NotFound;
      drive_.entries_[KeyOf(*path)] = {*path, (attributes & efi::kFileDirectory) != 0};
    }
    *file = new OpenFile(drive_, *path, writable);
    return Status::Success;
  }

  Status Release() {
    --Lasting<Drives>().open_files;
    delete this;
    return Status::Success;
  }

  Status Remove() {
    const bool removed = writable_ && !path_.empty() && drive_.entries_.erase(KeyOf(path_));
    (void)Release();
    return removed ? Status::Success : Status::WarnDeleteFailure;
  }

  // After the dots, the children in the order of their keys; each read goes on after the last one given, so that a
  // folder of many files is read in one pass.
  Status ReadDirectory(size_t* size, void* buffer) {
    const bool dot = !path_.empty() && position_ < 2;
    const auto child = dot ? drive_.entries_.end() : NextChild();
    Bytes record;
    if (dot) record = InfoOf(entry(), position_ == 0 ? u"." : u"..");
    if (child != drive_.entries_.end()) record = InfoOf(child->second);
    const Status status = CopyOut(record, size, buffer);
    if (Succeeded(status)) {
      ++position_;
      if (child != drive_.entries_.end()) last_child_ = child->first;
    }
    return status;
  }

  std::map<std::u16string, Entry>::const_iterator NextChild() const {
    const std::u16string prefix = KeyOf(path_) + u'\\';
    const auto& entries = drive_.entries_;
    auto next = last_child_.empty() ? entries.lower_bound(prefix) : entries.upper_bound(last_child_);
    for (; next != entries.end() && next->first.starts_with(prefix); ++next) {
      if (next->first.find(u'\\', prefix.size()) == std::u16string::npos) return next;
    }
    return entries.end();
  }

  Status ReadData(size_t* size, void* buffer) {
    if (const Status fault = Injected(Call::FileRead); Failed(fault)) return fault;
    if (entry().directory) return ReadDirectory(size, buffer);
    if (position_ > entry().contents.size()) return Status::DeviceError;
    (void)CopyOut(Slice(entry().contents, position_, *size), size, buffer);
    position_ += *size;
    return Status::Success;
  }

  Status Resize(uint64_t size) {
    if (size > entry().contents.size() + drive_.FreeSpace()) return Status::VolumeFull;
    entry().contents.resize(size);
    return Status::Success;
  }

  Status WriteData(size_t* size, const void* buffer) {
    const size_t wanted = std::exchange(*size, 0);
    if (entry().directory) return Status::Unsupported;
    if (!writable_) return Status::AccessDenied;
    if (const Status fault = Injected(Call::FileWrite); Failed(fault)) return fault;
    if (Failed(Resize(std::max(entry().contents.size(), position_ + wanted)))) return Status::VolumeFull;
    std::copy_n(static_cast<const uint8_t*>(buffer), wanted,
                entry().contents.begin() + static_cast<ptrdiff_t>(position_));
    position_ += * size = wanted;
    return Status::Success;
  }

  Status Tell(uint64_t* position) {
    *position = position_;
    return Status::Success;
  }

  Status Seek(uint64_t position) {
    if (entry().directory && position != 0) return Status::Unsupported;
    position_ = position == UINT64_MAX ? entry().contents.size() : position;
    last_child_.clear();
    return Status::Success;
  }

  Status Describe(const Guid* type, size_t* size, void* buffer) {
    if (*type == efi::FileInfo::kGuid) return CopyOut(InfoOf(entry()), size, buffer);
    if (*type != efi::FileSystemInfo::kGuid) return Status::Unsupported;
    const DriveOptions& options = drive_.options_;
    const efi::FileSystemInfo info{.size = sizeof(info) + (options.label.size() + 1) * sizeof(char16_t),
                                   .read_only = options.read_only,
                                   .volume_size = options.capacity,
                                   .free_space = drive_.FreeSpace(),
                                   .block_size = kBlockSize};
    return CopyOut(ByteWriter().Write(info).TerminatedUtf16(options.label).bytes(), size, buffer);
  }

  Status Change(const Guid* type, size_t size, const void* buffer) {
    ByteReader in({static_cast<const uint8_t*>(buffer), size});
    const auto info = in.Read<efi::FileInfo>();
    const std::optional<std::u16string> path = Resolve(ParentOf(path_), in.TerminatedUtf16());
    if (*type != efi::FileInfo::kGuid || in.Failed() || !path) return Status::InvalidParameter;
    if (!writable_ || (KeyOf(*path) != KeyOf(path_) && Exists(*path))) return Status::AccessDenied;
    Entry moved = std::move(drive_.entries_.extract(KeyOf(path_)).mapped());
    path_ = moved.path = *path;
    drive_.entries_[KeyOf(path_)] = std::move(moved);
    return Resize(info.file_size);
  }

  Status Commit() { return writable_ ? Injected(Call::FileFlush) : Status::AccessDenied; }

  Drive& drive_;
  std::u16string path_;
  bool writable_;
  uint64_t position_ = 0;
  std::u16string last_child_;  // the key of the folder's entry that was read last
};

Drive::Drive(DriveOptions options, uint8_t port)
    : options_(std::move(options)),
      path_(options_.path.value_or(PathOnBus(options_.bus, port))),
      media_{.removable = options_.bus == Bus::Usb,
             .present = true,
             .read_only = options_.read_only,
             .block_size = kBlockSize,
             .last_block = options_.capacity / kBlockSize - 1},
      block_io_{.media = &media_,
                .ReadBlocks =
                    [](auto*, uint32_t, uint64_t, size_t size, void* buffer) {
                      std::memset(buffer, 0, size);
                      return Status::Success;
                    }},
      file_system_{{.OpenVolume =
                        [](efi::SimpleFileSystemProtocol* self, efi::FileProtocol** root) {
                          *root = new OpenFile(*static_cast<FileSystem*>(self)->drive, u"", false);
                          return Status::Success;
                        }},
                   this},
      entries_{{u"", {.directory = true}}} {
  (void)InstallProtocol(handle_, *path_.get());
  if (options_.bus == Bus::Usb) (void)InstallProtocol(handle_, usb_storage);
  (void)InstallProtocol(handle_, block_io_);
  (void)InstallProtocol(handle_, file_system_);
}

Drive& Drive::Attach(DriveOptions options) {
  auto& attached = Lasting<Drives>().attached;
  return *attached.emplace_back(new Drive(std::move(options), static_cast<uint8_t>(attached.size())));
}

void Drive::Put(std::u16string_view name, Bytes contents) {
  const std::u16string path = *Resolve(u"", name);
  for (std::u16string folder = ParentOf(path); !folder.empty(); folder = ParentOf(folder)) {
    entries_.try_emplace(KeyOf(folder), Entry{folder, true});
  }
  entries_[KeyOf(path)] = {path, false, std::move(contents)};
}

const Bytes* Drive::Get(std::u16string_view path) const {
  const auto found = entries_.find(KeyOf(*Resolve(u"", path)));
  return found == entries_.end() ? nullptr : &found->second.contents;
}

std::vector<std::u16string> Drive::FilePaths() const {
  std::vector<std::u16string> paths;
  for (const auto& [key, entry] : entries_) {
    if (!entry.directory) paths.push_back(entry.path);
  }
  return paths;
}

uint64_t Drive::FreeSpace() const {
  uint64_t used = 0;
  for (const auto& [key, entry] : entries_) used += entry.contents.size();
  return options_.capacity - std::min(used, options_.capacity);
}

size_t OpenFileCount() { return Lasting<Drives>().open_files; }

}  // namespace ovi::bed
