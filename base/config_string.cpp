#include "base/config_string.h"

#include <array>

#include "base/bytes.h"
#include "base/format.h"
#include "base/text.h"

namespace ovi {
namespace {

constexpr unsigned kBitsPerDigit = 4;
constexpr size_t kDigitsPerByte = 2;
constexpr size_t kDigitsPerCharacter = kDigitsPerByte * sizeof(char16_t);

constexpr std::u16string_view kLowerDigits = u"0123456789abcdef";
constexpr std::u16string_view kUpperDigits = u"0123456789ABCDEF";

// The value of each character that is a hexadecimal digit, by its code; above `kHighestDigit` for any other.
constexpr uint8_t kHighestDigit = 0xF;
constexpr size_t kAsciiCodes = 128;  // Every digit lies among them.
constexpr std::array<uint8_t, kAsciiCodes> kDigitValues = [] {
  std::array<uint8_t, kAsciiCodes> values{};
  for (size_t code = 0; code < values.size(); ++code) {
    values[code] = HexDigitValue(static_cast<char16_t>(code)).value_or(UINT8_MAX);
  }
  return values;
}();

constexpr uint8_t DigitValue(char16_t character) {
  return character < kDigitValues.size() ? kDigitValues[character] : UINT8_MAX;
}

template <typename Unit>
void AppendDigits(std::u16string& text, Unit unit, std::u16string_view digits) {
  for (size_t place = sizeof(Unit) * kDigitsPerByte; place-- > 0;) {
    text += digits[(size_t{unit} >> (place * kBitsPerDigit)) % digits.size()];
  }
}

// The value's digits from its last byte to its first, written in place: a store's value may be kilobytes long.
void AppendValueDigits(std::u16string& config, ByteSpan value) {
  const size_t start = config.size();
  config.resize(start + value.size() * kDigitsPerByte);
  char16_t* digit = config.data() + start;
  for (size_t i = value.size(); i-- > 0;) {
    *digit++ = kUpperDigits[value[i] >> kBitsPerDigit];
    *digit++ = kUpperDigits[value[i] % kUpperDigits.size()];
  }
}

}  // namespace

std::u16string BuildConfigHdr(const Guid& guid, std::u16string_view name, ByteSpan device_path) {
  std::u16string header = u"GUID=";
  for (const uint8_t byte : BytesOf(guid)) AppendDigits(header, byte, kLowerDigits);
  header += u"&NAME=";
  for (const char16_t character : name) AppendDigits(header, character, kLowerDigits);
  header += u"&PATH=";
  for (const uint8_t byte : device_path) AppendDigits(header, byte, kLowerDigits);
  return header;
}

void AppendOffsetWidth(std::u16string& config, size_t offset, size_t width) {
  config += Format(u"&OFFSET=%x&WIDTH=%x", offset, width);
}

void AppendBlock(std::u16string& config, size_t offset, ByteSpan value) {
  AppendOffsetWidth(config, offset, value.size());
  config += u"&VALUE=";
  AppendValueDigits(config, value);
}

std::u16string EncodeConfigValue(ByteSpan value) {
  std::u16string digits;
  AppendValueDigits(digits, value);
  return digits;
}

std::u16string EncodeConfigText(std::u16string_view text) {
  std::u16string digits;
  for (const char16_t character : text) AppendDigits(digits, character, kUpperDigits);
  return digits;
}

std::optional<Bytes> DecodeConfigValue(std::u16string_view digits, size_t width) {
  Bytes value(width);
  // A byte at a time from the last digit, the low half of the first byte, with one check at the end: a store's value
  // may be kilobytes long.
  const char16_t* digit = digits.data() + digits.size();
  uint8_t seen = 0;
  for (size_t byte = 0; byte < digits.size() / kDigitsPerByte; ++byte) {
    digit -= kDigitsPerByte;
    const uint8_t high = DigitValue(digit[0]);
    const uint8_t low = DigitValue(digit[1]);
    seen |= high | low;
    if (byte < width) value[byte] = static_cast<uint8_t>(high << kBitsPerDigit | low);
  }
  if (digit != digits.data()) {
    const uint8_t low = DigitValue(digits.front());
    seen |= low;
    if (digits.size() / kDigitsPerByte < width) value[digits.size() / kDigitsPerByte] = low;
  }
  if (seen > kHighestDigit) return std::nullopt;
  return value;
}

std::optional<Bytes> DecodeConfigText(std::u16string_view digits, size_t width) {
  ByteWriter text;
  for (size_t first = 0; first < digits.size(); first += kDigitsPerCharacter) {
    const auto character = DecodeConfigValue(digits.substr(first, kDigitsPerCharacter), sizeof(char16_t));
    if (!character) return std::nullopt;
    text.Append(*character);
  }
  Bytes value = text.Finish();
  value.resize(width);
  return value;
}

std::optional<std::u16string_view> TakeConfigElement(std::u16string_view& config, std::u16string_view key) {
  const std::u16string start = Format(u"&%s=", key);
  const size_t position = config.find(start);
  if (position == config.npos) return std::nullopt;
  config.remove_prefix(position + start.size());
  const std::u16string_view value = config.substr(0, config.find(u'&'));
  config.remove_prefix(value.size());
  return value;
}

}  // namespace ovi
