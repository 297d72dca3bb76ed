#pragma once

#include "platform/board/key_code.h"

namespace ovi {

// The console's keys: from the board's key-code protocol, or failing that from Simple Text Input Ex.
class Keyboard {
 public:
  Keyboard();

  // False, leaving `key` as it is, when no key waits.
  bool Read(KeyRecord& key);

 private:
  efi::KeyCodeProtocol* const key_codes_;
  efi::SimpleTextInputExProtocol* const text_input_;
};

}  // namespace ovi
