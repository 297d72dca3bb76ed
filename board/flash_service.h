#pragma once

#include "board/release_stamp.h"
#include "platform/board/flash_update.h"

namespace ovi::board {

// What the flash part holds. The factory's volume has no stamp, and is of the same build as the board.
ReleaseStamp InstalledRelease();

// The flash protocol: the board has one instance, and the flash driver in each image brings another.
class FlashService : public efi::FlashUpdateProtocol {
 public:
  FlashService();
  FlashService(const FlashService&) = delete;
  FlashService& operator=(const FlashService&) = delete;

 private:
  // Both give false, and a reason in the record, when they fail.
  bool CheckImage(ByteSpan volume);
  bool WriteImage(ByteSpan volume, Progress progress);
  bool Fail(const char* reason);

  // The flash operation is not told its instance, and only follows a check.
  static inline FlashService* last_checker_ = nullptr;

  ReleaseStamp release_;
  uint32_t flags_ = 0;
  uint32_t blocks_left_ = 0;
  efi::FlashData record_;
};

Status InstallFlashService();

}  // namespace ovi::board
