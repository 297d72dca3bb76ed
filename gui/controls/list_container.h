#pragma once

#include "gui/controls/scrolling_list_body.h"
#include "gui/framework/item_control.h"

namespace ovi {

// What the scrolling containers share: their items lie in a content view that moves behind the inner view.
class ListContainer : public ItemControl {
 public:
  View& GetContentView() override { return content_; }

  void OnWidthChanged() override;
  void OnHeightChanged() override;

 protected:
  ListContainer(View& view, DragAxes axes);

  // Whether the view reaches past that edge of the inner view.
  bool SticksOut(const View& item, Orientation axis, Edge edge) const;
  // Scrolls smoothly until the item lies `margin` inside that edge.
  void ScrollTo(const View& item, Orientation axis, Edge edge, int margin);
  // The same, but only for an item of this list that sticks out, at either edge.
  void Reveal(const View& item, Orientation axis, int margin);
  // Home and End for a list that takes its ends from the page's focus order. False when the order is empty.
  bool FocusEndOfOrder(Orientation axis, Edge edge, int margin);
  // Ends any motion, so that positions can be relied on.
  void Settle();

  ScrollingListBody& body_;
  View& content_;
};

}  // namespace ovi
