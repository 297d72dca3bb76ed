// The flash protocol, and the capsules in which firmware images travel.
#pragma once

#include "platform/uefi/types.h"
#include "platform/variables.h"

namespace ovi::efi {

// The file of an image whose PE32 section is the driver that flashes that image.
inline constexpr Guid kImageFlashDriverFile = MakeGuid("97AF1D95-203C-42DE-8D6B-D13EB7E5A55A");

inline constexpr Guid kFirmwareCapsuleGuid = MakeGuid("4A3CA68B-7723-48FB-803D-578CC1FEC44D");
// Of a capsule around a firmware capsule, unless the variable holds another GUID.
inline constexpr Guid kUpdateWrapperGuid = MakeGuid("261AF9E7-E010-5519-8C18-19C9E2BFE6B3");
inline constexpr VariableName kUpdateWrapperVariable{u"FwUpdCapGuid", MakeGuid("8E99C26B-2C18-44CE-9F89-1D934857CEA2")};

struct CapsuleHeader {
  Guid guid;
  uint32_t header_size;
  uint32_t flags;
  uint32_t image_size;  // of the whole capsule
};
static_assert(sizeof(CapsuleHeader) == 28);

struct __attribute__((packed)) FirmwareCapsuleHeader {
  CapsuleHeader capsule;
  uint16_t image_offset;
};
static_assert(sizeof(FirmwareCapsuleHeader) == 30);

// What an instance says about the image that it serves.
struct __attribute__((packed)) FlashData {
  // What the caller puts into `*flags` before each check and each flash.
  static constexpr uint32_t kUpdateFlags = 0x00040101;

  uint8_t reserved0[25];
  const char* version_major;
  const char* version_minor;
  uint8_t reserved41[8];
  const char* date;
  uint8_t reserved57[4];
  uint32_t* flags;
  const uint32_t* work_left;  // counted down by the flash operation
  const char* model;
  const char* error;  // after a failed flash
};
static_assert(offsetof(FlashData, version_major) == 25 && offsetof(FlashData, date) == 49);
static_assert(offsetof(FlashData, flags) == 61 && offsetof(FlashData, error) == 85);

// The operations give 0 for success. This is the board's own interface: the first two take the buffer with no size,
// as the drivers of older images and the utilities of older builds know it; drivers from revision 1 on add the two
// sized ones, which read nothing beyond the bytes they are given.
struct FlashUpdateProtocol {
  static constexpr Guid kGuid = MakeGuid("87D4C966-0B3D-486B-8D53-E5D1C9D82E40");
  static constexpr size_t kOption = 16;
  static constexpr uint64_t kSizedRevision = 1;

  using Progress = void (*)();

  uint64_t revision;  // 0 before the sized operations
  FlashData* data;
  // The buffer as it was loaded, with its capsule header if it has one.
  uint32_t (*Flash)(const void* image, Progress progress, size_t option);
  uint32_t (*Check)(const void* image, Progress progress, size_t option, FlashUpdateProtocol* self);
  // From revision 1 on: a bare image, or a capsule whose header gives this size.
  uint32_t (*FlashSized)(const void* image, size_t size, Progress progress, size_t option);
  uint32_t (*CheckSized)(const void* image, size_t size, Progress progress, size_t option, FlashUpdateProtocol* self);
};
static_assert(offsetof(FlashUpdateProtocol, Check) == 24 && offsetof(FlashUpdateProtocol, CheckSized) == 40);

}  // namespace ovi::efi
