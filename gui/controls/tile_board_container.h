#pragma once

#include "gui/framework/item_control.h"

namespace ovi {

class TileFlowLayout;

// Tiles in wrapping rows. The user drags a tile sideways past its neighbours, and the focus order follows.
class TileBoardContainer final : public ItemControl {
 public:
  explicit TileBoardContainer(View& view);

  View& GetContentView() override { return content_; }

  void OnLeftUp(const PointerInfo& pointer) override;
  bool HandleCommand(BrowserAction action) override;
  void OnCommand(ContainerEvent event) override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  void OnPropertiesApplied() override;

  View& content_;
  TileFlowLayout& layout_;
};

}  // namespace ovi
