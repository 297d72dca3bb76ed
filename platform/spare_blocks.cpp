#include "platform/spare_blocks.h"

#include <new>

namespace ovi {

void* SpareBlocks::Take(size_t size) {
  for (Spare** link = &buckets_[BucketOf(size)]; *link; link = &(*link)->next) {
    Spare* spare = *link;
    if (spare->size != size) continue;
    *link = spare->next;
    bytes_ -= size;
    return spare;
  }
  return nullptr;
}

void SpareBlocks::Keep(void* block, size_t size) {
  if (size > most_bytes_) return release_(block, size);
  if (bytes_ + size > most_bytes_) ReleaseAll();
  Spare*& first = buckets_[BucketOf(size)];
  first = new (block) Spare{first, size};
  bytes_ += size;
}

void SpareBlocks::ReleaseAll() {
  for (Spare*& first : buckets_) {
    while (Spare* spare = first) {
      first = spare->next;
      release_(spare, spare->size);
    }
  }
  bytes_ = 0;
}

}  // namespace ovi
