// The texts of the board's forms, which come from resources/board_strings/.
#pragma once

#include <string_view>

#include "platform/memory.h"
#include "platform/uefi/hii.h"

namespace ovi::board {

// One string package for each of the nine languages, back to back.
ByteSpan BoardStringPackages();

// For a text that needs no translation. An id of 0 adds a string; the result is its id.
StringToken SetTextInAllLanguages(efi::HiiHandle package, StringToken id, std::u16string_view text);

}  // namespace ovi::board
