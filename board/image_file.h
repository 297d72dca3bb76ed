// The stored form of an image file: the header, its entries, then the encoded images.
#pragma once

#include <cstdint>

namespace ovi::board {

struct ImageFileHeader {
  static constexpr uint32_t kSignature = 0x474D494F;  // "OIMG"

  uint32_t signature;
  uint32_t count;
};
static_assert(sizeof(ImageFileHeader) == 8);

struct ImageFileEntry {
  uint32_t id;
  // From the start of the file.
  uint32_t offset;
  uint32_t size;
};
static_assert(sizeof(ImageFileEntry) == 12);

}  // namespace ovi::board
