/*
 * Recognizes an ANSI colour escape at the start of a text and applies it to a text attribute.
 * Parsing only collects the numbers; AppliedTo translates them into console colours, leaving alone
 * whatever the escape omits.
 */
#include "textui/color_escape.h"

#include <array>

#include "base/text.h"

namespace ovi {
namespace {

constexpr std::u16string_view kIntroducer = u"\x1B[";
constexpr size_t kLongestEscape = 11;
constexpr unsigned kFirstForegroundCode = 30;
constexpr unsigned kFirstBackgroundCode = 40;

// ANSI numbers its colours differently from the console, hence the table: 31 - 30 = 1 is Red. A
// code below `first_code` wraps to a huge index and, like one above the range, gives Black.
TextColor ColorOfCode(unsigned code, unsigned first_code) {
  using enum TextColor;
  constexpr std::array kAnsiOrder = {Black, Red, Green, Brown, Blue, Magenta, Cyan, LightGray};
  const unsigned index = code - first_code;
  return index < kAnsiOrder.size() ? kAnsiOrder[index] : Black;
}

// An empty field stays without a value, which is different from 0. Characters other than digits
// are skipped.
std::optional<unsigned> ParseField(std::u16string_view field) {
  std::optional<unsigned> value;
  for (const char16_t digit : field) {
    if (IsDigit(digit)) value = value.value_or(0) * 10 + (digit - u'0');
  }
  return value;
}

// Takes the field in front of the next ';' off `fields`. Without a ';' what remains is the last field, not this one.
std::optional<unsigned> TakeField(std::u16string_view& fields) {
  const size_t end = fields.find(u';');
  if (end == fields.npos) return std::nullopt;
  const auto value = ParseField(fields.substr(0, end));
  fields.remove_prefix(end + 1);
  return value;
}

}  // namespace

TextAttribute ColorEscape::AppliedTo(TextAttribute attribute) const {
  if (background)
    attribute = (attribute & kForegroundBits) | Background(ColorOfCode(*background, kFirstBackgroundCode));
  if (foreground)
    attribute = (attribute & kBackgroundBits) | Foreground(ColorOfCode(*foreground, kFirstForegroundCode));
  // Intensity goes last, because setting a foreground replaces the bright bit too.
  if (intensity) attribute = (attribute & ~kBrightBit) | (*intensity != 0 ? kBrightBit : 0);
  return attribute;
}

std::optional<ColorEscape> ParseAnsiColorEscape(std::u16string_view text) {
  if (!text.starts_with(kIntroducer)) return std::nullopt;
  // An 'm' further on belongs to the text, not to an escape.
  const size_t end = text.substr(0, kLongestEscape).find(u'm');
  if (end == text.npos) return std::nullopt;

  std::u16string_view fields = text.substr(kIntroducer.size(), end - kIntroducer.size());
  ColorEscape escape;
  escape.length = end + 1;
  // The fields must be taken in this order, as each call shortens `fields`. ESC[1;31;44m gives 1,
  // 31 and 44 with a length of 10; ESC[44m gives only a background.
  escape.intensity = TakeField(fields);
  escape.foreground = TakeField(fields);
  escape.background = ParseField(fields);
  return escape;
}

}  // namespace ovi
