#pragma once

#include "gui/controls/responsive_control.h"
#include "platform/string_token.h"

namespace ovi {

class LabelControl;

// The value of Property::CheckKind.
enum class CheckKind : uint8_t { Box, OnOffSwitch, FanModeSwitch };

// A check box, or a switch with a text on each half. It commits the value that the user asks for, 0 or 1, and shows
// it once the item has given it back.
class CheckControl final : public ResponsiveControl {
 public:
  static constexpr ClassTag kClassTag{u"CheckControl"};

  explicit CheckControl(View& view);

  bool IsChecked() const { return checked_; }

  View& GetContentView() override { return box_; }
  void SetValue(ItemValue value) override;
  void Press() override;
  void UpdateVisualState() override;

  bool HandleCommand(BrowserAction action) override { return ActivateOnEnter(action); }
  void OnClick(const PointerInfo& pointer) override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  void ApplyProperty(const PropertyRecord& record) override;
  void OnPropertiesApplied() override;
  void OnHoverChanged(bool entered, const PointerInfo&) override { ReportHover(entered); }

  void NamePositions(StringToken on, StringToken off);
  void LayOut();
  ImageSlot FindImage(Look look) const;

  View& box_;
  LabelControl& on_label_;
  LabelControl& off_label_;
  ByLook<ImageSlot> checked_images_;
  ByLook<ImageSlot> unchecked_images_;
  CheckKind kind_ = CheckKind::OnOffSwitch;
  bool checked_ = false;
};

}  // namespace ovi
