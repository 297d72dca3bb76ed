// A font whose every glyph is a plain block: the bed checks what is drawn and where, QEMU how it looks.
#include "platform/uefi/hii_font.h"

#include "platform/protocols.h"
#include "tests/bed/display.h"
#include "tests/bed/internal.h"

namespace ovi::bed {
namespace {

constexpr char16_t kFirstWideCharacter = 0x2E80;
constexpr efi::BltPixel kDefaultInk = {0x98, 0x98, 0x98, 0};

struct Font {
  std::vector<std::u16string> texts;
};

size_t GlyphWidth(char16_t character) { return (character >= kFirstWideCharacter ? 2 : 1) * efi::kGlyphWidth; }

efi::ImageOutput* NewImage(size_t width, size_t height) {
  efi::ImageOutput image{static_cast<uint16_t>(width), static_cast<uint16_t>(height)};
  image.bitmap = static_cast<efi::BltPixel*>(PoolCopy(Bytes(width * height * sizeof(efi::BltPixel))));
  return static_cast<efi::ImageOutput*>(PoolCopy(BytesOf(image)));
}

void Fill(efi::ImageOutput& image, bool direct, size_t x, size_t y, size_t width, size_t height, efi::BltPixel color) {
  if (direct) {
    (void)image.screen->Blt(image.screen, &color, efi::BltOperation::VideoFill, 0, 0, x, y, width, height, 0);
    return;
  }
  for (size_t row = y; row < std::min<size_t>(y + height, image.height); ++row) {
    std::fill_n(image.bitmap + row * image.width + x, width, color);
  }
}

Status StringToImage(efi::HiiFontProtocol*, uint32_t flags, const char16_t* text, const efi::FontDisplayInfo* font,
                     efi::ImageOutput** image, size_t x, size_t y, efi::HiiRowInfo** rows, size_t* row_count, size_t*) {
  const bool direct = flags & efi::kTextDirectToScreen;
  if (!text || !image || (direct && !*image)) return Status::InvalidParameter;
  if (!*image) *image = NewImage(800, 600);
  efi::HiiRowInfo row{.line_height = efi::kGlyphHeight};
  for (const char16_t character : Lasting<Font>().texts.emplace_back(text)) {
    const size_t left = x + row.line_width;
    const size_t width = GlyphWidth(character);
    if (left + width > (*image)->width) break;
    if (!(flags & efi::kTextTransparent)) {
      Fill(**image, direct, left, y, width, efi::kGlyphHeight, font ? font->background : efi::BltPixel{});
    }
    if (character > u' ') Fill(**image, direct, left + 1, y + 4, width - 2, 11, font ? font->foreground : kDefaultInk);
    row.line_width += width;
    ++row.end_index;
  }
  if (rows) *rows = static_cast<efi::HiiRowInfo*>(PoolCopy(BytesOf(row)));
  if (row_count) *row_count = 1;
  return Status::Success;
}

Status GetGlyph(efi::HiiFontProtocol*, char16_t character, const efi::FontDisplayInfo*, efi::ImageOutput** image,
                size_t* baseline) {
  if (!image || *image) return Status::InvalidParameter;
  *image = NewImage(GlyphWidth(character), efi::kGlyphHeight);
  if (baseline) *baseline = 0;
  return Status::Success;
}

efi::HiiFontProtocol font_protocol = {.StringToImage = StringToImage, .GetGlyph = GetGlyph};

}  // namespace

void InstallHiiFont() { (void)InstallProtocol(font_protocol); }

const std::vector<std::u16string>& FontTexts() { return Lasting<Font>().texts; }

}  // namespace ovi::bed
