#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/board/flash_update.h"

namespace ovi {

struct ImageDescription {
  std::u16string model;
  std::u16string version;
  std::u16string date;
};

// What an instance of the flash protocol says about its image.
ImageDescription DescribeImage(const efi::FlashUpdateProtocol& instance);

// One image on its way into the flash part. The work is done by the flash driver that the image itself carries, whose
// protocol instance stands in for the platform's until the attempt ends. Each step needs the one before it to have
// succeeded.
class FlashAttempt {
 public:
  using Progress = std::function<void(uint32_t done, uint32_t total)>;

  // The file as it was loaded, with or without a capsule header. It must outlive the attempt.
  explicit FlashAttempt(ByteSpan file);
  FlashAttempt(const FlashAttempt&) = delete;
  FlashAttempt& operator=(const FlashAttempt&) = delete;
  ~FlashAttempt();

  // Finds the image's flash driver and starts it.
  Status FlashImageCheck();
  // Asks that driver whether the image is sound and meant for this board.
  Status FlashPrepareImage();
  // Of an image that has been accepted.
  ImageDescription Describe() const { return DescribeImage(*accepted_by_); }

  // Writes the flash part. After a failure, error_text() says why.
  Status Flash(const Progress& progress);
  const std::u16string& error_text() const { return error_text_; }

 private:
  struct Instance {
    efi::Handle handle;
    efi::FlashUpdateProtocol* interface;

    bool operator==(const Instance&) const = default;
  };

  static std::vector<Instance> InstalledInstances();
  Status LoadFlashDriver();
  void DisplacePlatformInstances();

  // The file without a whole capsule's header: all that the search has seen, and all that the driver is handed.
  const ByteSpan image_;
  efi::Handle driver_ = nullptr;
  std::vector<Instance> displaced_;  // The handle is null where it went with its last protocol.
  std::vector<Instance> started_;    // what the image's driver has installed
  efi::FlashUpdateProtocol* accepted_by_ = nullptr;
  std::u16string error_text_;
};

}  // namespace ovi
