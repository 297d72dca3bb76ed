// Containers for passwords: whatever memory they let go of, by growing or by dying, is wiped first.
#pragma once

#include <string_view>
#include <vector>

#include "platform/memory.h"

namespace ovi {

template <typename T>
struct WipingAllocator {
  using value_type = T;

  WipingAllocator() = default;
  template <typename U>
  WipingAllocator(const WipingAllocator<U>&) {}

  T* allocate(size_t count) { return std::allocator<T>().allocate(count); }
  void deallocate(T* block, size_t count) {
    Wipe({reinterpret_cast<uint8_t*>(block), count * sizeof(T)});
    std::allocator<T>().deallocate(block, count);
  }
  friend bool operator==(WipingAllocator, WipingAllocator) { return true; }
};

using SecretBytes = std::vector<uint8_t, WipingAllocator<uint8_t>>;

inline SecretBytes JoinSecretly(std::initializer_list<ByteSpan> pieces) {
  SecretBytes joined;
  for (const ByteSpan piece : pieces) joined.insert(joined.end(), piece.begin(), piece.end());
  return joined;
}

// Not a std::basic_string, which would keep a short text inside itself, out of the allocator's reach.
class SecretText {
 public:
  SecretText() = default;
  explicit SecretText(std::u16string_view text) { Insert(0, text); }

  void Insert(size_t position, std::u16string_view text) {
    if (units_.empty()) units_.push_back(0);
    units_.insert(units_.begin() + static_cast<ptrdiff_t>(position), text.begin(), text.end());
  }
  void Append(char16_t character) { Insert(size(), {&character, 1}); }
  void Erase(size_t position) {
    if (position < size()) units_.erase(units_.begin() + static_cast<ptrdiff_t>(position));
  }
  void Clear() { Units().swap(units_); }

  size_t size() const { return units_.empty() ? 0 : units_.size() - 1; }
  bool empty() const { return size() == 0; }
  const char16_t* c_str() const { return units_.empty() ? u"" : units_.data(); }
  std::u16string_view view() const { return {c_str(), size()}; }
  std::span<char16_t> characters() { return {units_.data(), size()}; }
  operator std::u16string_view() const { return view(); }

 private:
  using Units = std::vector<char16_t, WipingAllocator<char16_t>>;

  Units units_;  // empty, or terminated
};

}  // namespace ovi
