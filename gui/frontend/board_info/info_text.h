// How the board's texts are put together.
#pragma once

#include <string>
#include <string_view>

namespace ovi::info_text {

// Escapes that colour the rest of a text.
inline constexpr std::u16string_view kGrey = u"\x1B[;37;m";
inline constexpr std::u16string_view kWhite = u"\x1B[;45;m";
inline constexpr std::u16string_view kRed = u"\x1B[;42;m";

inline constexpr std::u16string_view kNotAvailable = u"N/A";

inline std::u16string Labeled(std::u16string_view label, std::u16string_view value) {
  return std::u16string(kGrey).append(label).append(u": ").append(kWhite).append(value);
}

}  // namespace ovi::info_text
