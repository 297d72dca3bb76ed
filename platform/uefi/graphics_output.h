#pragma once

#include "platform/uefi/types.h"

namespace ovi::efi {

struct BltPixel {
  uint8_t blue;
  uint8_t green;
  uint8_t red;
  uint8_t reserved;
};
static_assert(sizeof(BltPixel) == 4);

enum class BltOperation : uint32_t { VideoFill, VideoToBuffer, BufferToVideo, VideoToVideo };
enum class PixelFormat : uint32_t { RedGreenBlue, BlueGreenRed, BitMask, BltOnly };

struct GraphicsModeInfo {
  uint32_t version;
  uint32_t width;
  uint32_t height;
  PixelFormat pixel_format;
  uint32_t pixel_masks[4];
  uint32_t pixels_per_scan_line;
};
static_assert(sizeof(GraphicsModeInfo) == 36);

struct GraphicsMode {
  uint32_t max_mode;
  uint32_t mode;
  GraphicsModeInfo* info;
  size_t info_size;
  PhysicalAddress frame_buffer;
  size_t frame_buffer_size;
};
static_assert(sizeof(GraphicsMode) == 40);

struct GraphicsOutputProtocol {
  static constexpr Guid kGuid = MakeGuid("9042A9DE-23DC-4A38-96FB-7ADED080516A");

  // The caller frees `info`.
  Status (*QueryMode)(GraphicsOutputProtocol* self, uint32_t mode, size_t* info_size, GraphicsModeInfo** info);
  Status (*SetMode)(GraphicsOutputProtocol* self, uint32_t mode);
  // `row_bytes` is the buffer's pitch; 0 means `width` pixels.
  Status (*Blt)(GraphicsOutputProtocol* self, BltPixel* buffer, BltOperation operation, size_t source_x,
                size_t source_y, size_t destination_x, size_t destination_y, size_t width, size_t height,
                size_t row_bytes);
  GraphicsMode* mode;
};

struct EdidActiveProtocol {
  static constexpr Guid kGuid = MakeGuid("BD8C1056-9F36-44EC-92A8-A6337F817986");

  uint32_t size;
  const uint8_t* edid;
};

}  // namespace ovi::efi
