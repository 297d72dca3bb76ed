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
    const Status status = part.before_write ? part.before_write(sector * kSectorSize) : Status::Success;
    if (Succeeded(status)) std::memcpy(part.contents.data() + sector * kSectorSize, buffer, size);
    return status;
  };
  FlushBlocks = [](BlockIoProtocol*) { return Status::Success; };

  efi::Handle handle = nullptr;
  (void)InstallProtocol(handle, efi::DevicePathProtocol::kGuid, path_.get());
  (void)InstallProtocol<BlockIoProtocol>(handle, *this);
}

Bytes FlashDriverProgram() {
  return Program("flash driver", [](efi::Handle image) {
    HandleProtocol<efi::LoadedImageProtocol>(image)->code_type = efi::MemoryType::BootServicesCode;
    static std::optional<board::FlashService> service;
    return InstallProtocol<efi::FlashUpdateProtocol>(service.emplace());
  });
}

Bytes ImageWith(tools::VolumeFile flash_driver, std::string_view model) {
  const tools::VolumeFile payload{MakeGuid("00000000-1111-2222-3333-444444444444"),
                                  efi::FileType::Freeform,
                                  {{efi::SectionType::Raw, Bytes(200'000, 0xC3)}}};
  return tools::PackImage(board::MakeReleaseStamp(model, "4603", "04/01/2019"), {std::move(flash_driver), payload});
}

Bytes GoodImage() { return ImageWith(tools::FlashDriverFile(FlashDriverProgram(), efi::CompressionType::Lzma)); }

Bytes GoodCapsule() { return tools::PackCapsule(GoodImage()); }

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
  StartMachine();
  ASSERT_TRUE(RunUntil(InSetup)) << ConsoleText();
  Settle();
}

void FlashTest::ClickEntry(std::u16string_view name) {
  for (const std::u16string& text : ShownTexts()) {
    if (text.ends_with(u"  " + std::u16string(name))) return ClickText(text);
  }
  ADD_FAILURE() << "no such entry among " << testing::PrintToString(ShownTexts());
}

void FlashTest::ReadFile(std::u16string_view name) {
  ClickEntry(name);
  if (Shows(u"Important Notice!!!")) ClickText(u"Yes");
  ASSERT_TRUE(Shows(u"Do you want to read this file?"));
  ClickText(u"Yes");
}

bool FlashTest::PartHolds(Bytes image) const {
  image.resize(MemoryFlashPart::kSize, 0xFF);
  return part_.contents == image;
}

}  // namespace ovi::bed
