// The general-purpose allocator, over the boot-services pool.
#include <bits/functexcept.h>

#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/firmware.h"

namespace {

// The pool aligns to 8 bytes and keeps sizes to itself; C and C++ want 16, and realloc wants the size.
struct alignas(16) BlockHeader {
  void* pool_block;
  size_t size;
};
constexpr size_t kOverhead = sizeof(BlockHeader) + alignof(BlockHeader);

BlockHeader* HeaderOf(void* block) { return static_cast<BlockHeader*>(block) - 1; }

}  // namespace

extern "C" {

void* malloc(size_t size) {
  void* pool_block = nullptr;
  if (size > SIZE_MAX - kOverhead ||
      Failed(ovi::BootServices().AllocatePool(ovi::efi::MemoryType::BootServicesData, size + kOverhead, &pool_block))) {
    return nullptr;
  }
  const uintptr_t aligned = (reinterpret_cast<uintptr_t>(pool_block) + kOverhead) & ~(alignof(BlockHeader) - 1);
  void* block = reinterpret_cast<void*>(aligned);
  *HeaderOf(block) = {pool_block, size};
  return block;
}

void free(void* block) {
  // FreePool fails only for a block that the pool never gave, and then there is nothing left to release.
  if (block) (void)ovi::BootServices().FreePool(HeaderOf(block)->pool_block);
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
