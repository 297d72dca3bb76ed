#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <utility>

#include "gui/kit/geometry.h"

namespace ovi::kit {

// Asks a raster to leave its cells as the allocation found them, for an owner that writes every one before any is read.
struct UnfilledCells {};

// A zero-filled grid of cells, rows top-down and back to back. Sizes may come from files, so the allocation is
// bounded and may fail: the raster is then empty, 0 by 0.
template <typename Cell>
class Raster {
 public:
  static constexpr int kMaxSide = 1 << 14;

  Raster() = default;
  Raster(int width, int height) : Raster(width, height, true) {}
  Raster(int width, int height, UnfilledCells) : Raster(width, height, false) {}
  Raster(Raster&& other) noexcept : cells_(std::move(other.cells_)), bounds_(std::exchange(other.bounds_, {})) {}
  Raster& operator=(Raster&& other) noexcept {
    cells_ = std::move(other.cells_);
    bounds_ = std::exchange(other.bounds_, {});
    return *this;
  }

  bool empty() const { return !cells_; }
  int width() const { return bounds_.right; }
  int height() const { return bounds_.bottom; }
  const IntRect& bounds() const { return bounds_; }

  Cell* Row(int y) { return cells_.get() + static_cast<ptrdiff_t>(y) * width(); }
  const Cell* Row(int y) const { return cells_.get() + static_cast<ptrdiff_t>(y) * width(); }
  Cell At(int x, int y) const { return Row(y)[x]; }

  std::span<Cell> pixels() { return {Row(0), Row(height())}; }
  std::span<const Cell> pixels() const { return {Row(0), Row(height())}; }

 private:
  Raster(int width, int height, bool zero_filled) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return;
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    cells_.reset(zero_filled ? new (std::nothrow) Cell[count]() : new (std::nothrow) Cell[count]);
    if (cells_) bounds_ = IntRect::FromSize(width, height);
  }

  std::unique_ptr<Cell[]> cells_;
  IntRect bounds_;
};

}  // namespace ovi::kit
