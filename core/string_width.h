// How much of the text screen a string takes, by the glyphs of the firmware's font.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/uefi/hii.h"

namespace ovi {

size_t StringColumns(std::u16string_view text);

// 0 for a string that does not exist.
size_t GetStringColumns(efi::HiiHandle package, StringToken id);
size_t GetStringMaxLineColumns(efi::HiiHandle package, StringToken id);

// The measure of the POST services, which counts 19 to a column.
inline constexpr size_t kPixelsPerMeasuredColumn = 19;
inline size_t GetStringPixelWidth(std::u16string_view text) { return StringColumns(text) * kPixelsPerMeasuredColumn; }

void FreeGlyphWidthCache();

}  // namespace ovi
