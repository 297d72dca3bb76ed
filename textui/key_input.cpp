#include "textui/key_input.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "platform/event.h"
#include "platform/firmware.h"
#include "platform/protocols.h"

namespace ovi {
namespace {

using efi::ScanCode;

constexpr Duration kKeyWait = Milliseconds(50);

struct KeyActionEntry {
  KeyBinding key;
  BrowserAction action;
};

constexpr KeyActionEntry kKeyActions[] = {
    {{.character = efi::kCharEnter}, BrowserAction::Enter},
    {{.character = efi::kCharTab}, BrowserAction::Tab},
    {{.character = efi::kCharTab, .shift_state = efi::kShiftStateValid | efi::kEitherShift}, BrowserAction::ShiftTab},
    {{.character = efi::kCharBackspace}, BrowserAction::Backspace},
    {{.character = u'-'}, BrowserAction::Minus},
    {{.character = u' '}, BrowserAction::Space},
    {{.character = u'+'}, BrowserAction::Plus},
    {{ScanCode::Left}, BrowserAction::Left},
    {{ScanCode::Right}, BrowserAction::Right},
    {{ScanCode::Up}, BrowserAction::Up},
    {{ScanCode::Down}, BrowserAction::Down},
    {{ScanCode::Escape}, BrowserAction::Escape},
    {{ScanCode::PageUp}, BrowserAction::PageUp},
    {{ScanCode::PageDown}, BrowserAction::PageDown},
    {{.character = u'k'}, BrowserAction::HelpUp},
    {{.character = u'm'}, BrowserAction::HelpDown},
    {{ScanCode::Home}, BrowserAction::Home},
    {{ScanCode::End}, BrowserAction::End},
};

bool IsEmpty(const KeyRecord& key) { return key.scan_code == ScanCode::None && key.character == 0; }

}  // namespace

efi::KeyCodeProtocol* ConsoleKeyCodes() {
  return HandleProtocol<efi::KeyCodeProtocol>(SystemTable().console_in_handle);
}

Result<KeyRecord> ReadKeyRecord(efi::KeyCodeProtocol& keys) {
  KeyRecord key;
  if (const Status status = keys.ReadKey(&keys, &key); Failed(status)) return status;
  if ((key.toggle_state & efi::kKeyStateExposed) != 0 && IsEmpty(key)) return Status::NotReady;
  return key;
}

Result<KeyRecord> ReadKeyAndDropRest(efi::KeyCodeProtocol& keys) {
  Result<KeyRecord> key = ReadKeyRecord(keys);
  while (key && ReadKeyRecord(keys)) {
  }
  return key;
}

Result<KeyRecord> TextReadKey() {
  efi::KeyCodeProtocol* keys = ConsoleKeyCodes();
  if (!keys) return Status::Unsupported;

  Event timeout;
  if (const Status status = timeout.StartTimer(kKeyWait); Failed(status)) return status;
  // Inside a notification the firmware refuses the wait, and the read below is simply a poll.
  const Result<size_t> signalled = WaitForAny({keys->wait_for_key, timeout.handle()});
  if (signalled && *signalled != 0) return Status::NotReady;
  return ReadKeyAndDropRest(*keys);
}

void ResetConsoleInput() {
  // Only drops keys typed ahead; a keyboard that cannot be reset keeps them.
  if (efi::SimpleTextInputProtocol* input = SystemTable().con_in) (void)input->Reset(input, false);
}

void WaitForConsoleKey() {
  efi::SimpleTextInputProtocol* input = SystemTable().con_in;
  if (!input || WaitForAny({input->wait_for_key})) return;
  while (BootServices().CheckEvent(input->wait_for_key) == Status::NotReady) Stall(Milliseconds(1));
}

efi::InputKey ReadConsoleKey() {
  efi::InputKey key{};
  WaitForConsoleKey();
  efi::SimpleTextInputProtocol* input = SystemTable().con_in;
  return input && Succeeded(input->ReadKeyStroke(input, &key)) ? key : efi::InputKey{};
}

bool KeyMatchesBinding(uint32_t key_shift_state, uint32_t binding_shift_state) {
  uint32_t held = key_shift_state & ~efi::kShiftStateValid;
  for (const uint32_t either : {efi::kEitherShift, efi::kEitherControl, efi::kEitherAlt, efi::kEitherLogo}) {
    if ((binding_shift_state & either) == either && (held & either) != 0) held |= either;
  }
  return held == (binding_shift_state & ~efi::kShiftStateValid);
}

bool KeyMatches(const KeyRecord& key, const KeyBinding& binding) {
  return key.scan_code == binding.scan_code && key.character == binding.character &&
         KeyMatchesBinding(key.shift_state, binding.shift_state);
}

BrowserAction KeyToAction(const KeyRecord& key) {
  for (const KeyActionEntry& entry : kKeyActions) {
    if (KeyMatches(key, entry.key)) return entry.action;
  }
  if (IsLetter(key.character)) return BrowserAction::Letter;
  return IsDigit(key.character) ? BrowserAction::Digit : BrowserAction::None;
}

bool IsSilentKey(const KeyRecord& key) {
  constexpr std::array<uint32_t, 3> kLockKeys = {31, 85, 103};  // the keyboard driver's physical key codes
  return IsEmpty(key) || std::find(kLockKeys.begin(), kLockKeys.end(), key.physical_key) != kLockKeys.end();
}

}  // namespace ovi
