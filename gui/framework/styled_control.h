#pragma once

#include <memory>

#include "gui/framework/control.h"

namespace ovi {

class DragTracker;

// What dragging a control with the left button does to its view.
enum class DragMode : uint8_t {
  None,    // the press goes to the parent
  Move,    // raises it and moves it
  Resize,  // from its bottom right corner
  Scroll,  // moves it, and flings it on release
};

// A control with a frame (shadow, outline and fill, as the view's draw flags ask) around an inner view.
class StyledControl : public Control {
 public:
  struct Frame {
    kit::Color fill = 0x80FFFFFF;
    kit::Color outline = 0xFF404040;
    kit::Color shadow = kit::kBlack;
    int corner_radius = 5;
    // From the view's edge.
    int inset = 10;

    friend bool operator==(const Frame&, const Frame&) = default;
  };

  explicit StyledControl(View& view);
  ~StyledControl() override;

  // A window root as large as the view less the margins. A control builds its parts in it.
  View& GetInnerView() const { return inner_view_; }
  int GetHorizontalMargin() const { return margin_.x; }
  int GetVerticalMargin() const { return margin_.y; }
  void SetHorizontalMargin(int margin);
  void SetVerticalMargin(int margin);

  const Frame& GetFrame() const { return frame_; }
  void SetFrame(const Frame& frame);
  void SetFrameColors(kit::Color outline, kit::Color fill);

  void SetDragMode(DragMode mode);
  bool IsDragging() const;

  void Paint(PaintTarget& target) override;
  void OnLeftDown(const PointerInfo& pointer) override;
  void OnLeftUp(const PointerInfo& pointer) override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  void SetMargins(Position margin);

  View& inner_view_;
  Position margin_;
  Frame frame_;
  DragMode drag_mode_ = DragMode::None;
  std::unique_ptr<DragTracker> drag_tracker_;
};

}  // namespace ovi
