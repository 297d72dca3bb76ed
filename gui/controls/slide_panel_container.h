#pragma once

#include <optional>

#include "gui/framework/animation.h"
#include "gui/framework/item_control.h"

namespace ovi {

class ListAdaptor;

// A panel of items that slides in from the right when the pointer touches its top right corner, and out again when the
// pointer leaves it to the left. Its items can take the focus only while it is open.
class SlidePanelContainer final : public ItemControl {
 public:
  explicit SlidePanelContainer(View& view);

  View& GetContentView() override { return content_; }

  void OnPointerEnter(const PointerInfo& pointer) override;
  void OnPointerLeave(const PointerInfo& pointer) override;
  bool HandleCommand(BrowserAction action) override;
  void OnCommand(ContainerEvent event) override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  void OnPropertiesApplied() override;

  void Slide(bool open);
  void OnSlideStep(double progress);
  void OnSlideEnd();

  View& content_;
  ListAdaptor& adaptor_;
  Animation slide_;
  // Where the panel stood when it first opened.
  std::optional<int> home_x_;
  bool opened_ = false;
};

}  // namespace ovi
