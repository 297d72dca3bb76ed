#pragma once

#include "gui/controls/text_item_control.h"

namespace ovi {

// One selectable line, as wide as its parent and as high as its text. Enter and a click commit it.
class ListEntryControl final : public TextItemControl {
 public:
  static constexpr ClassTag kClassTag{u"ListEntryControl"};

  explicit ListEntryControl(View& view);

  // Gives the line the focused look while its list box holds the focus for it.
  void SetHighlighted(bool highlighted);

  void Press() override { NotifyIfFocusable(ItemEvent::Commit); }
  void OnClick(const PointerInfo&) override { Press(); }
  bool HandleCommand(BrowserAction action) override;
  void OnWidthChanged() override;

 private:
  void OnPropertiesApplied() override;
};

}  // namespace ovi
