/*
 * Converts item values to text and back according to the type code. Widen is the base of the
 * numeric half: it cuts stored bits to the type's size, extends them to 64 bits, and by failing
 * tells which types are numbers. Formatting branches first on what the value holds and then on the
 * type, while parsing has only the type to go by. Parsing does not cut a number to its type.
 */
#include "gui/controls/value_text.h"

#include <algorithm>
#include <limits>

#include "base/format.h"
#include "base/text.h"

namespace ovi {
namespace {

constexpr size_t kDateLength = std::u16string_view(u"MM/DD/YYYY").size();
constexpr size_t kTimeLength = std::u16string_view(u"HH:MM:SS").size();
constexpr size_t kShortTimeLength = std::u16string_view(u"HH:MM").size();

// The same bits 0xFF give 255 as Uint8, but 64 set bits, which is -1, as Int8.
std::optional<uint64_t> Widen(uint64_t bits, ValueTypeCode type) {
  switch (type) {
    case ValueTypeCode::Uint8:
      return static_cast<uint8_t>(bits);
    case ValueTypeCode::Uint16:
      return static_cast<uint16_t>(bits);
    case ValueTypeCode::Uint32:
      return static_cast<uint32_t>(bits);
    case ValueTypeCode::Int8:
      return static_cast<uint64_t>(static_cast<int8_t>(bits));
    case ValueTypeCode::Int16:
      return static_cast<uint64_t>(static_cast<int16_t>(bits));
    case ValueTypeCode::Int32:
      return static_cast<uint64_t>(static_cast<int32_t>(bits));
    case ValueTypeCode::Uint64:
    case ValueTypeCode::Int64:
      return bits;
    default:
      return std::nullopt;
  }
}

bool IsEditableText(ValueTypeCode type) {
  return type == ValueTypeCode::String || type == ValueTypeCode::OneOf || type == ValueTypeCode::Password;
}

std::optional<std::u16string> FormatNumericValue(uint64_t bits, ValueTypeCode type, DisplayBase base) {
  // Widen does not know Bool, so it is handled before. Only the low byte counts: 0x100 shows as 0.
  if (type == ValueTypeCode::Bool) return static_cast<uint8_t>(bits) != 0 ? u"1" : u"0";
  const std::optional<uint64_t> number = Widen(bits, type);
  if (!number) return std::nullopt;
  switch (base) {
    case DisplayBase::Hex:
      return Format(u"%X", *number);
    case DisplayBase::SignedDecimal:
    // The sign comes from the value's type, whichever of the two decimal bases is asked for.
    case DisplayBase::UnsignedDecimal:
      return IsSignedType(type) ? Format(u"%d", static_cast<int64_t>(*number)) : Format(u"%u", *number);
  }
  return u"";
}

// A clock that returns nonsense must not widen the text beyond the place that a page keeps for it.
std::optional<std::u16string> FormatTimeValue(const efi::Time& time, ValueTypeCode type) {
  switch (type) {
    case ValueTypeCode::Date:
      // A month of 200 would give 200/05/2024, which is cut to the ten characters 200/05/202.
      return Format(u"%02d/%02d/%04d", time.month, time.day, time.year).substr(0, kDateLength);
    case ValueTypeCode::Time:
      return Format(u"%02d:%02d:%02d", time.hour, time.minute, time.second).substr(0, kTimeLength);
    case ValueTypeCode::TimeShort:
      return Format(u"%02d:%02d", time.hour, time.minute).substr(0, kShortTimeLength);
    default:
      return std::nullopt;
  }
}

std::optional<ItemValue> ParseHexText(std::u16string_view text) {
  // One foreign character rejects the whole text, unlike in decimal. An empty text passes this
  // test.
  if (!std::all_of(text.begin(), text.end(), [](char16_t c) { return HexDigitValue(c).has_value(); })) {
    return std::nullopt;
  }
  return StrToNumber(text, NumberBase::Hexadecimal);
}

uint64_t ParseDecimalText(std::u16string_view text) {
  constexpr uint64_t kLargest = std::numeric_limits<uint64_t>::max();
  // In a text of nothing but blanks the search gives npos, and the minimum keeps the cut within
  // the text.
  text.remove_prefix(std::min(text.find_first_not_of(u" \t\n\v\f\r"), text.size()));
  const bool negative = text.starts_with(u'-');
  if (negative || text.starts_with(u'+')) text.remove_prefix(1);

  uint64_t number = 0;
  for (const char16_t character : text) {
    if (!IsDigit(character)) break;
    const uint64_t digit = character - u'0';
    // The test comes before the multiplication, which could wrap. After 1844674407370955161 a
    // digit 5 still fits and gives exactly the largest number, while a 6 does not. Once at the
    // largest number, further digits leave it there.
    number = number > (kLargest - digit) / 10 ? kLargest : number * 10 + digit;
  }
  // The negative number is kept in two's complement, so -5 becomes 2^64 - 5.
  return negative ? 0 - number : number;
}

}  // namespace

// The 0 is only a filler, as the type alone decides whether Widen gives a result.
bool IsNumericType(ValueTypeCode type) { return Widen(0, type).has_value(); }

// This rests on the signed types standing together in ValueTypeCode, from Int8 to Int64.
bool IsSignedType(ValueTypeCode type) { return type >= ValueTypeCode::Int8 && type <= ValueTypeCode::Int64; }

std::optional<uint64_t> LoadNumericValue(const ItemValue& value, ValueTypeCode type) {
  const auto* bits = std::get_if<uint64_t>(&value);
  return bits ? Widen(*bits, type) : std::nullopt;
}

std::optional<std::u16string> FormatItemValue(const ItemValue& value, ValueTypeCode type, DisplayBase base) {
  if (const auto* bits = std::get_if<uint64_t>(&value)) return FormatNumericValue(*bits, type, base);
  if (const auto* time = std::get_if<efi::Time>(&value)) return FormatTimeValue(*time, type);
  const auto* text = std::get_if<std::u16string>(&value);
  if (!text || !(IsEditableText(type) || type == ValueTypeCode::Text)) return std::nullopt;
  // A string question's storage is padded with zeros, but has none when it is full.
  return text->substr(0, text->find(u'\0'));
}

std::optional<ItemValue> ParseItemValue(std::u16string_view text, ValueTypeCode type, DisplayBase base) {
  if (IsEditableText(type)) return std::u16string(text);
  if (!IsNumericType(type)) return std::nullopt;
  if (base == DisplayBase::Hex) return ParseHexText(text);
  return ParseDecimalText(text);
}

size_t CountValueDigits(const ItemValue& value, DisplayBase base, ValueTypeCode type) {
  // Values that are not numbers leave here too, so the text below always exists. Int8 bits 0xFB
  // are -5 and need 2 characters.
  if (LoadNumericValue(value, type).value_or(0) == 0) return 0;
  return FormatItemValue(value, type, base)->size();
}

}  // namespace ovi
