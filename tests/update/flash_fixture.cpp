/*
 * Builds what the update tests need: a flash part kept in memory, images and capsules for it in
 * correct and tampered forms, and steps that operate the update page. The part registers itself
 * with the bed's firmware and serves block reads and writes from a byte array, so a test can
 * compare the array with the image it flashed. Images are nested: a driver program goes into a
 * volume file, this into an image, and the image into a capsule.
 */
#include "tests/update/flash_fixture.h"

#include "board/flash_part.h"
#include "board/flash_service.h"
#include "platform/board/boot_flow.h"
#include "platform/protocols.h"
#include "platform/uefi/loaded_image.h"
#include "platform/uefi/runtime_services.h"

namespace ovi::bed {
namespace {

constexpr uint32_t kSectorSize = 512;

}  // namespace

// One MiB in sectors of 512 bytes makes 2047 the last block. The firmware keeps pointers to this
// object and its path, so the part must stay in place while the machine runs.
MemoryFlashPart::MemoryFlashPart()
    : BlockIoProtocol{.media = &media_},
      media_{.present = true, .block_size = kSectorSize, .last_block = kSize / kSectorSize - 1},
      path_(DevicePath().With(efi::path::kPci, Bytes{0, board::kFlashPartPciDevice})) {
  ReadBlocks = [](BlockIoProtocol* self, uint32_t, uint64_t sector, size_t size, void* buffer) {
    std::memcpy(buffer, static_cast<MemoryFlashPart*>(self)->contents.data() + sector * kSectorSize, size);
    return Status::Success;
  };
  WriteBlocks = [](BlockIoProtocol* self, uint32_t, uint64_t sector, size_t size, const void* buffer) {
    auto& part = static_cast<MemoryFlashPart&>(*self);
    // The hook gets an offset in bytes, so sector 8 arrives as 4096. When it returns an error
    // nothing is copied, and the contents keep the result of the writes before.
    const Status status = part.before_write ? part.before_write(sector * kSectorSize) : Status::Success;
    if (Succeeded(status)) std::memcpy(part.contents.data() + sector * kSectorSize, buffer, size);
    return status;
  };
  FlushBlocks = [](BlockIoProtocol*) { return Status::Success; };

  // The first installation fills the null handle and the second adds to it, so path and block
  // access end up on one handle.
  efi::Handle handle = nullptr;
  (void)InstallProtocol(handle, efi::DevicePathProtocol::kGuid, path_.get());
  (void)InstallProtocol<BlockIoProtocol>(handle, *this);
}

Bytes FlashDriverProgram() {
  return Program("flash driver", [](efi::Handle image) {
    HandleProtocol<efi::LoadedImageProtocol>(image)->code_type = efi::MemoryType::BootServicesCode;
    // Static, since the installed protocol is used after the program's entry function has
    // returned. Starting the program again builds the service anew.
    static std::optional<board::FlashService> service;
    return InstallProtocol<efi::FlashUpdateProtocol>(service.emplace());
  });
}

Bytes ImageWith(tools::VolumeFile flash_driver, std::string_view model, size_t payload_size) {
  const tools::VolumeFile payload{MakeGuid("00000000-1111-2222-3333-444444444444"),
                                  efi::FileType::Freeform,
                                  {{efi::SectionType::Raw, Bytes(payload_size, 0xC3)}}};
  return tools::PackImage(board::MakeReleaseStamp(model, "4603", "04/01/2019"), {std::move(flash_driver), payload});
}

Bytes GoodImage() { return ImageWith(tools::FlashDriverFile(FlashDriverProgram(), efi::CompressionType::Lzma)); }

Bytes SmallImage(Bytes flash_driver_program) {
  // A tenth of the default payload, to keep the whole image small.
  constexpr size_t kPayload = 20'000;
  return ImageWith(tools::FlashDriverFile(std::move(flash_driver_program)), "K200Z-FALCON", kPayload);
}

Bytes GoodCapsule() { return tools::PackCapsule(GoodImage()); }

Bytes BehindCapsuleHeader(ByteSpan image, std::optional<CapsuleSizes> sizes, ByteSpan gap) {
  // The size includes the step in front: an image of 61,440 bytes gives 65,536.
  const CapsuleSizes right{static_cast<uint32_t>(kCapsuleImageStep + image.size()), kCapsuleImageStep};
  const CapsuleSizes given = sizes.value_or(right);
  // Only the image's size and offset can be wrong; the header size is right in either case.
  const efi::FirmwareCapsuleHeader header{
      {.guid = efi::kFirmwareCapsuleGuid, .header_size = right.image_offset, .image_size = given.image_size},
      given.image_offset};
  ByteWriter out;
  // The gap is cut to the room behind the header and padded to 4096, so the image begins there
  // whatever the header claims.
  out.Write(header).Append(Slice(gap, 0, kCapsuleImageStep - sizeof(header)));
  return out.AlignTo(kCapsuleImageStep).Append(image).Finish();
}

std::vector<TamperedHeader> TamperedHeaders(ByteSpan image) {
  constexpr uint32_t kHuge = 0x7FFFFFFF;
  constexpr uint16_t kCopyOffset = 2048;
  constexpr uint64_t kClaimedLength = 960 << 10;
  // With the stamp, so that the driver goes on to the seal.
  constexpr size_t kCopied = kCapsuleImageStep - kCopyOffset;
  // The gap starts behind the header, so this much filling puts the copy at offset 2048 of the
  // file. The 2048 bytes copied then end where the real image begins.
  constexpr size_t kCopyInGap = kCopyOffset - sizeof(efi::FirmwareCapsuleHeader);
  ByteWriter copy;
  copy.Fill(kCopyInGap).Append(Slice(image, 0, kCopied));
  copy.Patch(kCopyInGap + offsetof(efi::VolumeHeader, length), kClaimedLength);
  // Offset 0xFFFF lies beyond the file only if the file has fewer than 65,535 bytes, so this case
  // needs a small image.
  return {{"offset beyond the file", {kHuge, 0xFFFF}, {}},
          {"a copied volume header that claims 960 KiB", {kHuge, kCopyOffset}, copy.Finish()}};
}

std::vector<efi::FlashUpdateProtocol*> FlashInstances() {
  std::vector<efi::FlashUpdateProtocol*> instances;
  for (const efi::Handle handle : LocateHandles<efi::FlashUpdateProtocol>()) {
    instances.push_back(HandleProtocol<efi::FlashUpdateProtocol>(handle));
  }
  return instances;
}

void FlashTest::OpenUtility(efi::BootMode mode) {
  SetBootMode(mode);
  if (mode == efi::BootMode::FullConfiguration) {
    (void)WriteVariable(efi::kEnterOviUpdateVariable, efi::kVariableNonVolatile | efi::kVariableBootServiceAccess,
                        Bytes{1});
  }
  // The boot mode and the variable have to be set before the machine starts. A failed ASSERT below
  // leaves this method but not the test that called it.
  StartMachine();
  ASSERT_TRUE(RunUntil(InSetup)) << ConsoleText();
  Settle();
}

void FlashTest::ClickEntry(std::u16string_view name) {
  for (const std::u16string& text : ShownTexts()) {
    // An entry ends with two spaces and its name. Including the spaces keeps A.CAP from matching
    // BA.CAP.
    if (text.ends_with(u"  " + std::u16string(name))) return ClickText(text);
  }
  ADD_FAILURE() << "no such entry among " << testing::PrintToString(ShownTexts());
}

void FlashTest::ReadFile(std::u16string_view name) {
  ClickEntry(name);
  // The notice appears only in some configurations, so it is answered when it is there and not
  // required.
  if (Shows(u"Important Notice!!!")) ClickText(u"Yes");
  ASSERT_TRUE(Shows(u"Do you want to read this file?"));
  ClickText(u"Yes");
}

bool FlashTest::PartHolds(Bytes image) const {
  // Behind the image the part has to hold 0xFF up to its full size, so old contents left there
  // count as a failure.
  image.resize(MemoryFlashPart::kSize, 0xFF);
  return part_.contents == image;
}

}  // namespace ovi::bed
