// A board with a flash part, and capsules for it.
#pragma once

#include "platform/board/flash_update.h"
#include "tests/gui/frontend/setup_fixture.h"
#include "tools/capsule/capsule.h"

namespace ovi::bed {

// The board's flash part, in memory.
class MemoryFlashPart : efi::BlockIoProtocol {
 public:
  static constexpr size_t kSize = size_t{1} << 20;

  MemoryFlashPart();

  Bytes contents = Bytes(kSize, 0x5A);
  // Called before each write; an error is the write's result.
  std::function<Status(size_t offset)> before_write;

 private:
  efi::BlockIoMedia media_;
  DevicePath path_;
};

// The board's own flash driver, as a program for the bed's loader.
Bytes FlashDriverProgram();
// Of version 4603, with a file of `payload_size` bytes beside the driver.
Bytes ImageWith(tools::VolumeFile flash_driver, std::string_view model = "K200Z-FALCON", size_t payload_size = 200'000);
Bytes GoodImage();
// Of less than 64 KiB.
Bytes SmallImage(Bytes flash_driver_program = FlashDriverProgram());
Bytes GoodCapsule();

// What a capsule header says about the capsule.
struct CapsuleSizes {
  uint32_t image_size;
  uint16_t image_offset;
};
inline constexpr size_t kCapsuleImageStep = 4096;
// The image at the first 4 KiB step behind a capsule header that gives these sizes (by default the right ones), with
// `gap` right behind the header.
Bytes BehindCapsuleHeader(ByteSpan image, std::optional<CapsuleSizes> sizes = {}, ByteSpan gap = {});

struct TamperedHeader {
  const char* what;
  CapsuleSizes sizes;
  Bytes gap;
};
// Headers with the capsule's GUID that are wrong about its sizes, as they were once put before this image to make its
// flash driver read past the file.
std::vector<TamperedHeader> TamperedHeaders(ByteSpan image);

// The installed instances of the flash protocol.
std::vector<efi::FlashUpdateProtocol*> FlashInstances();

class FlashTest : public BedTest {
 protected:
  // Powers on with "EnterOviUpdate" set, unless the boot mode leads to the utility by itself.
  void OpenUtility(efi::BootMode mode = efi::BootMode::FullConfiguration);
  void ClickEntry(std::u16string_view name);
  // Clicks the file, and answers the questions up to its being read.
  void ReadFile(std::u16string_view name);

  bool PartIsUntouched() const { return part_.contents == Bytes(MemoryFlashPart::kSize, 0x5A); }
  bool PartHolds(Bytes image) const;

  MemoryFlashPart part_;
};

}  // namespace ovi::bed
