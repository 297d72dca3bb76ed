// Files named by their device:
//   fs1:\pictures\a.bmp       a file of the second file system; a volume label, or its start, can stand for "fs1"
//   fv0:NAME[:section type]   a firmware file by GUID or user-interface name; without a name, the whole volume
//   a:start[:size]            a range of memory
//   b0:start[:size]           a range of bytes of a block device
//   l0:                       what a Load File device delivers
// Device numbers are decimal, all other numbers hexadecimal.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file.h"
#include "platform/uefi/firmware_volume.h"

namespace ovi {

enum class SeekOrigin { Start, Current, End };

class DeviceFile {
 public:
  virtual ~DeviceFile() = default;

  uint64_t size() const { return size_; }
  uint64_t position() const { return position_; }

  // Fills the whole buffer, or fails and keeps the position.
  Status Read(MutableByteSpan buffer);
  // NotFound beyond the end. From the end, only offset 0 is supported.
  virtual Status Seek(uint64_t offset, SeekOrigin origin);

 protected:
  explicit DeviceFile(uint64_t size) : size_(size) {}

 private:
  // The range lies inside the file and is not empty.
  virtual Status ReadAt(uint64_t offset, MutableByteSpan buffer) = 0;

  uint64_t size_;
  uint64_t position_ = 0;
};

// Null when there is no such file. `section` is the section of a firmware file that the name does not choose; without
// one, the whole file is read.
std::unique_ptr<DeviceFile> FileOpenByName(std::u16string_view name, File::Mode mode = File::Mode::Read,
                                           std::optional<efi::SectionType> section = std::nullopt);

// The bytes are not copied.
std::unique_ptr<DeviceFile> FileOpenMemory(ByteSpan bytes);

// The N of a device name "fsN", in any letter case.
std::optional<size_t> FileSystemNumber(std::u16string_view device);

// "fsN:\", the root of the file system with that number, as FileOpenByName reads it.
std::u16string FileSystemRoot(size_t number);

}  // namespace ovi
