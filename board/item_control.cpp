/*
 * Stores the board's default settings once; an existing variable stays untouched, whatever it
 * holds, and fields not named here are zero.
 */
#include "board/item_control.h"

#include "platform/board/board_item_control.h"

namespace ovi::board {

Status InstallItemControl() {
  if (ReadVariable(efi::kBoardItemControlVariable)) return Status::Success;
  efi::BoardItemControl items{};
  items.boot_menu_key = 1;
  items.show_setup_prompt = 1;
  items.flash_method_popup = 1;
  return WriteVariable(efi::kBoardItemControlVariable, efi::kVariableStoredBootOnly, BytesOf(items));
}

}  // namespace ovi::board
