#pragma once

#include <array>

#include "base/bytes.h"
#include "image/jpeg_headers.h"

namespace ovi::jpeg {

// Samples around 0, row by row.
using Block = std::array<int32_t, kBlockSize>;

// Turns the entropy-coded data into blocks of samples. After a code that no table holds, or at the end of the data, it
// gives meaningless blocks and Failed() is true.
class ScanDecoder {
 public:
  explicit ScanDecoder(const Headers& headers) : headers_(headers), in_(headers.scan) {}

  Block DecodeBlock(size_t component);
  // Passes over a restart marker, if one comes next.
  void Restart();
  bool Failed() const { return in_.Failed(); }

 private:
  unsigned ReadBit();
  uint8_t ReadSymbol(const HuffmanTable& table);
  int ReadValue(unsigned size);

  const Headers& headers_;
  ByteReader in_;
  uint8_t byte_ = 0;
  unsigned bits_left_ = 0;
  std::array<int16_t, 3> dc_predictors_{};
};

}  // namespace ovi::jpeg
