#include "platform/pool.h"

#include <algorithm>

#include "platform/firmware.h"

namespace ovi {
namespace {

template <typename T>
PoolPtr<T> AllocateFromPool(size_t count) {
  void* block = nullptr;
  if (Failed(BootServices().AllocatePool(efi::MemoryType::BootServicesData, count * sizeof(T), &block))) return nullptr;
  return PoolPtr<T>(static_cast<T*>(block));
}

}  // namespace

// FreePool fails only for a block that the pool never gave, and then there is nothing left to release.
void PoolDeleter::operator()(const void* block) const { (void)BootServices().FreePool(const_cast<void*>(block)); }

PoolPtr<uint8_t> CopyToPool(ByteSpan bytes) {
  auto copy = AllocateFromPool<uint8_t>(bytes.size());
  if (copy) std::copy(bytes.begin(), bytes.end(), copy.get());
  return copy;
}

PoolPtr<char16_t> CopyToPool(std::u16string_view text) {
  auto copy = AllocateFromPool<char16_t>(text.size() + 1);
  if (copy) *std::copy(text.begin(), text.end(), copy.get()) = 0;
  return copy;
}

}  // namespace ovi
