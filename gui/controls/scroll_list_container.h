#pragma once

#include "gui/controls/list_container.h"

namespace ovi {

class ReorderListLayout;

// A row or column whose items the user reorders by dragging. Its value is an ItemOrder that gives the items their ids,
// first to last; every drop commits the ids in their new order.
class ScrollListContainer final : public ListContainer {
 public:
  explicit ScrollListContainer(View& view);

  // Back to the start of the list.
  void ResetScroll();

  void SetValue(ItemValue value) override;

  void OnLeftUp(const PointerInfo& pointer) override;
  bool HandleCommand(BrowserAction action) override;
  void OnCommand(ContainerEvent event) override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  void OnPropertiesApplied() override;

  Orientation GetAxis() const { return GetStyle().placement.orientation; }
  int ScaleAlongAxis(int length) const;
  void FitContent();
  void StepFocus(Edge towards, int margin);

  ReorderListLayout& layout_;
  Ref<DeferredCall> layout_observer_;
};

}  // namespace ovi
