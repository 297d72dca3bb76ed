#include "gui/framework/keyboard.h"

#include "platform/firmware.h"
#include "platform/protocols.h"
#include "textui/key_input.h"

namespace ovi {

Keyboard::Keyboard()
    : key_codes_(ConsoleKeyCodes()),
      text_input_(HandleProtocol<efi::SimpleTextInputExProtocol>(SystemTable().console_in_handle)) {}

bool Keyboard::Read(KeyRecord& key) {
  if (key_codes_) {
    const Result<KeyRecord> read = ReadKeyAndDropRest(*key_codes_);
    if (read) key = *read;
    return static_cast<bool>(read);
  }
  efi::KeyData data{};
  if (!text_input_ || Failed(text_input_->ReadKeyStrokeEx(text_input_, &data))) return false;
  key.scan_code = data.key.scan_code;
  key.character = data.key.character;
  key.shift_state = data.shift_state;
  key.toggle_state = data.toggle_state;
  return true;
}

}  // namespace ovi
