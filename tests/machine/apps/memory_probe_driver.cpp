// Writes to the debug port how much memory the whole firmware has free before and after each large allocation, of pool
// or of pages.
#include "base/bytes.h"
#include "base/format.h"
#include "platform/firmware.h"
#include "platform/hardware.h"

namespace ovi {
namespace {

constexpr size_t kLargeBlock = 256 * 1024;
constexpr uint16_t kDebugPort = 0xE9;

uint64_t FreeMemory() {
  constexpr uint32_t kConventionalMemory = 7;
  constexpr size_t kPageCountOffset = 24;
  static uint8_t map[64 * 1024];
  size_t size = sizeof(map), key = 0, entry_size = 0;
  uint32_t version = 0;
  if (Failed(BootServices().GetMemoryMap(&size, map, &key, &entry_size, &version))) return 0;
  uint64_t pages = 0;
  for (size_t entry = 0; entry < size; entry += entry_size) {
    if (ReadAt<uint32_t>(map, entry) == kConventionalMemory) pages += *ReadAt<uint64_t>(map, entry + kPageCountOffset);
  }
  return pages * efi::kPageSize;
}

void Report(uint64_t before) {
  for (const char character : Format("free %d %d\n", before, FreeMemory())) hardware::WritePort8(kDebugPort, character);
}

void WatchAllocations() {
  static const auto allocate_pool = BootServices().AllocatePool;
  BootServices().AllocatePool = [](efi::MemoryType type, size_t size, void** block) {
    if (size < kLargeBlock) return allocate_pool(type, size, block);
    const uint64_t before = FreeMemory();
    const Status status = allocate_pool(type, size, block);
    Report(before);
    return status;
  };
  static const auto allocate_pages = BootServices().AllocatePages;
  BootServices().AllocatePages = [](efi::AllocateType how, efi::MemoryType type, size_t pages,
                                    efi::PhysicalAddress* address) {
    if (pages * efi::kPageSize < kLargeBlock) return allocate_pages(how, type, pages, address);
    const uint64_t before = FreeMemory();
    const Status status = allocate_pages(how, type, pages, address);
    Report(before);
    return status;
  };
}

}  // namespace
}  // namespace ovi

ovi::Status ImageMain(ovi::efi::Handle, ovi::efi::SystemTable*) {
  ovi::WatchAllocations();
  return ovi::Status::Success;
}
