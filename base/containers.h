#pragma once

#include <algorithm>
#include <array>

namespace ovi {

template <typename Range, typename Value>
constexpr bool Contains(const Range& range, const Value& value) {
  return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

// Swaps each wanted element with the first unwanted one before it. Only the wanted ones keep their order.
template <typename Range, typename Predicate>
void BringToFront(Range& range, Predicate wanted) {
  auto front = std::begin(range);
  for (auto& element : range) {
    if (wanted(element)) std::swap(*front++, element);
  }
}

}  // namespace ovi
