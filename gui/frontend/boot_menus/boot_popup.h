#pragma once

#include "gui/frontend/boot_menus/device_list_page.h"

namespace ovi {

// The stored boot order, to be dragged into a new one. Closing the popup offers to store that.
class BootPopup final : public DeviceListPage {
 public:
  explicit BootPopup(SetupRun& run);

  void Open();
};

}  // namespace ovi
