// The events that travel through the view tree.
#pragma once

#include <cstdint>

namespace ovi {

class View;

struct PointerInfo {
  // Relative to the view that received the event first; they do not change as it climbs to the parents.
  int x = 0;
  int y = 0;
  // The view under the pointer, if any.
  View* hit = nullptr;
};

// What a control tells the containers above it.
enum class ContainerEvent : uint8_t {
  Relink,  // a child was raised for a while: put the children back in their order
  NavLeft,
  NavRight,
  NavUp,
  NavDown,
  NavTab,
  NavPageUp,
  NavPageDown,
  NavHome,
  NavEnd,
  RevealFocused,  // scroll the application's focused item view into sight
  CollapseAll,    // broadcast downwards, like the next
  ExpandAll,
  Focus,
  Blur,
  PointerEnter,
  PointerLeave,
  ListClosed,
};

// What a view tells its observers. These are bit sets, and an observer runs when its set and the event's share a bit.
// Raised and LaidOut have no bits of their own: whoever observes one of them also hears of repaints, and of x or y.
enum class ViewChange : uint8_t {
  X = 0x01,
  Y = 0x02,
  Place = X | Y,
  Width = 0x04,
  Height = 0x08,
  Size = Width | Height,
  Repaint = 0x10,
  Raised = Repaint | X,
  LaidOut = Repaint | Y,
};

constexpr ViewChange operator|(ViewChange a, ViewChange b) {
  return static_cast<ViewChange>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool Overlap(ViewChange a, ViewChange b) { return (static_cast<uint8_t>(a) & static_cast<uint8_t>(b)) != 0; }

}  // namespace ovi
