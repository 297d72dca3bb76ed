// Other drivers' pictures for the logo screen.
#pragma once

#include "platform/board/post_services.h"

namespace ovi::efi {

enum class BadgeFormat : uint32_t { Bmp, Jpeg, Tiff, Gif, Unknown };

struct OemBadgingProtocol {
  static constexpr Guid kGuid = MakeGuid("170E13C0-BF1B-4218-871D-2ABDC6F887BC");

  // Gives the image at `*instance`, from 0 on, and moves that to the next; fails after the last. The caller frees the
  // image. `alignment` is an ImageAlignment.
  Status (*GetImage)(OemBadgingProtocol* self, uint32_t* instance, BadgeFormat* format, uint8_t** image, size_t* size,
                     uint32_t* alignment, size_t* x, size_t* y);
};

// What the boot-flow code `BoardImage` shows.
struct BoardImageProtocol {
  static constexpr Guid kGuid = MakeGuid("8FE545E5-DCA9-4D52-BFCD-8F13E717015F");

  // The board's own work, done while its image is on the screen.
  Status (*Run)();
  // A BMP file, which stays the board's.
  Status (*GetImage)(size_t* x, size_t* y, const uint8_t** image);
};

}  // namespace ovi::efi
