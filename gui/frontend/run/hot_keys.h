#pragma once

#include <functional>
#include <vector>

#include "platform/board/key_code.h"

namespace ovi {

// The function keys that no item and no page has used. A page adds its own in its constructor; whether the key applies
// to the page that is shown is for the handler to say.
class HotKeyTable {
 public:
  enum class InModalPopup : bool { Ignored, Works };

  void Add(efi::ScanCode key, std::function<void()> handler, InModalPopup in_modal_popup = InModalPopup::Ignored);

  // A key counts only without Shift, Ctrl, Alt and the like.
  void HotKeyTableDispatch(const KeyRecord& key, bool modal_popup_active) const;

 private:
  struct HotKeyEntry {
    efi::ScanCode key;
    std::function<void()> handler;
    InModalPopup in_modal_popup;
  };

  std::vector<HotKeyEntry> entries_;
};

}  // namespace ovi
