#pragma once

#include "gui/controls/page_container.h"

namespace ovi {

// The root of a popup: a page container that the keyboard focus goes round in and never leaves.
class PopupContainer final : public CPageContainer {
 public:
  using CPageContainer::CPageContainer;

  void OnCommand(ContainerEvent event) override;
};

}  // namespace ovi
