// Pool memory that crosses the driver's edge: what the firmware hands us to free, and what we hand to other drivers.
#pragma once

#include <memory>
#include <string_view>

#include "platform/memory.h"

namespace ovi {

struct PoolDeleter {
  void operator()(const void* block) const;
};

template <typename T>
using PoolPtr = std::unique_ptr<T, PoolDeleter>;

// A pool block together with its size.
struct PoolBytes {
  PoolPtr<uint8_t> block;
  size_t size = 0;

  ByteSpan bytes() const { return {block.get(), size}; }
};

// Copies for a caller who will free them with FreePool; null when the pool is exhausted.
PoolPtr<uint8_t> CopyToPool(ByteSpan bytes);
PoolPtr<char16_t> CopyToPool(std::u16string_view text);

}  // namespace ovi
