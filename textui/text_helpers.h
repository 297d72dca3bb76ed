#pragma once

#include <span>

namespace ovi {

// Upper-cases the letters a to z in place.
void StrToUpperN(std::span<char16_t> text);

}  // namespace ovi
