// The one formatter. Conversions: %d and %u decimal, %x and %X hexadecimal, %c a character, %s UTF-16 text, %a ASCII
// text, %g a GUID, %r a status, %% the sign itself; with the flags '-', '+' and '0', a width (or '*') and a precision.
// Arguments carry their types, so a format that came from outside can print the wrong thing but never read astray.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/guid.h"
#include "platform/status.h"

namespace ovi {

// Borrows a text or GUID argument for the length of the call.
struct FormatArgument {
  enum class Kind : uint8_t { Signed, Unsigned, Utf16, Ascii, Guid };

  template <typename T>
  requires std::is_integral_v<T> FormatArgument(T value)
      : kind(std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned),
        number(static_cast<uint64_t>(value)),
        size(sizeof(T)) {}
  template <typename T>
  requires std::is_enum_v<T> FormatArgument(T value) : FormatArgument(static_cast<std::underlying_type_t<T>>(value)) {}
  FormatArgument(std::u16string_view text) : kind(Kind::Utf16), pointer(text.data()), size(text.size()) {}
  FormatArgument(std::string_view text) : kind(Kind::Ascii), pointer(text.data()), size(text.size()) {}
  FormatArgument(const Guid& guid) : kind(Kind::Guid), pointer(&guid) {}

  Kind kind;
  uint64_t number = 0;
  const void* pointer = nullptr;
  size_t size = 0;  // of a number in bytes, of a text in characters
};

using FormatArguments = std::initializer_list<FormatArgument>;

std::u16string FormatList(std::u16string_view format, FormatArguments arguments);
std::string FormatList(std::string_view format, FormatArguments arguments);

template <typename... Arguments>
std::u16string Format(std::u16string_view format, const Arguments&... arguments) {
  return FormatList(format, {FormatArgument(arguments)...});
}

template <typename... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
  return FormatList(format, {FormatArgument(arguments)...});
}

}  // namespace ovi
