// The padding that MD5 and SHA-256 share: the message, an end mark, zeros, and the message's length in bits at the end
// of the last 64-byte block.
#pragma once

#include <array>

#include "base/bytes.h"

namespace ovi {

inline constexpr size_t kHashBlockSize = 64;

enum class LengthOrder { LittleEndian, BigEndian };

// Hands each padded block to `compress`. The message may be a password, so only one block is ever copied, on the
// stack, and it is wiped afterwards.
template <typename Compress>
void ForEachPaddedBlock(ByteSpan message, LengthOrder order, Compress compress) {
  constexpr uint8_t kEndMark = 0x80;
  const uint64_t bit_count = uint64_t{8} * message.size();
  const size_t padded_size = AlignUp(message.size() + sizeof(kEndMark) + sizeof(bit_count), kHashBlockSize);
  std::array<uint8_t, kHashBlockSize> block;
  for (size_t offset = 0; offset < padded_size; offset += kHashBlockSize) {
    CopyZeroExtended(block, Slice(message, offset, kHashBlockSize));
    if (offset <= message.size()) WriteAt(block, message.size() - offset, kEndMark);
    if (offset + kHashBlockSize == padded_size) {
      WriteAt(block, kHashBlockSize - sizeof(bit_count),
              order == LengthOrder::BigEndian ? __builtin_bswap64(bit_count) : bit_count);
    }
    compress(ByteSpan(block));
  }
  Wipe(block);
}

}  // namespace ovi
