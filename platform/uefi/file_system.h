#pragma once

#include "platform/uefi/types.h"

namespace ovi::efi {

inline constexpr uint64_t kFileModeRead = 0x01;
inline constexpr uint64_t kFileModeWrite = 0x02;
inline constexpr uint64_t kFileModeCreate = uint64_t{1} << 63;

inline constexpr uint64_t kFileReadOnly = 0x01;
inline constexpr uint64_t kFileHidden = 0x02;
inline constexpr uint64_t kFileDirectory = 0x10;
inline constexpr uint64_t kFileArchive = 0x20;

// Followed by the terminated name.
struct FileInfo {
  static constexpr Guid kGuid = MakeGuid("09576E92-6D3F-11D2-8E39-00A0C969723B");

  uint64_t size;
  uint64_t file_size;
  uint64_t physical_size;
  Time created;
  Time accessed;
  Time modified;
  uint64_t attributes;
};
static_assert(sizeof(FileInfo) == 80);

// Followed by the terminated volume label.
struct __attribute__((packed)) FileSystemInfo {
  static constexpr Guid kGuid = MakeGuid("09576E93-6D3F-11D2-8E39-00A0C969723B");

  uint64_t size;
  Boolean read_only;
  uint8_t padding[7];
  uint64_t volume_size;
  uint64_t free_space;
  uint32_t block_size;
};
static_assert(sizeof(FileSystemInfo) == 36);

struct FileProtocol {
  uint64_t revision;
  Status (*Open)(FileProtocol* self, FileProtocol** file, const char16_t* name, uint64_t mode, uint64_t attributes);
  Status (*Close)(FileProtocol* self);
  Status (*Delete)(FileProtocol* self);
  Status (*Read)(FileProtocol* self, size_t* size, void* buffer);
  Status (*Write)(FileProtocol* self, size_t* size, const void* buffer);
  Status (*GetPosition)(FileProtocol* self, uint64_t* position);
  Status (*SetPosition)(FileProtocol* self, uint64_t position);
  Status (*GetInfo)(FileProtocol* self, const Guid* type, size_t* size, void* buffer);
  Status (*SetInfo)(FileProtocol* self, const Guid* type, size_t size, const void* buffer);
  Status (*Flush)(FileProtocol* self);
};
static_assert(sizeof(FileProtocol) == 88);

struct SimpleFileSystemProtocol {
  static constexpr Guid kGuid = MakeGuid("964E5B22-6459-11D2-8E39-00A0C969723B");

  uint64_t revision;
  Status (*OpenVolume)(SimpleFileSystemProtocol* self, FileProtocol** root);
};

}  // namespace ovi::efi
