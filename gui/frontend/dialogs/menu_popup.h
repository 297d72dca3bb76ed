#pragma once

#include "gui/frontend/items/page.h"
#include "gui/frontend/run/page_roles.h"

namespace ovi {

// The graphical form of the POST services' menu, with which drivers have the user pick a file system or a boot device.
// Enter or a click on an entry chooses it; both buttons leave without a choice.
class MenuPopup final : public PopupPage, public MenuPopupRole {
 public:
  explicit MenuPopup(SetupRun& run);

  // A null package is the driver's own, and kNoString leaves the title or the message out. Items with the text
  // kMenuItemNotOffered are marked as hidden in the caller's array.
  Result<uint16_t> ShowMenuPopup(efi::HiiHandle package, StringToken title, StringToken message,
                                 std::span<efi::MenuItem> items) override;

 private:
  bool CoversInputPanel() const override { return true; }
  std::optional<size_t> FileSystemPopupRun(ItemText title, ItemText message, std::vector<ItemText> entries);

  std::optional<size_t> chosen_;
};

}  // namespace ovi
