#pragma once

#include <span>

#include "gui/framework/geometry.h"
#include "gui/framework/layout.h"
#include "gui/kit/geometry.h"

namespace ovi {

class GuiApp;
struct ChildPlacement;

// Places the children one after another without overlap, flowing around those that keep their own position.
class FreeLayout final : public Layout {
 public:
  enum class Mode : uint8_t {
    Flow,    // left to right from the start point, wrapping below whatever is in the way
    Corner,  // last child first, right to left from the bottom right corner
  };

  // These take effect at the view's next Relayout. The first takes the start point and the gaps, and scales them.
  void SetPlacement(const ChildPlacement& placement, const GuiApp& app);
  void SetMode(Mode mode) { mode_ = mode; }

  // The height that the children needed at the last arrangement, with the start's y left free above and below.
  int GetExtent() const { return extent_; }

  void Arrange(View& view) override;

 private:
  Position FindFlowPlace(const View& view, const View& child, std::span<const kit::IntRect> taken) const;
  Position FindCornerPlace(const View& view, const View& child, std::span<const kit::IntRect> taken) const;
  int ComputeExtent(std::span<View* const> children) const;

  Position start_;
  Position gap_;
  Mode mode_ = Mode::Flow;
  int extent_ = 0;
};

}  // namespace ovi
