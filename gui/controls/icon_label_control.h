#pragma once

#include "gui/framework/item_control.h"

namespace ovi {

class LabelControl;

// The value of Property::IconPlacement.
enum class IconPlacement : uint8_t { None, BeforeText, AfterText, AboveText };

// A row of the favourites list: a text, perhaps an icon, and under the pointer an action icon at its right end. That
// icon and the Delete key commit kItemAction; F4, the third button and a press commit kItemAlternativeAction.
class IconLabelControl final : public ItemControl {
 public:
  explicit IconLabelControl(View& view);

  View& GetContentView() override { return text_area_; }

  void SetValue(ItemValue value) override;
  void SetState(ControlState state) override { SetStateAndRedraw(state); }
  void Press() override;
  void UpdateVisualState() override;

  void OnClick(const PointerInfo& pointer) override;
  void OnThirdButton(const PointerInfo& pointer) override;
  void OnPointerEnter(const PointerInfo& pointer) override;
  void OnPointerLeave(const PointerInfo& pointer) override;
  bool HandleCommand(BrowserAction action) override;
  void OnFocus() override { OnFocusAndRedraw(); }
  void OnBlur() override;
  void QueryContentState() override { UpdateVisualState(); }
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  void ApplyProperty(const PropertyRecord& record) override;
  void OnPropertiesApplied() override;

  bool HasIconPlace() const;
  bool IsInActionZone(const PointerInfo& pointer) const;
  bool IsOnActionIcon(const PointerInfo& pointer) const;
  void FitAroundIcon();
  void ShowBackground(Look look, bool chain_only);
  void ShowActionIcon(bool shown);

  View& icon_;
  View& text_area_;
  View& action_icon_;
  LabelControl& label_;
  IconPlacement icon_placement_ = IconPlacement::None;
  int text_width_ = 200;
  kit::Color focused_label_background_ = 0;
  uint16_t action_icon_id_ = 0;
  uint16_t hovered_action_icon_id_ = 0;
  bool icon_hovered_ = false;
};

}  // namespace ovi
