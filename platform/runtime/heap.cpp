// The general-purpose allocator: small blocks from slabs of our own, large ones from the firmware, through a few that
// were freed lately.
#include "platform/runtime/heap.h"

#include <bits/functexcept.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/firmware.h"
#include "platform/small_blocks.h"
#include "platform/spare_blocks.h"

namespace {

// Stands before every block. C and C++ want 16-byte alignment, and realloc wants the size.
struct alignas(16) BlockHeader {
  // The slab of a small block; the firmware's block that holds a large one.
  void* source;
  size_t size;
};
// The pool aligns only to 8 bytes.
constexpr size_t kLargeOverhead = sizeof(BlockHeader) + alignof(BlockHeader);

BlockHeader* HeaderOf(void* block) { return static_cast<BlockHeader*>(block) - 1; }

bool IsSmall(size_t size) { return ovi::SmallBlocks::Serves(sizeof(BlockHeader) + size); }

// Large blocks, such as the pixels of a view, come from whole pages: the pool takes far longer over a large block than
// the page allocator does over the same pages, and these are allocated and freed with every page that is drawn.
constexpr size_t kPagedFrom = 16 * 1024;
// Smaller ones are asked of the pool in steps of this, so that a freed block can serve the next of nearly its size.
constexpr size_t kPoolStep = 1024;
// Freed large blocks wait for the next request of their size up to this much in all: about the pixels of a page.
constexpr size_t kMostSpareBytes = 8 * 1024 * 1024;

size_t RoundUp(size_t bytes, size_t step) { return (bytes + step - 1) / step * step; }

// What the firmware is asked for, and given back, for a block of that many bytes.
size_t RawSizeOf(size_t bytes) {
  return bytes < kPagedFrom ? RoundUp(bytes, kPoolStep) : RoundUp(bytes, ovi::efi::kPageSize);
}

void* AllocateRaw(size_t size) {
  if (size < kPagedFrom) {
    void* block = nullptr;
    return Succeeded(ovi::BootServices().AllocatePool(ovi::efi::MemoryType::BootServicesData, size, &block)) ? block
                                                                                                             : nullptr;
  }
  ovi::efi::PhysicalAddress address = 0;
  const ovi::Status status = ovi::BootServices().AllocatePages(
      ovi::efi::AllocateType::AnyPages, ovi::efi::MemoryType::BootServicesData, size / ovi::efi::kPageSize, &address);
  return Succeeded(status) ? reinterpret_cast<void*>(address) : nullptr;
}

// Either fails only for a block that the firmware never gave, and then there is nothing left to release.
void FreeRaw(void* block, size_t size) {
  if (size < kPagedFrom) {
    (void)ovi::BootServices().FreePool(block);
  } else {
    (void)ovi::BootServices().FreePages(reinterpret_cast<ovi::efi::PhysicalAddress>(block), size / ovi::efi::kPageSize);
  }
}

// Every caller runs at the notify level at most, as the pool requires of its own callers, so one raise reaches it: the
// general form, by way of the highest level, would cost a third call of the firmware on every block.
class AtNotifyLevel {
 public:
  AtNotifyLevel() : previous_(ovi::BootServices().RaiseTpl(ovi::efi::Tpl::Notify)) {}
  AtNotifyLevel(const AtNotifyLevel&) = delete;
  AtNotifyLevel& operator=(const AtNotifyLevel&) = delete;
  ~AtNotifyLevel() { ovi::BootServices().RestoreTpl(previous_); }

 private:
  ovi::efi::Tpl previous_;
};

constinit ovi::SpareBlocks spare_blocks(kMostSpareBytes, FreeRaw);

// Both run at the notify level, for the spare blocks as for the slabs.
void* AllocateRawOrSpare(size_t size) {
  void* spare = spare_blocks.Take(size);
  return spare ? spare : AllocateRaw(size);
}
void FreeRawToSpares(void* block, size_t size) { spare_blocks.Keep(block, size); }

void* TakeSlab() { return AllocateRawOrSpare(ovi::SmallBlocks::kSlabSize); }
void GiveBackSlab(void* slab) { FreeRawToSpares(slab, ovi::SmallBlocks::kSlabSize); }

constinit ovi::SmallBlocks small_blocks({TakeSlab, GiveBackSlab});

// Small blocks that free() has handed back without raising the level, linked through the bytes that were the caller's.
// They go back to their slabs at the next allocation, which holds the notify level anyway: a free then costs no call of
// the firmware. A notify function may free a block while the main line is adding another, so the list changes only by
// exchanges that no interrupt can split.
constinit std::atomic<BlockHeader*> freed_small{nullptr};

BlockHeader*& NextFreed(BlockHeader& header) { return *reinterpret_cast<BlockHeader**>(&header + 1); }

void FreeSmallLater(BlockHeader& header) {
  BlockHeader* first = freed_small.load();
  do {
    NextFreed(header) = first;
  } while (!freed_small.compare_exchange_weak(first, &header));
}

// At the notify level, where no notify function can add to the list.
void ReturnFreedSmall() {
  for (BlockHeader* header = freed_small.exchange(nullptr); header;) {
    BlockHeader* next = NextFreed(*header);
    small_blocks.Free({header, header->source});
    header = next;
  }
}

// Notify functions allocate too, so the slabs change only at the notify level, which is as high as the pool itself
// may be called from.
void* AllocateSmall(size_t size) {
  const AtNotifyLevel level;
  ReturnFreedSmall();
  // Room for the link, once the block is freed.
  const size_t room = size < sizeof(BlockHeader*) ? sizeof(BlockHeader*) : size;
  const ovi::SmallBlocks::Block block = small_blocks.Allocate(sizeof(BlockHeader) + room);
  return block.at ? new (block.at) BlockHeader{block.slab, size} + 1 : nullptr;
}

void* AllocateLarge(size_t size) {
  if (size > SIZE_MAX - kLargeOverhead - ovi::efi::kPageSize) return nullptr;
  void* held = nullptr;
  {
    const AtNotifyLevel level;
    held = AllocateRawOrSpare(RawSizeOf(size + kLargeOverhead));
  }
  if (!held) return nullptr;
  const uintptr_t aligned = (reinterpret_cast<uintptr_t>(held) + kLargeOverhead) & ~(alignof(BlockHeader) - 1);
  void* block = reinterpret_cast<void*>(aligned);
  *HeaderOf(block) = {held, size};
  return block;
}

void FreeLarge(BlockHeader& header) {
  const AtNotifyLevel level;
  FreeRawToSpares(header.source, RawSizeOf(header.size + kLargeOverhead));
}

}  // namespace

void ovi::ReleaseHeapReserve() {
  const AtNotifyLevel level;
  ReturnFreedSmall();
  small_blocks.ReleaseEmpty();
  spare_blocks.ReleaseAll();
}

extern "C" {

void* malloc(size_t size) { return IsSmall(size) ? AllocateSmall(size) : AllocateLarge(size); }

void free(void* block) {
  if (!block) return;
  BlockHeader& header = *HeaderOf(block);
  if (IsSmall(header.size)) {
    FreeSmallLater(header);
  } else {
    FreeLarge(header);
  }
}

void* calloc(size_t count, size_t size) {
  size_t total = 0;
  void* block = __builtin_mul_overflow(count, size, &total) ? nullptr : malloc(total);
  return block ? memset(block, 0, total) : nullptr;
}

void* realloc(void* block, size_t size) {
  void* moved = malloc(size);
  if (!moved || !block) return moved;
  memcpy(moved, block, size < HeaderOf(block)->size ? size : HeaderOf(block)->size);
  free(block);
  return moved;
}

}  // extern "C"

void* operator new(size_t size) {
  void* block = malloc(size);
  if (!block) std::__throw_bad_alloc();
  return block;
}
void* operator new[](size_t size) { return operator new(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return malloc(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return malloc(size); }
void operator delete(void* block) noexcept { free(block); }
void operator delete[](void* block) noexcept { free(block); }
void operator delete(void* block, size_t) noexcept { free(block); }
void operator delete[](void* block, size_t) noexcept { free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { free(block); }

const std::nothrow_t std::nothrow{};
