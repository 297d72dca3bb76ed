#include "platform/spare_blocks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <vector>

namespace ovi {
namespace {

constexpr size_t kKiB = 1024;

class SpareBlocksTest : public testing::Test {
 protected:
  SpareBlocksTest() { released.clear(); }
  ~SpareBlocksTest() override {
    spares.ReleaseAll();
    for (void* block : taken) std::free(block);
  }

  void* Block(size_t size) {
    void* block = std::malloc(size);
    sizes[block] = size;
    return block;
  }
  void* Take(size_t size) {
    void* block = spares.Take(size);
    if (block) taken.push_back(block);
    return block;
  }

  static void Release(void* block, size_t size) {
    EXPECT_EQ(sizes.at(block), size);
    sizes.erase(block);
    released.push_back(block);
    std::free(block);
  }

  static inline std::map<void*, size_t> sizes;
  static inline std::vector<void*> released;
  SpareBlocks spares{64 * kKiB, Release};
  std::vector<void*> taken;
};

TEST_F(SpareBlocksTest, ServesOnlyABlockOfTheSameSize) {
  // 4 KiB and 36 KiB share a bucket.
  void* small = Block(4 * kKiB);
  void* large = Block(36 * kKiB);
  spares.Keep(small, 4 * kKiB);
  spares.Keep(large, 36 * kKiB);
  EXPECT_EQ(spares.bytes(), 40 * kKiB);

  EXPECT_EQ(Take(8 * kKiB), nullptr);
  EXPECT_EQ(Take(4 * kKiB), small);
  EXPECT_EQ(Take(4 * kKiB), nullptr);
  EXPECT_EQ(Take(36 * kKiB), large);
  EXPECT_EQ(spares.bytes(), 0u);
  EXPECT_TRUE(released.empty());
}

TEST_F(SpareBlocksTest, ReleasesWhatWouldPassTheLimit) {
  void* first = Block(32 * kKiB);
  void* second = Block(24 * kKiB);
  spares.Keep(first, 32 * kKiB);
  spares.Keep(second, 24 * kKiB);
  EXPECT_TRUE(released.empty());

  // Too large to keep at all: released at once, and the others stay.
  void* huge = Block(128 * kKiB);
  spares.Keep(huge, 128 * kKiB);
  EXPECT_EQ(released, std::vector<void*>{huge});
  EXPECT_EQ(spares.bytes(), 56 * kKiB);

  // One more would pass the limit: the older ones go, the newest stays.
  void* third = Block(16 * kKiB);
  spares.Keep(third, 16 * kKiB);
  EXPECT_EQ(released.size(), 3u);
  EXPECT_EQ(spares.bytes(), 16 * kKiB);
  EXPECT_EQ(Take(32 * kKiB), nullptr);
  EXPECT_EQ(Take(16 * kKiB), third);
}

}  // namespace
}  // namespace ovi
