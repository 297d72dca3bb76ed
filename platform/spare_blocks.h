// Large blocks that were given back, kept for the next request of the same size. A page of setup frees the pixels of
// its views when it goes, and the next page asks for blocks of the same sizes again: taking them from here spares the
// firmware's allocator a search and a split of its memory map for each.
#pragma once

#include <array>
#include <cstddef>

namespace ovi {

class SpareBlocks {
 public:
  // Where a block goes that is not kept.
  using Release = void (*)(void* block, size_t size);

  // Keeps at most `most_bytes` in all.
  constexpr SpareBlocks(size_t most_bytes, Release release) : most_bytes_(most_bytes), release_(release) {}
  SpareBlocks(const SpareBlocks&) = delete;
  SpareBlocks& operator=(const SpareBlocks&) = delete;

  // A kept block of exactly that size, which is no longer kept; null when there is none. Not reentrant, as Keep.
  void* Take(size_t size);
  // Keeps a block of `size` bytes, which holds at least two pointers and is aligned for them. A block that would take
  // the spares past their limit first releases all that are kept, so that what is kept stays recent.
  void Keep(void* block, size_t size);
  // Releases every kept block.
  void ReleaseAll();

  size_t bytes() const { return bytes_; }

 private:
  struct Spare {
    Spare* next;
    size_t size;
  };
  static constexpr size_t kBuckets = 32;
  // Sizes of a bucket differ by multiples of this, which every size in use here is a multiple of.
  static constexpr size_t kGrain = 1024;

  static size_t BucketOf(size_t size) { return size / kGrain % kBuckets; }

  size_t most_bytes_;
  Release release_;
  std::array<Spare*, kBuckets> buckets_{};
  size_t bytes_ = 0;
};

}  // namespace ovi
