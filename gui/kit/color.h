#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace ovi::kit {

// 0xAARRGGBB, as a designer writes it.
using Color = uint32_t;
// 0xAARRGGBB with red, green and blue already multiplied by alpha: what bitmaps hold. An opaque pixel is also a
// Graphics Output Blt pixel.
using Pixel = uint32_t;

inline constexpr Color kTransparent = 0x00000000;
inline constexpr Color kBlack = 0xFF000000;
inline constexpr Color kWhite = 0xFFFFFFFF;
inline constexpr uint8_t kOpaque = 0xFF;

constexpr uint8_t AlphaOf(Color color) { return static_cast<uint8_t>(color >> 24); }
constexpr uint8_t RedOf(Color color) { return static_cast<uint8_t>(color >> 16); }
constexpr uint8_t GreenOf(Color color) { return static_cast<uint8_t>(color >> 8); }
constexpr uint8_t BlueOf(Color color) { return static_cast<uint8_t>(color); }

constexpr Color Argb(uint32_t alpha, uint32_t red, uint32_t green, uint32_t blue) {
  return alpha << 24 | red << 16 | green << 8 | blue;
}
constexpr Color WithAlpha(Color color, uint8_t alpha) {
  return Argb(alpha, RedOf(color), GreenOf(color), BlueOf(color));
}

// a * b / 255, rounded.
constexpr uint8_t MultiplyAlpha(uint32_t a, uint32_t b) {
  const uint32_t product = a * b + 128;
  return static_cast<uint8_t>((product + (product >> 8)) >> 8);
}

constexpr Pixel Premultiply(Color color) {
  const uint8_t alpha = AlphaOf(color);
  return Argb(alpha, MultiplyAlpha(RedOf(color), alpha), MultiplyAlpha(GreenOf(color), alpha),
              MultiplyAlpha(BlueOf(color), alpha));
}
Color Unpremultiply(Pixel pixel);

// Four rows (red, green, blue, alpha) of five: the factors of red, green, blue and alpha, then an offset in 0..255.
using ColorMatrix = std::array<float, 20>;

void ApplyColorMatrix(const ColorMatrix& matrix, std::span<Pixel> pixels);

}  // namespace ovi::kit
