#pragma once

#include "gui/frontend/boot_menus/device_list_page.h"

namespace ovi {

// Every entry of the boot menu, the disabled ones too, as a button that boots it.
class BbsPopup final : public DeviceListPage {
 public:
  explicit BbsPopup(SetupRun& run);

  void Open();
};

}  // namespace ovi
