#include "gui/frontend/run/hot_keys.h"

#include "textui/key_input.h"

namespace ovi {

void HotKeyTable::Add(efi::ScanCode key, std::function<void()> handler, InModalPopup in_modal_popup) {
  entries_.push_back({key, std::move(handler), in_modal_popup});
}

void HotKeyTable::HotKeyTableDispatch(const KeyRecord& key, bool modal_popup_active) const {
  constexpr uint32_t kNoModifiers = 0;
  if (key.character != 0 || !KeyMatchesBinding(key.shift_state, kNoModifiers)) return;
  // A copy, because a handler may make a page that adds a key.
  for (const HotKeyEntry& entry : std::vector(entries_)) {
    const bool allowed = !modal_popup_active || entry.in_modal_popup == InModalPopup::Works;
    if (entry.key == key.scan_code && allowed) entry.handler();
  }
}

}  // namespace ovi
