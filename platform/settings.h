// What a board maker sets for each product and release.
#pragma once

#include <cstdint>
#include <string_view>

namespace ovi::settings {

inline constexpr std::u16string_view kBoardModel = u"K200Z-FALCON";
inline constexpr std::u16string_view kVersionMajor = u"46";
inline constexpr std::u16string_view kVersionMinor = u"02";
inline constexpr std::u16string_view kBuildDate = u"03/07/2019";  // month, day, year

inline constexpr uint64_t kPciConfigurationBase = 0xF8000000;

}  // namespace ovi::settings
