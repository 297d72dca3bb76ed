// Firmware volumes: the stored format and the protocol that reads it.
#pragma once

#include "platform/uefi/types.h"

namespace ovi::efi {

inline constexpr Guid kFileSystem2Guid = MakeGuid("8C8CE578-8A3D-4F1C-9935-896185C32DD3");
inline constexpr Guid kFileSystem3Guid = MakeGuid("5473C07A-3DCB-4DCA-BD6F-1E9689E7349A");

// Followed by the block map, which a run of zeros ends.
struct VolumeHeader {
  static constexpr uint32_t kSignature = 0x4856465F;  // "_FVH"
  static constexpr uint8_t kRevision = 2;

  uint8_t zero_vector[16];
  Guid file_system;
  uint64_t length;
  uint32_t signature;
  uint32_t attributes;
  uint16_t header_length;
  uint16_t checksum;
  uint16_t extended_header_offset;
  uint8_t reserved;
  uint8_t revision;
};
static_assert(sizeof(VolumeHeader) == 56);

struct VolumeExtendedHeader {
  Guid name;
  uint32_t size;
};

struct VolumeBlockRun {
  uint32_t count;
  uint32_t size;
};

// Of a volume whose blocks are all alike.
inline constexpr size_t kPlainVolumeHeaderSize = sizeof(VolumeHeader) + 2 * sizeof(VolumeBlockRun);

struct Size24 {
  static constexpr uint32_t kMax = 0xFFFFFF;

  uint8_t bytes[3];

  static constexpr Size24 From(size_t size) {
    return {{static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8), static_cast<uint8_t>(size >> 16)}};
  }
  constexpr uint32_t value() const { return static_cast<uint32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16); }
};

enum class FileType : uint8_t {
  All = 0x00,
  Raw = 0x01,
  Freeform = 0x02,
  Driver = 0x07,
  Application = 0x09,
  VolumeImage = 0x0B,
  Pad = 0xF0,
};

struct FileHeader {
  static constexpr size_t kAlignment = 8;
  static constexpr uint8_t kLargeFile = 0x01;  // a 64-bit size follows the header

  Guid name;
  uint8_t header_checksum;
  uint8_t data_checksum;
  FileType type;
  uint8_t attributes;
  Size24 size;
  uint8_t state;
};
static_assert(sizeof(FileHeader) == 24);

enum class SectionType : uint8_t {
  Compression = 0x01,
  GuidDefined = 0x02,
  Pe32 = 0x10,
  DxeDependency = 0x13,
  UserInterface = 0x15,
  VolumeImage = 0x17,
  FreeformGuid = 0x18,
  Raw = 0x19,
};

// With a size of Size24::kMax, a 32-bit size follows the header.
struct SectionHeader {
  static constexpr size_t kAlignment = 4;

  Size24 size;
  SectionType type;
};
static_assert(sizeof(SectionHeader) == 4);

struct FirmwareVolumeProtocol {
  static constexpr Guid kGuid = MakeGuid("220E73B6-6BDB-4413-8405-B974B108619A");

  Status (*GetVolumeAttributes)(FirmwareVolumeProtocol* self, uint64_t* attributes);
  Status (*SetVolumeAttributes)(FirmwareVolumeProtocol* self, uint64_t* attributes);
  // Both reads allocate from the pool when `*buffer` is null.
  Status (*ReadFile)(FirmwareVolumeProtocol* self, const Guid* name, void** buffer, size_t* size, FileType* type,
                     uint32_t* attributes, uint32_t* authentication);
  Status (*ReadSection)(FirmwareVolumeProtocol* self, const Guid* name, SectionType type, size_t instance,
                        void** buffer, size_t* size, uint32_t* authentication);
  Status (*WriteFile)(FirmwareVolumeProtocol* self, uint32_t count, uint32_t policy, void* files);
  Status (*GetNextFile)(FirmwareVolumeProtocol* self, void* key, FileType* type, Guid* name, uint32_t* attributes,
                        size_t* size);
  uint32_t key_size;
  Handle parent;
};
static_assert(offsetof(FirmwareVolumeProtocol, parent) == 56);

}  // namespace ovi::efi
