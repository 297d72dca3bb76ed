#include "update/flash_attempt.h"

#include "base/bytes.h"
#include "base/containers.h"
#include "base/scoped.h"
#include "platform/firmware.h"
#include "platform/protocols.h"
#include "update/image_search.h"

namespace ovi {
namespace {

using efi::FlashUpdateProtocol;

constexpr size_t kMaxTextLength = 255;
// What the protocol's operations give when they refuse.
constexpr uint32_t kRefused = 1;

// The protocol's progress callback takes no context.
const std::function<void()>* report_progress = nullptr;

void FlashProgressCallback() {
  if (report_progress) (*report_progress)();
}

std::u16string TextAt(const char* ascii) {
  std::u16string text;
  while (ascii && *ascii && text.size() < kMaxTextLength) text += static_cast<uint8_t>(*ascii++);
  return text;
}

// Anything that is not a whole capsule is taken for a bare image.
ByteSpan WithoutCapsuleHeader(ByteSpan file) {
  const auto header = ReadAt<efi::FirmwareCapsuleHeader>(file);
  if (!header) return file;
  const efi::CapsuleHeader capsule = header->capsule;
  if (capsule.guid != efi::kFirmwareCapsuleGuid || capsule.image_size != file.size()) return file;
  return Slice(file, header->image_offset);
}

bool TakesSize(const FlashUpdateProtocol& instance) { return instance.revision >= FlashUpdateProtocol::kSizedRevision; }

bool IsComplete(const FlashUpdateProtocol* instance) {
  if (!instance || !instance->data || !instance->data->flags || !instance->data->work_left) return false;
  return TakesSize(*instance) ? instance->CheckSized && instance->FlashSized : instance->Check && instance->Flash;
}

// A driver that is told no size reads the volume at the start of the image as far as that volume says.
bool FitsUnsizedDriver(ByteSpan image) {
  const auto header = ReadAt<efi::VolumeHeader>(image);
  return header && header->signature == efi::VolumeHeader::kSignature && header->length <= image.size();
}

// Either operation of the driver, which is handed no more than `image`.
uint32_t CheckImage(FlashUpdateProtocol& instance, ByteSpan image) {
  constexpr FlashUpdateProtocol::Progress kIgnoreProgress = [] {};
  constexpr size_t kOption = FlashUpdateProtocol::kOption;
  if (TakesSize(instance)) return instance.CheckSized(image.data(), image.size(), kIgnoreProgress, kOption, &instance);
  return FitsUnsizedDriver(image) ? instance.Check(image.data(), kIgnoreProgress, kOption, &instance) : kRefused;
}

uint32_t FlashImage(const FlashUpdateProtocol& instance, ByteSpan image) {
  constexpr size_t kOption = FlashUpdateProtocol::kOption;
  if (TakesSize(instance)) return instance.FlashSized(image.data(), image.size(), FlashProgressCallback, kOption);
  return FitsUnsizedDriver(image) ? instance.Flash(image.data(), FlashProgressCallback, kOption) : kRefused;
}

}  // namespace

ImageDescription DescribeImage(const FlashUpdateProtocol& instance) {
  const efi::FlashData* data = instance.data;
  if (!data) return {};
  return {TextAt(data->model), TextAt(data->version_major) + TextAt(data->version_minor), TextAt(data->date)};
}

FlashAttempt::FlashAttempt(ByteSpan file) : image_(WithoutCapsuleHeader(file)) {}

FlashAttempt::~FlashAttempt() {
  for (const Instance& instance : started_) {
    // What cannot be undone here is the new image's driver's, which the reset that follows a flash ends anyway.
    (void)BootServices().UninstallProtocolInterface(instance.handle, &FlashUpdateProtocol::kGuid, instance.interface);
  }
  // As above.
  if (driver_) (void)BootServices().UnloadImage(driver_);
  for (Instance& instance : displaced_)
    // As above: the board's own driver is back at the next start.
    (void)InstallProtocol(instance.handle, FlashUpdateProtocol::kGuid, instance.interface);
}

std::vector<FlashAttempt::Instance> FlashAttempt::InstalledInstances() {
  std::vector<Instance> instances;
  for (const efi::Handle handle : LocateHandles<FlashUpdateProtocol>()) {
    instances.push_back({handle, HandleProtocol<FlashUpdateProtocol>(handle)});
  }
  return instances;
}

Status FlashAttempt::FlashImageCheck() {
  if (const Status status = LoadFlashDriver(); Failed(status)) return status;
  DisplacePlatformInstances();

  // An instance that refused to go must never be taken for the image's.
  const std::vector<Instance> survivors = InstalledInstances();
  const Status status = BootServices().StartImage(driver_, nullptr, nullptr);
  for (const Instance& instance : InstalledInstances()) {
    if (!Contains(survivors, instance)) started_.push_back(instance);
  }
  // The firmware has unloaded a driver that failed.
  if (Failed(status)) driver_ = nullptr;
  return status;
}

Status FlashAttempt::LoadFlashDriver() {
  ImageSearch search;
  const Result<ByteSpan> program = search.FvFindSection(image_, efi::kImageFlashDriverFile, efi::SectionType::Pe32);
  if (!program) return program.status();

  efi::Handle image = nullptr;
  const Status status =
      BootServices().LoadImage(false, ImageHandle(), nullptr, program->data(), program->size(), &image);
  // An image that is not trusted has been loaded all the same, and is ours to unload.
  if (Succeeded(status) || status == Status::SecurityViolation) driver_ = image;
  return status;
}

void FlashAttempt::DisplacePlatformInstances() {
  for (Instance instance : InstalledInstances()) {
    const Status status =
        BootServices().UninstallProtocolInterface(instance.handle, &FlashUpdateProtocol::kGuid, instance.interface);
    if (Failed(status)) continue;
    if (!Contains(AllHandles(), instance.handle)) instance.handle = nullptr;
    displaced_.push_back(instance);
  }
}

Status FlashAttempt::FlashPrepareImage() {
  if (!driver_ || started_.empty() || !IsComplete(started_.front().interface)) return Status::NotFound;
  FlashUpdateProtocol* instance = started_.front().interface;
  *instance->data->flags = efi::FlashData::kUpdateFlags;
  if (CheckImage(*instance, image_) != 0) return Status::Unsupported;
  accepted_by_ = instance;
  return Status::Success;
}

Status FlashAttempt::Flash(const Progress& progress) {
  if (!accepted_by_ || !Contains(InstalledInstances(), started_.front())) {
    error_text_ = u"Updating failed!";
    return Status::NotFound;
  }
  const efi::FlashData& data = *accepted_by_->data;
  const uint32_t total = *data.work_left;
  const std::function<void()> report = [&] {
    if (const uint32_t left = *data.work_left; left <= total) progress(total - left, total);
  };
  const ScopedValue reporting(report_progress, &report);

  *data.flags = efi::FlashData::kUpdateFlags;
  if (FlashImage(*accepted_by_, image_) == 0) return Status::Success;
  error_text_ = TextAt(data.error);
  return Status::Unsupported;
}

}  // namespace ovi
