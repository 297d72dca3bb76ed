// The switches with which another of the board's drivers fits the front end to the product.
#pragma once

#include "platform/variables.h"

namespace ovi::efi {

inline constexpr VariableName kBoardItemControlVariable{u"SIBoardItemControl",
                                                        MakeGuid("0024FD50-3BC1-436C-BDDD-2C92515C1285")};

struct BoardItemControl {
  uint8_t reserved0;
  uint8_t boot_menu_key;  // F8 opens the boot menu on the Ovi page.
  uint8_t reserved2[5];
  uint8_t show_setup_prompt;  // Without it, the line under the logo that names the setup keys is blanked.
  uint8_t reserved8;
  uint8_t layout_variant;
  uint8_t reserved10[11];
  uint8_t drive_master_password;  // 1 lets the drive security page show the state of the master password.
  uint8_t reserved22[2];
  uint8_t flash_method_popup;
  uint8_t reserved25[4];
};
static_assert(offsetof(BoardItemControl, show_setup_prompt) == 7 && offsetof(BoardItemControl, layout_variant) == 9);
static_assert(offsetof(BoardItemControl, flash_method_popup) == 24 && sizeof(BoardItemControl) == 29);

inline std::optional<BoardItemControl> ReadBoardItemControl() {
  return ReadVariableAs<BoardItemControl>(kBoardItemControlVariable);
}

}  // namespace ovi::efi
