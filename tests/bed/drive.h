#pragma once

#include <map>
#include <string>

#include "base/device_path.h"
#include "platform/uefi/block_io.h"
#include "platform/uefi/file_system.h"
#include "platform/uefi/load_option.h"
#include "platform/uefi/usb_io.h"

namespace ovi::bed {

inline constexpr std::u16string_view kDefaultLoader = efi::kRemovableMediaLoader;

enum class Bus { Usb, Sata, Nvme, Scsi };

struct DriveOptions {
  Bus bus = Bus::Usb;
  std::u16string label;
  uint64_t capacity = uint64_t{64} << 20;
  bool read_only = false;
  std::optional<DevicePath> path;  // in place of the next port of the bus
};

// A drive whose file system lives in memory. Paths are absolute, with backslashes, and compare without case.
class Drive {
 public:
  // Stays attached for the rest of the test.
  static Drive& Attach(DriveOptions options = {});

  // Creates the folders on the way.
  void Put(std::u16string_view path, Bytes contents);
  const Bytes* Get(std::u16string_view path) const;
  std::vector<std::u16string> FilePaths() const;

  DriveOptions& options() { return options_; }
  efi::Handle handle() const { return handle_; }
  const DevicePath& path() const { return path_; }

 private:
  struct Entry {
    std::u16string path;
    bool directory;
    Bytes contents;
  };
  class OpenFile;
  struct FileSystem : efi::SimpleFileSystemProtocol {
    Drive* drive;
  };

  Drive(DriveOptions options, uint8_t port);
  uint64_t FreeSpace() const;

  DriveOptions options_;
  DevicePath path_;
  efi::Handle handle_ = nullptr;
  efi::BlockIoMedia media_;
  efi::BlockIoProtocol block_io_;
  FileSystem file_system_;
  std::map<std::u16string, Entry> entries_;  // by upper-cased path; the root's is empty
};

}  // namespace ovi::bed
