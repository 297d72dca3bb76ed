#pragma once

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>
#include <vector>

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

// A stable sort that takes linear time when all but a few elements are in order already. The elements that keep the
// order so far stay where they are, the others are sorted on their own behind them, and the two runs are merged. A
// stray is less than an element kept before it, and so follows every kept element that it equals, as it did.
template <typename T, typename Less>
void SortMostlySorted(std::vector<T>& elements, Less less) {
  if (std::is_sorted(elements.begin(), elements.end(), less)) return;
  std::vector<T> strays;
  auto kept = elements.begin();
  for (T& element : elements) {
    if (kept != elements.begin() && less(element, *std::prev(kept))) {
      strays.push_back(std::move(element));
    } else {
      *kept++ = std::move(element);
    }
  }
  std::stable_sort(strays.begin(), strays.end(), less);
  const auto middle = kept;
  std::move(strays.begin(), strays.end(), kept);
  // The buffer that the merge takes holds only the shorter run.
  std::inplace_merge(elements.begin(), middle, elements.end(), less);
}

}  // namespace ovi
