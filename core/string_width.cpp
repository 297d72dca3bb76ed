#include "core/string_width.h"

#include <algorithm>

#include "core/hii_strings.h"
#include "platform/pool.h"

namespace ovi {
namespace {

constexpr size_t kCodeUnitCount = 0x10000;
constexpr std::u16string_view kLineBreak = u"\r\n";

// In pixels, by code unit; 0 where the font has not been asked yet.
Bytes glyph_widths;

// 0 when the font answers without a glyph.
Result<uint8_t> AskGlyphWidth(char16_t character) {
  efi::ImageOutput* glyph = nullptr;
  const Status status = Hii().font->GetGlyph(Hii().font, character, nullptr, &glyph, nullptr);
  if (Failed(status)) return status;
  if (!glyph) return 0;
  const PoolPtr<efi::ImageOutput> image(glyph);
  const PoolPtr<efi::BltPixel> bitmap(glyph->bitmap);
  return static_cast<uint8_t>(glyph->width);
}

Result<uint8_t> GlyphWidth(char16_t character) {
  glyph_widths.resize(kCodeUnitCount);
  if (glyph_widths[character] != 0) return glyph_widths[character];
  Result<uint8_t> width = AskGlyphWidth(character);
  if (width && *width == 0 && character != u' ') width = GlyphWidth(u' ');
  if (width) glyph_widths[character] = *width;
  return width;
}

}  // namespace

size_t StringColumns(std::u16string_view text) {
  size_t pixels = 0;
  for (const char16_t character : text) {
    const Result<uint8_t> width = GlyphWidth(character);
    if (!width) break;
    pixels += *width;
  }
  return pixels / efi::kGlyphWidth;
}

size_t GetStringColumns(efi::HiiHandle package, StringToken id) { return StringColumns(HiiText(package, id)); }

size_t GetStringMaxLineColumns(efi::HiiHandle package, StringToken id) {
  const std::u16string text = HiiText(package, id);
  size_t widest = 0;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find(kLineBreak, start), text.size());
    widest = std::max(widest, StringColumns(std::u16string_view(text).substr(start, end - start)));
    start = end + kLineBreak.size();
  }
  return widest;
}

void FreeGlyphWidthCache() { glyph_widths = Bytes(); }

}  // namespace ovi
