#pragma once

#include <cstdint>

#include "platform/board/key_code.h"
#include "platform/board/post_services.h"
#include "platform/status.h"
#include "textui/browser_action.h"

namespace ovi {

using KeyBinding = efi::PostKeySpec;

// Held by whoever is waiting for the user's answer, so that the background poll for hot keys does not eat it.
class KeyboardClaim {
 public:
  KeyboardClaim() { ++count_; }
  KeyboardClaim(const KeyboardClaim&) = delete;
  KeyboardClaim& operator=(const KeyboardClaim&) = delete;
  ~KeyboardClaim() { --count_; }

  static bool Held() { return count_ > 0; }

 private:
  static inline unsigned count_ = 0;
};

// The key-code protocol of the console's input; null when it has none.
efi::KeyCodeProtocol* ConsoleKeyCodes();

// The next key, without waiting. NotReady when there is none, or only a change of the modifiers.
Result<KeyRecord> ReadKeyRecord(efi::KeyCodeProtocol& keys);
// The same, dropping the keys behind it so that auto-repeat cannot pile up.
Result<KeyRecord> ReadKeyAndDropRest(efi::KeyCodeProtocol& keys);
// The same from the console, waiting up to 50 ms.
Result<KeyRecord> TextReadKey();

// For the prompts that take whole keys from ConIn. The wait also works inside a notification.
void ResetConsoleInput();
void WaitForConsoleKey();
// Waits for a key and takes it; all zeros when that fails.
efi::InputKey ReadConsoleKey();

// A binding with both sides of a modifier accepts either or both; otherwise the modifiers must be the same.
bool KeyMatchesBinding(uint32_t key_shift_state, uint32_t binding_shift_state);
bool KeyMatches(const KeyRecord& key, const KeyBinding& binding);

BrowserAction KeyToAction(const KeyRecord& key);

// A modifier or lock key, which nobody should be told was refused.
bool IsSilentKey(const KeyRecord& key);

constexpr bool IsPrintableAscii(char16_t character) { return character >= u' ' && character <= u'~'; }

}  // namespace ovi
