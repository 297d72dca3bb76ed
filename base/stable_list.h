// A list that only grows and whose elements never move. It takes its memory a block of many elements at a time, where a
// deque of records of a few hundred bytes would make an allocation for every one or two.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace ovi {

template <typename T, size_t kBlockLength = 64>
class StableList {
  struct Block {
    alignas(T) std::byte storage[sizeof(T) * kBlockLength];
    T* at(size_t position) { return std::launder(reinterpret_cast<T*>(storage) + position); }
  };

 public:
  template <bool kConst>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = std::conditional_t<kConst, const T*, T*>;
    using reference = std::conditional_t<kConst, const T&, T&>;

    Iterator() = default;
    Iterator(const StableList* list, size_t position) : list_(list), position_(position) {}
    reference operator*() const { return *list_->At(position_); }
    pointer operator->() const { return list_->At(position_); }
    Iterator& operator++() {
      ++position_;
      return *this;
    }
    Iterator operator++(int) { return {list_, position_++}; }
    bool operator==(const Iterator& other) const { return position_ == other.position_; }

   private:
    const StableList* list_ = nullptr;
    size_t position_ = 0;
  };
  using iterator = Iterator<false>;
  using const_iterator = Iterator<true>;

  StableList() = default;
  StableList(StableList&& other) noexcept : blocks_(std::move(other.blocks_)), size_(std::exchange(other.size_, 0)) {}
  StableList& operator=(StableList&& other) noexcept {
    if (this != &other) {
      clear();
      blocks_ = std::move(other.blocks_);
      size_ = std::exchange(other.size_, 0);
    }
    return *this;
  }
  ~StableList() { clear(); }

  template <typename... Arguments>
  T& emplace_back(Arguments&&... arguments) {
    if (size_ == blocks_.size() * kBlockLength) {
      blocks_.push_back(std::make_unique_for_overwrite<Block>());  // Left unset until filled.
    }
    T* element = new (At(size_)) T(std::forward<Arguments>(arguments)...);
    ++size_;
    return *element;
  }

  // Destroys the elements from `size` on, the last first. Their blocks stay, for the elements that come next.
  void truncate(size_t size) {
    for (; size_ > size; --size_) std::destroy_at(At(size_ - 1));
  }

  // Destroys the elements in the order they were added, a block at a time, and frees each block once it is empty: a
  // walk in the order of the memory, which the processor reads ahead of it, matters for a list of tens of thousands.
  void clear() {
    for (size_t block = 0; block < blocks_.size(); ++block) {
      const size_t count = std::min(kBlockLength, size_ - std::min(size_, block * kBlockLength));
      std::destroy_n(blocks_[block]->at(0), count);
      blocks_[block].reset();
    }
    size_ = 0;
    blocks_.clear();
  }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T& operator[](size_t position) { return *At(position); }
  const T& operator[](size_t position) const { return *At(position); }

  iterator begin() { return {this, 0}; }
  iterator end() { return {this, size_}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size_}; }

 private:
  T* At(size_t position) const { return blocks_[position / kBlockLength]->at(position % kBlockLength); }

  std::vector<std::unique_ptr<Block>> blocks_;
  size_t size_ = 0;
};

}  // namespace ovi
