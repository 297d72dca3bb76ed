#pragma once

#include "gui/controls/icon_label_control.h"
#include "gui/controls/responsive_control.h"

namespace ovi {

class LabelControl;

// A title, perhaps with an icon, on a background that follows the look. A press commits without a value; the button
// also reports gaining and losing the focus and, when the page asks, the pointer entering and leaving.
class ButtonControl : public ResponsiveControl {
 public:
  static constexpr ClassTag kClassTag{u"ButtonControl"};

  explicit ButtonControl(View& view);

  const std::u16string& GetText() const;
  void SetText(std::u16string_view text);

  View& GetContentView() override { return title_view_; }
  // A value that gives no text leaves the title.
  void SetValue(ItemValue value) override;
  void Press() override;
  void UpdateVisualState() override;

  bool HandleCommand(BrowserAction action) override { return ActivateOnEnter(action); }
  void OnClick(const PointerInfo& pointer) override;
  void OnFocus() override;
  void OnBlur() override;
  void QueryContentState() override { UpdateVisualState(); }
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  void ApplyProperty(const PropertyRecord& record) override;
  void OnPropertiesApplied() override;
  void OnHoverChanged(bool entered, const PointerInfo& pointer) override;

  bool HasIcons() const;
  void LayOutTitle();
  void FitLabel(int room);
  void AlignLabel();
  void LayOutBesideIcon();
  void LayOutBelowIcon();
  void LayOutWithoutIcon();
  void SetInnerWidth(int width);
  void SetInnerHeight(int height);
  void ShowBackground(Look look, bool chain_only);

  View& title_view_;
  View& icon_view_;
  LabelControl& label_;
  IconPlacement icon_placement_ = IconPlacement::None;
  HorizontalAlignment horizontal_alignment_ = HorizontalAlignment::Left;
  VerticalAlignment vertical_alignment_ = VerticalAlignment::Middle;
  int label_x_ = 0;
  int label_y_ = 0;
  int button_width_ = 200;
  kit::Color title_background_ = 0;
  kit::Color focused_title_background_ = 0;
  // The label is only as wide as its text.
  bool label_fits_text_ = true;
  // The button is only as wide as its label.
  bool fits_width_ = false;
  // It grows when its title needs more lines.
  bool fits_height_ = false;
  bool presses_on_focus_ = false;
  bool commits_when_not_focusable_ = false;
  bool reports_hover_ = false;
};

}  // namespace ovi
