// Writes to the debug port how much memory the whole firmware has free before and after each large allocation.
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

void WatchPool() {
  static const auto allocate = BootServices().AllocatePool;
  BootServices().AllocatePool = [](efi::MemoryType type, size_t size, void** block) {
    if (size < kLargeBlock) return allocate(type, size, block);
    const uint64_t before = FreeMemory();
    const Status status = allocate(type, size, block);
    for (const char character : Format("free %d %d\n", before, FreeMemory()))
      hardware::WritePort8(kDebugPort, character);
    return status;
  };
}

}  // namespace
}  // namespace ovi

ovi::Status ImageMain(ovi::efi::Handle, ovi::efi::SystemTable*) {
  ovi::WatchPool();
  return ovi::Status::Success;
}
