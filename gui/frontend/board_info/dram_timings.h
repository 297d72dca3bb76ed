// The timings that the memory controller is running with, read from its registers. Each goes by the prompt of the
// question that sets it in the board's forms.
#pragma once

#include <string>

#include "platform/string_token.h"

namespace ovi {

enum class MemoryChannel { A, B };

bool HasDramTiming(StringToken prompt);
// Five characters wide. Empty for a channel without modules, and for a controller that is unknown or does not answer.
std::u16string FormatDramTiming(StringToken prompt, MemoryChannel channel);

}  // namespace ovi
