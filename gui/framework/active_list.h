#pragma once

#include <algorithm>
#include <vector>

namespace ovi {

// The objects that a service calls in turn. A call may add or remove any of them, itself included, and may even start
// a nested loop that walks the list again.
template <typename T>
class ActiveList {
 public:
  bool empty() const { return entries_.empty(); }
  bool Contains(const T* entry) const { return std::find(entries_.begin(), entries_.end(), entry) != entries_.end(); }

  void Add(T* entry) {
    if (!Contains(entry)) entries_.push_back(entry);
  }
  void Remove(T* entry) {
    std::replace(entries_.begin(), entries_.end(), entry, static_cast<T*>(nullptr));
    CloseGaps();
  }
  void Clear() {
    std::fill(entries_.begin(), entries_.end(), nullptr);
    CloseGaps();
  }

  // Entries added on the way wait for the next walk.
  template <typename Visit>
  void ForEach(Visit visit) {
    ++walks_;
    for (size_t i = 0, count = entries_.size(); i < count; ++i) {
      if (T* entry = entries_[i]) visit(*entry);
    }
    --walks_;
    CloseGaps();
  }

 private:
  void CloseGaps() {
    if (walks_ == 0) std::erase(entries_, nullptr);
  }

  std::vector<T*> entries_;
  int walks_ = 0;
};

}  // namespace ovi
