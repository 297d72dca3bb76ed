#pragma once

#include <string_view>

#include "platform/memory.h"

namespace ovi {

// Its name in the file layer.
inline constexpr std::string_view kBuiltInFontName = "DroidSans.ttf";

// The TrueType font that the driver carries in its own data.
ByteSpan BuiltInFont();

}  // namespace ovi
