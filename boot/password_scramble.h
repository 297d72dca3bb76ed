#pragma once

#include <span>

namespace ovi {

// Turns the whole field of a setup password, its padding included, into the stored form. The case of letters is lost.
void ScramblePasswordText(std::span<char16_t> field);

}  // namespace ovi
