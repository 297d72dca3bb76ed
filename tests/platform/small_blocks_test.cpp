#include "platform/small_blocks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

namespace ovi {
namespace {

struct Slabs {
  static inline std::set<void*> held;
  static inline bool refuse = false;

  static void* Take() {
    if (refuse) return nullptr;
    void* slab = std::aligned_alloc(SmallBlocks::kAlignment, SmallBlocks::kSlabSize);
    held.insert(slab);
    return slab;
  }
  static void GiveBack(void* slab) {
    ASSERT_EQ(held.erase(slab), 1u);
    std::free(slab);
  }
};

class SmallBlocksTest : public testing::Test {
 protected:
  ~SmallBlocksTest() override {
    for (SmallBlocks::Block block : blocks) heap.Free(block);
    Slabs::refuse = false;
  }

  SmallBlocks::Block Take(size_t bytes) {
    const SmallBlocks::Block block = heap.Allocate(bytes);
    if (block.at) blocks.push_back(block);
    return block;
  }

  SmallBlocks heap{{Slabs::Take, Slabs::GiveBack}};
  std::vector<SmallBlocks::Block> blocks;
};

bool Within(const SmallBlocks::Block& block, size_t bytes) {
  const auto* slab = static_cast<const uint8_t*>(block.slab);
  const auto* at = static_cast<const uint8_t*>(block.at);
  return at > slab && at + bytes <= slab + SmallBlocks::kSlabSize;
}

TEST_F(SmallBlocksTest, BlocksOfEverySizeAreAlignedAndKeepTheirBytes) {
  std::vector<size_t> sizes;
  for (size_t bytes = 1; bytes <= SmallBlocks::kLargest; bytes += 7) sizes.push_back(bytes);
  sizes.push_back(SmallBlocks::kLargest);
  // Several of each, so that some sizes fill a slab and take another.
  for (int round = 0; round < 40; ++round) {
    for (const size_t bytes : sizes) {
      const SmallBlocks::Block block = Take(bytes);
      ASSERT_NE(block.at, nullptr);
      EXPECT_EQ(reinterpret_cast<uintptr_t>(block.at) % SmallBlocks::kAlignment, 0u);
      EXPECT_TRUE(Within(block, bytes)) << bytes;
      std::memset(block.at, static_cast<int>(blocks.size()), bytes);
    }
  }
  for (size_t index = 0; index < blocks.size(); ++index) {
    const auto* bytes = static_cast<const uint8_t*>(blocks[index].at);
    const size_t size = sizes[index % sizes.size()];
    EXPECT_EQ(bytes[0], static_cast<uint8_t>(index + 1));
    EXPECT_EQ(bytes[size - 1], static_cast<uint8_t>(index + 1));
  }
}

TEST_F(SmallBlocksTest, EmptySlabsGoBackButTheLastOfTheirSize) {
  const SmallBlocks::Block first = heap.Allocate(64);
  std::vector<SmallBlocks::Block> more;
  while (heap.slabs() < 3) more.push_back(heap.Allocate(64));
  const SmallBlocks::Block other_size = Take(500);
  EXPECT_EQ(heap.slabs(), 4u);

  // A freed slot is taken again before any new slab.
  heap.Free(first);
  EXPECT_EQ(heap.Allocate(64).at, first.at);
  more.push_back(first);

  for (const SmallBlocks::Block block : more) heap.Free(block);
  EXPECT_EQ(heap.slabs(), 2u);
  EXPECT_EQ(Slabs::held.size(), 2u);
  EXPECT_TRUE(Slabs::held.count(other_size.slab));

  // The slab that stayed serves the next block without a new one.
  const SmallBlocks::Block again = Take(64);
  EXPECT_EQ(heap.slabs(), 2u);
  EXPECT_TRUE(Slabs::held.count(again.slab));

  heap.Free(again);
  blocks.pop_back();
  heap.ReleaseEmpty();
  EXPECT_EQ(heap.slabs(), 1u);
  EXPECT_EQ(Slabs::held, std::set<void*>{other_size.slab});
}

// The heap keeps notify functions out more cheaply where the slab source is not called; a wrong answer would call it
// unguarded.
TEST_F(SmallBlocksTest, TellsWhenTheSlabSourceIsCalled) {
  std::vector<SmallBlocks::Block> taken;
  for (int round = 0; round < 3; ++round) {
    for (const size_t bytes : {size_t{64}, size_t{1000}, size_t{1000}}) {
      const bool has_room = heap.HasRoomFor(bytes);
      const size_t slabs = heap.slabs();
      taken.push_back(heap.Allocate(bytes));
      EXPECT_EQ(has_room, heap.slabs() == slabs) << bytes;
    }
  }
  // Full and partly used slabs, freed in an order that empties each kind.
  while (heap.slabs() < 4) taken.push_back(heap.Allocate(1000));
  for (const size_t order : {0, 1}) {
    for (size_t index = order; index < taken.size(); index += 2) {
      const bool gives_back = heap.FreeGivesBackSlab(taken[index]);
      const size_t slabs = heap.slabs();
      heap.Free(taken[index]);
      EXPECT_EQ(gives_back, heap.slabs() < slabs) << index;
    }
  }
  EXPECT_LE(heap.slabs(), 2u);
}

TEST_F(SmallBlocksTest, NoSlabNoBlock) {
  Slabs::refuse = true;
  EXPECT_EQ(Take(16).at, nullptr);
  EXPECT_EQ(heap.slabs(), 0u);
}

}  // namespace
}  // namespace ovi
