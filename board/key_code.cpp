/*
 * Answers key reads from the console's extended input, unless a character has been injected, which
 * goes first. Both kinds pass the console lock before the caller sees them. InstallKeyCode finds
 * the keyboard that reads and resets then go through, and publishes nothing without it.
 */
#include "board/key_code.h"

#include <utility>

#include "board/console_control.h"
#include "platform/board/key_code.h"
#include "platform/firmware.h"
#include "platform/protocols.h"

namespace ovi::board {
namespace {

efi::SimpleTextInputExProtocol* keyboard = nullptr;
char16_t injected = 0;

Status ReadKey(efi::KeyCodeProtocol*, KeyRecord* record) {
  // The exchange empties the slot, so an injected character is delivered once. Zero means none,
  // and a second injection before the read replaces the first.
  efi::KeyData data{.key = {.character = std::exchange(injected, 0)}};
  const Status status = data.key.character ? Status::Success : keyboard->ReadKeyStrokeEx(keyboard, &data);
  if (Failed(status)) return status;
  if (ConsoleLockSwallows(data.key.character)) return Status::NotReady;
  // Shift has done its work once it has chosen a printable character.
  if (data.key.character >= u' ') data.shift_state &= ~efi::kEitherShift;
  *record = {data.key.scan_code, data.key.character, data.shift_state, data.toggle_state};
  return status;
}

efi::KeyCodeProtocol protocol = {
    .Reset = [](efi::KeyCodeProtocol*, efi::Boolean extended) { return keyboard->Reset(keyboard, extended); },
    .ReadKey = ReadKey,
};

}  // namespace

void InjectKey(char16_t character) { injected = character; }

Status InstallKeyCode() {
  efi::Handle console = SystemTable().console_in_handle;
  keyboard = HandleProtocol<efi::SimpleTextInputExProtocol>(console);
  if (!keyboard) return Status::NotFound;
  protocol.wait_for_key = keyboard->wait_for_key;
  return InstallProtocol(console, protocol);
}

}  // namespace ovi::board
