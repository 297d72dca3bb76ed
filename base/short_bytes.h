// Bytes that are mostly a number's few. A value of up to `kInPlace` bytes is kept inside the object, so that a record
// of many of them takes no allocation for each; only a longer one has memory of its own. The object takes 12 bytes and
// the alignment of its size, so that two of them in a record leave no room unused; its values, which come from forms
// packages and their questions, are far shorter than the 4 GiB that the size can count.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/memory.h"

namespace ovi {

class ShortBytes {
 public:
  static constexpr size_t kInPlace = sizeof(uint64_t);

  ShortBytes() = default;
  ShortBytes(ByteSpan bytes) { Assign(bytes); }  // NOLINT(google-explicit-constructor): it stands in for Bytes.
  ShortBytes(const Bytes& bytes) : ShortBytes(ByteSpan(bytes)) {}  // NOLINT(google-explicit-constructor)
  ShortBytes(const ShortBytes& other) : ShortBytes(ByteSpan(other)) {}
  ShortBytes(ShortBytes&& other) noexcept { Take(other); }
  ShortBytes& operator=(const ShortBytes& other) {
    if (this != &other) Assign(other);
    return *this;
  }
  ShortBytes& operator=(ShortBytes&& other) noexcept {
    if (this != &other) {
      Release();
      Take(other);
    }
    return *this;
  }
  ~ShortBytes() { Release(); }

  // The value cut to `width` bytes, or zero-extended to it.
  static ShortBytes Fitted(ByteSpan value, size_t width) {
    ShortBytes fitted;
    fitted.Allocate(width);
    uint8_t* data = fitted.data();
    const size_t kept = std::min(width, value.size());
    if (kept != 0) std::memcpy(data, value.data(), kept);
    if (width > kept) std::memset(data + kept, 0, width - kept);
    return fitted;
  }

  const uint8_t* data() const { return in_place() ? bytes_ : elsewhere(); }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  operator ByteSpan() const { return {data(), size_}; }  // NOLINT(google-explicit-constructor)

  friend bool operator==(const ShortBytes& a, const ShortBytes& b) {
    return std::ranges::equal(ByteSpan(a), ByteSpan(b));
  }

 private:
  bool in_place() const { return size_ <= kInPlace; }
  uint8_t* data() { return in_place() ? bytes_ : elsewhere(); }
  // A longer value's address is kept in the bytes, which need not be aligned for it.
  uint8_t* elsewhere() const {
    uint8_t* address;
    std::memcpy(&address, bytes_, sizeof(address));
    return address;
  }
  void set_elsewhere(uint8_t* address) { std::memcpy(bytes_, &address, sizeof(address)); }

  // Leaves the object holding `size` bytes that are not yet set.
  void Allocate(size_t size) {
    Release();
    size_ = static_cast<uint32_t>(size);
    if (!in_place()) set_elsewhere(new uint8_t[size]);
  }
  // The source may lie inside this object's own bytes.
  void Assign(ByteSpan bytes) {
    ShortBytes copy;
    copy.Allocate(bytes.size());
    if (!bytes.empty()) std::memcpy(copy.data(), bytes.data(), bytes.size());
    *this = std::move(copy);
  }
  void Take(ShortBytes& other) {
    size_ = std::exchange(other.size_, 0);
    std::memcpy(bytes_, other.bytes_, kInPlace);  // The value, or the address of it.
  }
  void Release() {
    if (!in_place()) delete[] elsewhere();
    size_ = 0;
  }

  uint32_t size_ = 0;
  uint8_t bytes_[kInPlace] = {};
};

static_assert(sizeof(ShortBytes) == sizeof(uint32_t) + ShortBytes::kInPlace);

}  // namespace ovi
