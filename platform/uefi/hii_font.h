#pragma once

#include "platform/uefi/graphics_output.h"
#include "platform/uefi/hii.h"

namespace ovi::efi {

inline constexpr size_t kGlyphWidth = 8;
inline constexpr size_t kGlyphHeight = 19;

// A record of a simple-font package. A wide glyph is two text columns.
struct NarrowGlyph {
  char16_t character;
  uint8_t attributes;
  uint8_t rows[kGlyphHeight];
};
static_assert(sizeof(NarrowGlyph) == 22);

inline constexpr uint32_t kTextClip = 0x01;
inline constexpr uint32_t kTextWrap = 0x02;
inline constexpr uint32_t kTextClipCleanY = 0x04;
inline constexpr uint32_t kTextClipCleanX = 0x08;
inline constexpr uint32_t kTextTransparent = 0x10;
inline constexpr uint32_t kTextIgnoreMissingGlyph = 0x20;
inline constexpr uint32_t kTextIgnoreLineBreak = 0x40;
inline constexpr uint32_t kTextDirectToScreen = 0x80;

struct FontDisplayInfo {
  static constexpr uint32_t kSystemFont = 0x01;
  static constexpr uint32_t kSystemSize = 0x02;
  static constexpr uint32_t kSystemStyle = 0x04;

  BltPixel foreground;
  BltPixel background;
  uint32_t mask;
  FontInfo font;
};
static_assert(offsetof(FontDisplayInfo, font) == 12);

struct ImageOutput {
  uint16_t width;
  uint16_t height;
  union {
    BltPixel* bitmap;
    GraphicsOutputProtocol* screen;
  };
};
static_assert(sizeof(ImageOutput) == 16);

struct HiiRowInfo {
  size_t start_index;
  size_t end_index;
  size_t line_height;
  size_t line_width;
  size_t baseline_offset;
};

struct HiiFontProtocol {
  static constexpr Guid kGuid = MakeGuid("E9CA4775-8657-47FC-97E7-7ED65A084324");
  using Self = HiiFontProtocol;

  // With a null `*image` the image and its bitmap are allocated; the caller frees them, and `*rows`.
  Status (*StringToImage)(Self* self, uint32_t flags, const char16_t* text, const FontDisplayInfo* font,
                          ImageOutput** image, size_t x, size_t y, HiiRowInfo** rows, size_t* row_count,
                          size_t* columns);
  void* StringIdToImage;
  // The caller frees the image and its bitmap.
  Status (*GetGlyph)(Self* self, char16_t character, const FontDisplayInfo* font, ImageOutput** image,
                     size_t* baseline);
  void* GetFontInfo;
};

struct HiiImageProtocol {
  static constexpr Guid kGuid = MakeGuid("31A6406A-6BDF-4E46-B2A2-EBAA89C40920");
};

}  // namespace ovi::efi
