#pragma once

#include <optional>

#include "base/ref.h"
#include "gui/framework/active_list.h"
#include "gui/framework/geometry.h"

namespace ovi {

class FocusGroup;
class View;
struct PointerState;

// Follows the pointer wherever it goes while a button is held, whichever view is under it.
class PointerCapture {
 public:
  virtual void OnPointerMove(Position pointer) = 0;

 protected:
  ~PointerCapture() = default;
};

// Turns positions and buttons into the events of the views under them: hover and leave, press, drag, release, click.
class PointerDispatcher {
 public:
  PointerDispatcher(View& root, FocusGroup& focus_group);
  ~PointerDispatcher();

  void Dispatch(const PointerState& state);
  Position GetPosition() const { return position_; }

  void Capture(PointerCapture& capture) { captures_.Add(&capture); }
  void Release(PointerCapture& capture) { captures_.Remove(&capture); }
  bool IsCapturedBy(const PointerCapture& capture) const { return captures_.Contains(&capture); }

  // Without a leave event.
  void ForgetHover();
  // Ends a press with a release that is no click, and ends every capture.
  void CancelPress();
  // While suspended, the views get no pointer events.
  void SetSuspended(bool suspended) { suspended_ = suspended; }

 private:
  enum class Button : uint8_t { None, Left, Right, Third };

  View* HitTest(Position position) const;
  void OnMove();
  void OnLeftDown();
  void OnLeftUp(Position position);
  void OnThirdButton();

  View& root_;
  FocusGroup& focus_group_;
  ActiveList<PointerCapture> captures_;
  Weak<View> pressed_;
  Weak<View> hovered_;
  Position position_;
  // Where the left button went down, until the pointer moves: a drag is not a click.
  std::optional<Position> press_point_;
  Button held_ = Button::None;
  bool suspended_ = false;
};

}  // namespace ovi
