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

bool IsComplete(const FlashUpdateProtocol* instance) {
  return instance && instance->Check && instance->Flash && instance->data && instance->data->flags &&
         instance->data->work_left;
}

}  // namespace

ImageDescription DescribeImage(const FlashUpdateProtocol& instance) {
  const efi::FlashData* data = instance.data;
  if (!data) return {};
  return {TextAt(data->model), TextAt(data->version_major) + TextAt(data->version_minor), TextAt(data->date)};
}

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
  const Result<ByteSpan> program =
      search.FvFindSection(WithoutCapsuleHeader(file_), efi::kImageFlashDriverFile, efi::SectionType::Pe32);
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
  const FlashUpdateProtocol::Progress ignore_progress = [] {};
  if (instance->Check(file_.data(), ignore_progress, FlashUpdateProtocol::kOption, instance) != 0) {
    return Status::Unsupported;
  }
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
  if (accepted_by_->Flash(file_.data(), FlashProgressCallback, FlashUpdateProtocol::kOption) == 0)
    return Status::Success;
  error_text_ = TextAt(data.error);
  return Status::Unsupported;
}

}  // namespace ovi
