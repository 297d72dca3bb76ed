#include "gui/framework/color_escape.h"

#include <array>
#include <optional>

namespace ovi {
namespace {

constexpr std::array<std::u16string_view, 2> kOpeners = {u"\x1B[", u"\\x1b["};
constexpr size_t kMaxParameterLength = 8;

constexpr unsigned kFirstColorCode = 30;
constexpr std::array<kit::Color, 16> kTextEscapeColors = {
    0xFF000000, 0xFFFF0037, 0xFF178918, 0xFFFFF100, 0xFF5BEBE5, 0xFFF421CC, 0xFF08E0E0, 0xFF9E9E9E,
    0xFF101010, 0xFF1010FF, 0xFF10FF10, 0xFF10FFFF, 0xFFFF1010, 0xFFFF10F0, 0xFFFFFF10, 0xFFFFFFFF,
};

size_t OpenerLength(std::u16string_view text) {
  for (const std::u16string_view opener : kOpeners) {
    if (text.starts_with(opener)) return opener.size();
  }
  return 0;
}

std::optional<kit::Color> ColorOf(std::u16string_view parameters) {
  if (parameters.size() > kMaxParameterLength) return std::nullopt;
  unsigned code = 0;
  bool in_code = false;
  for (const char16_t unit : parameters) {
    if (unit == u';' && in_code) {
      const unsigned index = code - kFirstColorCode;
      return kTextEscapeColors[index < kTextEscapeColors.size() ? index : 0];
    }
    if (unit == u';') in_code = true;
    if (in_code && unit >= u'0' && unit <= u'9') code = code * 10 + (unit - u'0');
  }
  return std::nullopt;
}

}  // namespace

ColoredText ParseColorEscapes(std::u16string_view text) {
  ColoredText result;
  result.visible.reserve(text.size());
  while (!text.empty()) {
    const size_t opener = OpenerLength(text);
    if (opener == 0) {
      result.visible.push_back(text.front());
      text.remove_prefix(1);
      continue;
    }
    const size_t end = text.find(u'm');
    if (end == text.npos) break;
    if (const auto color = ColorOf(text.substr(opener, end - opener))) {
      result.changes.push_back({result.visible.size(), *color});
    }
    text.remove_prefix(end + 1);
  }
  return result;
}

}  // namespace ovi
