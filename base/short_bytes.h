// Bytes that are mostly a number's few. A value of up to `kInPlace` bytes is kept inside the object, so that a record
// of many of them takes no allocation for each; only a longer one has memory of its own.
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

  const uint8_t* data() const { return in_place() ? in_place_ : elsewhere_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  operator ByteSpan() const { return {data(), size_}; }  // NOLINT(google-explicit-constructor)

  friend bool operator==(const ShortBytes& a, const ShortBytes& b) {
    return std::ranges::equal(ByteSpan(a), ByteSpan(b));
  }

 private:
  bool in_place() const { return size_ <= kInPlace; }
  uint8_t* data() { return in_place() ? in_place_ : elsewhere_; }

  // Leaves the object holding `size` bytes that are not yet set.
  void Allocate(size_t size) {
    Release();
    size_ = size;
    if (!in_place()) elsewhere_ = new uint8_t[size];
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
    if (in_place()) {
      std::memcpy(in_place_, other.in_place_, kInPlace);
    } else {
      elsewhere_ = other.elsewhere_;
    }
  }
  void Release() {
    if (!in_place()) delete[] elsewhere_;
    size_ = 0;
  }

  size_t size_ = 0;
  union {
    uint8_t in_place_[kInPlace] = {};
    uint8_t* elsewhere_;
  };
};

}  // namespace ovi
