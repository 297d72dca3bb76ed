#pragma once

#include "gui/frontend/items/page.h"

namespace ovi {

// The Ovi page's boot menu (F8): the enabled entries in boot order, of which it boots the one chosen.
class BootMenuPopup final : public PopupPage {
 public:
  explicit BootMenuPopup(SetupRun& run);

  void Open();

 private:
  void HotKeyBootMenu();
};

}  // namespace ovi
