#pragma once

#include "gui/framework/item_control.h"

namespace ovi {

class FreeLayout;

// The value of Property::PlacementMode.
enum class RowPlacementMode : uint8_t {
  Flow = 0,             // the row leaves all navigation to its container
  CycleWithTab = 1,     // Left, Right and Tab go round the row's controls
  Cycle = 2,            // Left and Right do
  CycleFromCorner = 3,  // likewise, and the controls are placed from the bottom right corner
};

// The row of one setup question: its controls side by side, over a bar that lights up with the focus or the pointer.
// It reports RowFocus as the focus enters and leaves.
class ItemRowContainer final : public ItemControl {
 public:
  static constexpr ClassTag kClassTag{u"ItemRowContainer"};

  explicit ItemRowContainer(View& view);

  View& GetContentView() override { return layout_view_; }

  bool HandleCommand(BrowserAction) override { return false; }
  void OnCommand(ContainerEvent event) override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;
  // Takes the height of its controls as soon as they stand, while the list around it still holds its arrangement.
  void OnContentBuilt() override { OnHeightChanged(); }

 private:
  void ApplyProperty(const PropertyRecord& record) override;
  void OnPropertiesApplied() override;

  bool KeepsKey(ContainerEvent event) const;
  void OnFocusEntered();
  void OnFocusLeft();
  void ShowHighlight(kit::Color color);
  void HideHighlight();

  View& highlight_;
  View& layout_view_;
  FreeLayout& layout_;
  Ref<DeferredCall> layout_observer_;
  RowPlacementMode placement_mode_ = RowPlacementMode::Flow;
  bool focus_inside_ = false;
};

}  // namespace ovi
