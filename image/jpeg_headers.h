// What the segments before a JPEG's scan say.
#pragma once

#include <array>
#include <optional>

#include "base/bytes.h"

namespace ovi::jpeg {

inline constexpr uint8_t kMarkerPrefix = 0xFF;

enum class Marker : uint8_t {
  Stuffing = 0x00,
  BaselineFrame = 0xC0,
  HuffmanTables = 0xC4,
  FirstRestart = 0xD0,
  LastRestart = 0xD7,
  StartOfImage = 0xD8,
  EndOfImage = 0xD9,
  StartOfScan = 0xDA,
  QuantizationTables = 0xDB,
  RestartInterval = 0xDD,
  Jfif = 0xE0,
  Adobe = 0xEE,
  Comment = 0xFE,
};

constexpr bool IsRestart(Marker marker) { return marker >= Marker::FirstRestart && marker <= Marker::LastRestart; }

inline constexpr size_t kBlockSide = 8;
inline constexpr size_t kBlockSize = kBlockSide * kBlockSide;
inline constexpr size_t kMaxCodeLength = 16;

// Canonical codes: how many there are of each length, and their symbols in order. The counts add up to the symbols.
struct HuffmanTable {
  ByteSpan counts;
  ByteSpan symbols;
};

struct Component {
  // kBlockSize factors, in zig-zag order.
  ByteSpan quantization;
  HuffmanTable dc;
  HuffmanTable ac;
};

// Borrows from the file.
struct Headers {
  uint16_t width = 0;
  uint16_t height = 0;
  // Luminance blocks along each side of a coded unit: 1 for 4:4:4, 2 for 4:2:0.
  size_t sampling = 0;
  // Y, Cb, Cr.
  std::array<Component, 3> components;
  std::optional<uint16_t> restart_interval;
  bool jfif = false;
  // From the first entropy-coded byte to the end of the file.
  ByteSpan scan;
};

std::optional<Headers> JpegParseMarkers(ByteSpan file);

}  // namespace ovi::jpeg
