/*
 * Reads from bytes in memory, with Skip checking the bounds for Read too.
 */
#include "gui/kit/stream.h"

#include <algorithm>

namespace ovi::kit {

bool MemoryStream::Read(std::span<uint8_t> buffer) {
  // Taken before Skip moves the position.
  const auto rest = data_.subspan(position_);
  if (!Skip(buffer.size())) return false;
  std::copy_n(rest.begin(), buffer.size(), buffer.begin());
  return true;
}

bool MemoryStream::Skip(size_t count) {
  // The subtraction cannot wrap, as position_ never passes the end.
  if (count > data_.size() - position_) return false;
  position_ += count;
  return true;
}

bool MemoryStream::Rewind() {
  position_ = 0;
  return true;
}

}  // namespace ovi::kit
