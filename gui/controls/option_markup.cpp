#include "gui/controls/option_markup.h"

#include <algorithm>

#include "base/text.h"

namespace ovi {
namespace {

struct HexField {
  size_t position;
  size_t digits;
};

constexpr HexField kLengthField{4, 2};

constexpr HexField kTextColorField{7, 8};
constexpr HexField kBackgroundField{16, 8};
constexpr size_t kColoredTextPosition = 25;

constexpr size_t kOptionsWithState = 3;
constexpr size_t kFormPosition = 2;
constexpr size_t kStateColorPosition = 7;
constexpr size_t kStateTextPosition = 13;
constexpr size_t kMaxStateTextLength = 128;
constexpr kit::Color kStateRed = 0xFFFF0037;

// Anything but 0 to 9 and A to F counts as 0, the lower-case letters included.
uint32_t Read(std::u16string_view markup, HexField field) {
  uint32_t number = 0;
  for (const char16_t digit : markup.substr(field.position, field.digits)) {
    number = number << 4 | (digit == ToUpper(digit) ? HexDigitValue(digit).value_or(0) : 0);
  }
  return number;
}

}  // namespace

std::optional<ColoredOption> ParseColoredOption(std::u16string_view option) {
  if (!option.starts_with(u"[:C") || option.size() < kColoredTextPosition) return std::nullopt;
  return ColoredOption{.text = option.substr(kColoredTextPosition, Read(option, kLengthField)),
                       .text_color = Read(option, kTextColorField),
                       .background_color = Read(option, kBackgroundField)};
}

std::optional<OptionStateMarkup> FindStateMarkup(const OptionList& options) {
  if (options.texts.size() != kOptionsWithState) return std::nullopt;
  const std::u16string_view markup = options.texts.back();
  if (!markup.starts_with(u"[:") || markup.size() < kStateTextPosition || markup[kStateTextPosition - 1] != u']') {
    return std::nullopt;
  }
  const size_t length = std::min<size_t>(Read(markup, kLengthField), kMaxStateTextLength);
  return OptionStateMarkup{.read_only = markup[kFormPosition] != u'N',
                           .text = markup.substr(kStateTextPosition, length),
                           .text_color = markup[kStateColorPosition] == u'R' ? kStateRed : kit::kWhite};
}

}  // namespace ovi
