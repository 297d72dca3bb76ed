/*
 * Puts a text into a buffer of the given size and has a hook encode it in place; an empty text
 * never reaches the hook.
 */
#include "core/password_text.h"

#include "base/bytes.h"
#include "core/hooks.h"

namespace ovi {

SecretBytes DupStringWithHook(std::u16string_view text, size_t size) {
  SecretBytes stored(size);
  if (text.empty()) return stored;
  CopyZeroExtended(stored, BytesOfElements(text));
  CallHook<HookId::EncodePassword>(std::span(reinterpret_cast<char16_t*>(stored.data()), size / sizeof(char16_t)));
  return stored;
}

}  // namespace ovi
