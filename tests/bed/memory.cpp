/*
 * Serves the firmware's memory services from the host: pool blocks come from malloc and are
 * tracked in a set, while pages come straight from mmap and are not. ProvideMemory puts these
 * functions into the boot services table. PoolAllocate and PoolCopy skip the injected faults and
 * the size limit, but yield blocks that FreePool accepts. CheckRoom and CopyOut hold the
 * convention by which a caller learns the size it needs.
 */
#include <malloc.h>
#include <sys/mman.h>

#include <cstring>
#include <unordered_set>

#include "tests/bed/internal.h"
#include "tests/bed/machine.h"

// Null unless a sanitizer runtime is linked in, so HeapBytes tests the address before it calls.
extern "C" __attribute__((weak)) size_t __sanitizer_get_current_allocated_bytes();

namespace ovi::bed {
namespace {

// Fresh pool memory is not zero on real firmware either.
constexpr uint8_t kPoison = 0xAF;
constexpr size_t kMachineMemory = size_t{1} << 30;

// Addresses are kept inverted, so that the leak checker does not take this set for an owner.
struct Pool {
  std::unordered_set<uintptr_t> blocks;
};

Status AllocatePool(efi::MemoryType, size_t size, void** block) {
  if (!block) return Status::InvalidParameter;
  if (const Status fault = Injected(Call::AllocatePool); Failed(fault)) return fault;
  // Bounds a single request, not the total; exactly 1 GiB still passes.
  if (size > kMachineMemory) return Status::OutOfResources;
  *block = PoolAllocate(size);
  return Status::Success;
}

Status FreePool(void* block) {
  // The erase finds nothing for a foreign pointer or a second free, so either is reported before
  // it reaches std::free.
  if (!Lasting<Pool>().blocks.erase(~reinterpret_cast<uintptr_t>(block))) Misuse("FreePool of no pool block");
  std::free(block);
  return Status::Success;
}

// Below 2 GiB, which satisfies every request for memory that a 32-bit field can address.
Status AllocatePages(efi::AllocateType how, efi::MemoryType, size_t pages, efi::PhysicalAddress* address) {
  if (how == efi::AllocateType::Address) return Status::NotFound;
  void* block =
      mmap(nullptr, pages * efi::kPageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_32BIT, -1, 0);
  if (block == MAP_FAILED) return Status::OutOfResources;
  *address = reinterpret_cast<uintptr_t>(std::memset(block, kPoison, pages * efi::kPageSize));
  return Status::Success;
}

Status FreePages(efi::PhysicalAddress address, size_t pages) {
  return munmap(reinterpret_cast<void*>(address), pages * efi::kPageSize) == 0 ? Status::Success : Status::NotFound;
}

}  // namespace

void* PoolAllocate(size_t size) {
  void* block = std::memset(std::malloc(size), kPoison, size);
  Lasting<Pool>().blocks.insert(~reinterpret_cast<uintptr_t>(block));
  return block;
}

void* PoolCopy(ByteSpan bytes) {
  auto* block = static_cast<uint8_t*>(PoolAllocate(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), block);
  return block;
}

// Stores the needed size whatever the outcome, unless `size` is null, and judges by the old one.
// With 10 needed and 4 offered, *size becomes 10 and the result is BufferTooSmall. That check
// precedes the one for a null buffer, so a caller can ask for the size with a null buffer and size
// 0.
Status CheckRoom(size_t needed, size_t* size, const void* buffer) {
  if (!size) return Status::InvalidParameter;
  if (std::exchange(*size, needed) < needed) return Status::BufferTooSmall;
  if (!buffer && needed != 0) return Status::InvalidParameter;
  return Status::Success;
}

Status CopyOut(ByteSpan bytes, size_t* size, void* buffer) {
  if (const Status room = CheckRoom(bytes.size(), size, buffer); Failed(room)) return room;
  std::copy(bytes.begin(), bytes.end(), static_cast<uint8_t*>(buffer));
  return Status::Success;
}

size_t PoolBlockCount() { return Lasting<Pool>().blocks.size(); }

size_t HeapBytes() {
  if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks that malloc maps on their own are counted in hblkhd, not in uordblks.
  return heap.uordblks + heap.hblkhd;
}

void ProvideMemory(efi::BootServices& services) {
  services.AllocatePool = AllocatePool;
  services.FreePool = FreePool;
  services.AllocatePages = AllocatePages;
  services.FreePages = FreePages;
  services.CopyMem = [](void* to, const void* from, size_t size) { std::memmove(to, from, size); };
  services.SetMem = [](void* to, size_t size, uint8_t value) { std::memset(to, value, size); };
}

}  // namespace ovi::bed
