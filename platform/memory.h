#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace ovi {

using ByteSpan = std::span<const uint8_t>;
using MutableByteSpan = std::span<uint8_t>;

// For small or already bounded data: running out of memory in a standard container halts the machine.
using Bytes = std::vector<uint8_t>;

inline Bytes ToVector(ByteSpan bytes) { return {bytes.begin(), bytes.end()}; }

// The bytes of one plain object.
template <typename T>
ByteSpan BytesOf(const T& object) {
  static_assert(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>);
  return {reinterpret_cast<const uint8_t*>(&object), sizeof(T)};
}
template <typename T>
MutableByteSpan MutableBytesOf(T& object) {
  static_assert(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>);
  return {reinterpret_cast<uint8_t*>(&object), sizeof(T)};
}

// The bytes of a vector's, a span's or a text's elements.
template <typename Sequence>
ByteSpan BytesOfElements(const Sequence& elements) {
  return {reinterpret_cast<const uint8_t*>(elements.data()), elements.size() * sizeof(*elements.data())};
}

// Zeroes memory that held a secret, in a way that the compiler cannot drop.
void Wipe(MutableByteSpan bytes);

// A zero-filled array whose size outside data decides, so that its allocation may fail.
template <typename T>
class Array {
 public:
  Array() = default;
  Array(Array&& other) noexcept : data_(std::move(other.data_)), size_(std::exchange(other.size_, 0)) {}
  Array& operator=(Array&& other) noexcept {
    data_ = std::move(other.data_);
    size_ = std::exchange(other.size_, 0);
    return *this;
  }

  static std::optional<Array> Allocate(size_t count) {
    if (count > kMaxBytes / sizeof(T)) return std::nullopt;
    Array array;
    array.data_.reset(new (std::nothrow) T[count]());
    if (!array.data_) return std::nullopt;
    array.size_ = count;
    return array;
  }

  // An array that `fill` writes at once, which spares zero-filling what is overwritten anyway. `fill` is given the
  // whole array and returns how many of its first elements it wrote, or nothing when it failed; the rest is
  // zero-filled, so no element is left as the allocation found it.
  template <typename Fill>
  static std::optional<Array> AllocateFilled(size_t count, Fill fill) {
    static_assert(std::is_trivially_default_constructible_v<T>);
    if (count > kMaxBytes / sizeof(T)) return std::nullopt;
    Array array;
    array.data_.reset(new (std::nothrow) T[count]);
    if (!array.data_) return std::nullopt;
    array.size_ = count;
    const std::optional<size_t> written = fill(std::span<T>(array.data(), count));
    if (!written) return std::nullopt;
    std::fill(array.begin() + std::min(*written, count), array.end(), T{});
    return array;
  }

  T* data() { return data_.get(); }
  const T* data() const { return data_.get(); }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T* begin() { return data(); }
  T* end() { return data() + size_; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + size_; }
  T& operator[](size_t index) { return data_[index]; }
  const T& operator[](size_t index) const { return data_[index]; }

  // Keeps the first `count` elements; the memory stays allocated.
  void Truncate(size_t count) { size_ = count < size_ ? count : size_; }

 private:
  static constexpr size_t kMaxBytes = size_t{1} << 30;

  std::unique_ptr<T[]> data_;
  size_t size_ = 0;
};

using Buffer = Array<uint8_t>;

}  // namespace ovi
