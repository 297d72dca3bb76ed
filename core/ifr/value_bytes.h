// The stored form of a question's value: a fixed number of bytes, to which it is cut or filled with zeros.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/bytes.h"
#include "base/secret.h"

namespace ovi {

inline Bytes FitValue(ByteSpan value, size_t width) {
  Bytes fitted(width);
  CopyZeroExtended(fitted, value);
  return fitted;
}

inline Bytes NumberToValue(uint64_t number, size_t width) { return FitValue(BytesOf(number), width); }

// A text that fills its storage has no terminator.
inline Bytes TextToValue(std::u16string_view text, size_t width) { return FitValue(BytesOfElements(text), width); }

// The way back, for a text that may be a password.
inline SecretText TextOf(ByteSpan value) {
  SecretText text;
  ByteReader in(value);
  for (char16_t character = in.U16(); character != 0; character = in.U16()) text.Append(character);
  return text;
}

}  // namespace ovi
