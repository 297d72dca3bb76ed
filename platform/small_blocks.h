// Small blocks cut from slabs of whole pages, so that the thousands of small objects that a page of setup makes and
// drops do not each cost a call of the firmware's pool.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace ovi {

class SmallBlocks {
 public:
  static constexpr size_t kSlabSize = 32 * 1024;
  static constexpr size_t kAlignment = 16;
  // Larger requests are not served here. The common ones up to it, such as a property list of 32 records, which takes
  // a little more than 1 KiB with its header, would each cost a call of the pool.
  static constexpr size_t kLargest = 2048;

  // Where slabs of kSlabSize bytes, aligned to kAlignment, come from and go back to. Take may fail with null.
  struct SlabSource {
    void* (*take)();
    void (*give_back)(void* slab);
  };

  struct Block {
    void* at = nullptr;
    // To be handed back to Free.
    void* slab = nullptr;
  };

  explicit constexpr SmallBlocks(SlabSource source) : source_(source) {}
  SmallBlocks(const SmallBlocks&) = delete;
  SmallBlocks& operator=(const SmallBlocks&) = delete;

  static constexpr bool Serves(size_t bytes) { return bytes <= kLargest; }

  // At least that many bytes, aligned to kAlignment; nothing when no slab can be had. Not reentrant: the caller keeps
  // notify functions out while it runs.
  Block Allocate(size_t bytes);
  // A block from Allocate. A slab whose last block goes back is given back too, unless it is the only one of its size
  // with room, which stays for the next block.
  void Free(Block block);
  // Gives back the slabs that stay for the next block, for an image that is leaving.
  void ReleaseEmpty();

  // Slabs held now; for tests.
  size_t slabs() const { return slabs_; }

 private:
  struct FreeSlot;
  struct Slab;
  static constexpr std::array<uint16_t, 22> kSlotSizes = {32,  48,  64,  80,  96,  112, 128, 160,  192,  224,  256,
                                                          320, 384, 448, 512, 640, 768, 896, 1024, 1280, 1536, 2048};

  static size_t ClassOf(size_t bytes);
  void Link(Slab& slab);
  void Unlink(Slab& slab);
  void GiveBack(Slab& slab);

  SlabSource source_;
  // By size class, the slabs that have a slot left.
  std::array<Slab*, kSlotSizes.size()> with_room_{};
  size_t slabs_ = 0;
};

}  // namespace ovi
