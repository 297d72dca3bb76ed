#include "base/text.h"

#include <algorithm>

namespace ovi {
namespace {

template <typename Char>
std::vector<std::basic_string_view<Char>> SplitAt(std::basic_string_view<Char> text, Char separator) {
  std::vector<std::basic_string_view<Char>> pieces;
  for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

}  // namespace

std::u16string ToUtf16(std::string_view ascii) {
  std::u16string text(ascii.size(), 0);
  std::transform(ascii.begin(), ascii.end(), text.begin(), [](char c) { return static_cast<uint8_t>(c); });
  return text;
}

std::string ToAscii(std::u16string_view text) {
  std::string ascii(text.size(), 0);
  std::transform(text.begin(), text.end(), ascii.begin(), [](char16_t c) { return static_cast<char>(c); });
  return ascii;
}

bool EqualsIgnoringCase(std::u16string_view first, std::u16string_view second) {
  return std::equal(first.begin(), first.end(), second.begin(), second.end(),
                    [](char16_t a, char16_t b) { return ToUpper(a) == ToUpper(b); });
}

uint64_t StrToNumber(std::u16string_view text, NumberBase base) {
  const bool negative = base == NumberBase::SignedDecimal && text.starts_with(u'-');
  const unsigned radix = base == NumberBase::Hexadecimal ? 16 : 10;
  uint64_t value = 0;
  for (const char16_t character : text.substr(negative ? 1 : 0)) {
    const std::optional<uint8_t> digit = HexDigitValue(character);
    if (!digit || *digit >= radix) break;
    value = value * radix + *digit;
  }
  return negative ? 0 - value : value;
}

std::optional<uint64_t> ParseDecimal(std::u16string_view text, uint64_t limit) {
  uint64_t value = 0;
  for (const char16_t character : text) {
    if (!IsDigit(character) || __builtin_mul_overflow(value, 10, &value) ||
        __builtin_add_overflow(value, character - u'0', &value)) {
      return std::nullopt;
    }
  }
  return text.empty() || value > limit ? std::nullopt : std::optional(value);
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

void CopyTerminated(std::span<char16_t> destination, std::u16string_view text) {
  if (!destination.empty()) destination[text.copy(destination.data(), destination.size() - 1)] = 0;
}

std::vector<std::u16string_view> Split(std::u16string_view text, char16_t separator) {
  return SplitAt(text, separator);
}

std::vector<std::string_view> Split(std::string_view text, char separator) { return SplitAt(text, separator); }

}  // namespace ovi
