#pragma once

#include <string>
#include <string_view>

#include "base/secret.h"
#include "textui/key_input.h"

namespace ovi {

// A text being typed: characters go on at its end and Backspace takes them off.
class LineEditor {
 public:
  // A hidden text is a password: it is shown as stars and holds printable ASCII only.
  LineEditor(size_t max_length, std::u16string_view text, bool hidden)
      : text_(text.substr(0, max_length)), max_length_(max_length), hidden_(hidden) {}

  // True when the key changed the text. A key that cannot be taken is reported through the refused-key hook.
  bool HandleKey(const KeyRecord& key);

  const SecretText& text() const { return text_; }
  void SetText(std::u16string_view text) { text_ = SecretText(text.substr(0, max_length_)); }
  size_t max_length() const { return max_length_; }
  // What to put on the screen.
  std::u16string Shown() const;

 private:
  SecretText text_;
  size_t max_length_;
  bool hidden_;
};

}  // namespace ovi
