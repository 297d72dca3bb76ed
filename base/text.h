#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ovi {

// Each byte becomes one character, and each character its low byte.
std::u16string ToUtf16(std::string_view ascii);
std::string ToAscii(std::u16string_view text);

// A caller's terminated text; null counts as empty.
inline std::u16string_view ViewOf(const char16_t* text) { return text ? text : u""; }

constexpr bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
constexpr bool IsLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// These three know only the letters a to z.
constexpr char16_t ToUpper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; }
constexpr char16_t ToLower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }
bool EqualsIgnoringCase(std::u16string_view first, std::u16string_view second);

constexpr std::optional<uint8_t> HexDigitValue(char16_t c) {
  if (IsDigit(c)) return static_cast<uint8_t>(c - u'0');
  if (ToUpper(c) >= u'A' && ToUpper(c) <= u'F') return static_cast<uint8_t>(ToUpper(c) - u'A' + 10);
  return std::nullopt;
}

enum class NumberBase { Decimal, Hexadecimal, SignedDecimal };

// The number that the text starts with; 0 when it starts with none. Wraps at 64 bits.
uint64_t StrToNumber(std::u16string_view text, NumberBase base);

constexpr std::u16string_view WithoutTrailingSpaces(std::u16string_view text) {
  while (text.ends_with(u' ')) text.remove_suffix(1);
  return text;
}

// Nothing unless the whole text is digits, and their number is at most `limit`.
std::optional<uint64_t> ParseDecimal(std::u16string_view text, uint64_t limit);

// Without the spaces, tabs and line ends at either end.
std::string_view Trimmed(std::string_view text);

// Copies as much as fits together with a terminator.
void CopyTerminated(std::span<char16_t> destination, std::u16string_view text);

// The pieces between the separators, empty ones included.
std::vector<std::u16string_view> Split(std::u16string_view text, char16_t separator);
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace ovi
