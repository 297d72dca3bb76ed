#pragma once

#include "platform/uefi/types.h"

namespace ovi::efi {

// The firmware file that holds the images of the graphical pages.
inline constexpr Guid kGuiImageFileGuid = MakeGuid("CC5840D2-D8EA-459E-BAF4-349AC710EBBE");

// The image-data protocol: serves the encoded images of an image file by id. The data stays the provider's, and is
// valid until the file is closed.
struct ImageSourceProtocol {
  static constexpr Guid kGuid = MakeGuid("DE97C321-8C29-4AA7-8543-18F4C3949A18");

  // The provider's services to other drivers.
  void* unused[16];
  Status (*OpenFile)(const Guid* file);
  Status (*GetImage)(const Guid* file, uint16_t id, const void** data, size_t* size);
  Status (*CloseFile)(const Guid* file);
  // `id` is that of the frame itself, which is number `frame` of the animation's `frame_count`.
  Status (*GetFrame)(const Guid* file, uint16_t id, size_t frame_count, size_t frame, const void** data, size_t* size);
};
static_assert(offsetof(ImageSourceProtocol, OpenFile) == 16 * 8 && offsetof(ImageSourceProtocol, GetFrame) == 19 * 8);

}  // namespace ovi::efi
