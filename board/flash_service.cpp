#include "board/flash_service.h"

#include <algorithm>

#include "base/bytes.h"
#include "board/flash_part.h"
#include "platform/event.h"
#include "platform/protocols.h"

namespace ovi::board {
namespace {

constexpr size_t kBlockSize = size_t{64} << 10;
// A real part takes its time to erase and program.
constexpr Duration kBlockTime = Milliseconds(10);
constexpr uint8_t kErased = 0xFF;
constexpr uint32_t kDone = 0;
constexpr uint32_t kRefused = 1;

ByteSpan Given(const void* image, size_t size) { return {static_cast<const uint8_t*>(image), size}; }

// A bare image, or a capsule whose header agrees with the size that came with it; nothing outside `given` is read.
ByteSpan VolumeIn(ByteSpan given) {
  ByteSpan image = given;
  const auto capsule = ReadAt<efi::FirmwareCapsuleHeader>(given);
  if (capsule && Guid(capsule->capsule.guid) == efi::kFirmwareCapsuleGuid &&
      capsule->capsule.image_size == given.size()) {
    image = Slice(given, capsule->image_offset);
  }
  const auto header = ReadAt<efi::VolumeHeader>(image);
  if (!header || header->signature != efi::VolumeHeader::kSignature || header->length > image.size()) return {};
  return Slice(image, 0, header->length);
}

// The utilities of older builds pass no size, and have found this driver in the volume: its headers are all there is
// to go by. Their boards need it to update to this build.
ByteSpan VolumeAsLoaded(const void* file) {
  const auto* start = static_cast<const uint8_t*>(file);
  const auto capsule = *ReadAt<efi::FirmwareCapsuleHeader>({start, sizeof(efi::FirmwareCapsuleHeader)});
  if (Guid(capsule.capsule.guid) == efi::kFirmwareCapsuleGuid) start += capsule.image_offset;
  const auto header = *ReadAt<efi::VolumeHeader>({start, sizeof(efi::VolumeHeader)});
  return header.signature == efi::VolumeHeader::kSignature ? ByteSpan(start, header.length) : ByteSpan();
}

bool ProgramBlock(const FlashPart& part, uint64_t offset, ByteSpan data) {
  Bytes block(kBlockSize, kErased);
  std::copy(data.begin(), data.end(), block.begin());
  Bytes read_back(kBlockSize);
  Stall(kBlockTime);
  return Succeeded(part.Write(offset, block)) && Succeeded(part.Read(offset, read_back)) && SameBytes(read_back, block);
}

}  // namespace

ReleaseStamp InstalledRelease() {
  const std::optional<FlashPart> part = FlashPart::Find();
  Bytes first_page(efi::kPageSize);
  if (!part || Failed(part->Read(0, first_page))) return StampOfThisBuild();
  return ReadReleaseStamp(first_page).value_or(StampOfThisBuild());
}

FlashService::FlashService()
    : release_(InstalledRelease()),
      record_{.version_major = release_.version_major,
              .version_minor = release_.version_minor,
              .date = release_.date,
              .flags = &flags_,
              .work_left = &blocks_left_,
              .model = release_.model,
              .error = ""} {
  revision = kSizedRevision;
  data = &record_;
  Check = [](const void* file, Progress, size_t, FlashUpdateProtocol* self) {
    return static_cast<FlashService*>(self)->CheckImage(VolumeAsLoaded(file)) ? kDone : kRefused;
  };
  Flash = [](const void* file, Progress progress, size_t) {
    return last_checker_ && last_checker_->WriteImage(VolumeAsLoaded(file), progress) ? kDone : kRefused;
  };
  CheckSized = [](const void* image, size_t size, Progress, size_t, FlashUpdateProtocol* self) {
    return static_cast<FlashService*>(self)->CheckImage(VolumeIn(Given(image, size))) ? kDone : kRefused;
  };
  FlashSized = [](const void* image, size_t size, Progress progress, size_t) {
    return last_checker_ && last_checker_->WriteImage(VolumeIn(Given(image, size)), progress) ? kDone : kRefused;
  };
}

bool FlashService::CheckImage(ByteSpan volume) {
  last_checker_ = this;
  if (flags_ != efi::FlashData::kUpdateFlags) return Fail("Only the whole flash part can be updated.");
  const std::optional<FlashPart> part = FlashPart::Find();
  if (!part) return Fail("The flash part does not answer.");
  if (volume.size() > part->size()) return Fail("The image is larger than the flash part.");
  const std::optional<ReleaseStamp> stamp = ReadReleaseStamp(volume);
  if (!stamp || !IsSealIntact(volume)) return Fail("The image is damaged.");
  if (std::string_view(stamp->model) != InstalledRelease().model) return Fail("The image is for another board.");

  release_ = *stamp;
  blocks_left_ = static_cast<uint32_t>(part->size() / kBlockSize);
  return true;
}

bool FlashService::WriteImage(ByteSpan volume, Progress progress) {
  // The buffer has been out of our hands since the check.
  if (!CheckImage(volume)) return false;
  const FlashPart part = *FlashPart::Find();
  for (uint64_t offset = 0; blocks_left_ > 0; offset += kBlockSize) {
    if (!ProgramBlock(part, offset, Slice(volume, offset, kBlockSize))) {
      return Fail("The flash part could not be written. Do not switch the power off, and try again.");
    }
    --blocks_left_;
    progress();
  }
  return true;
}

bool FlashService::Fail(const char* reason) {
  record_.error = reason;
  return false;
}

Status InstallFlashService() {
  static FlashService service;
  return InstallProtocol<efi::FlashUpdateProtocol>(service);
}

}  // namespace ovi::board
