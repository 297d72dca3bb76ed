// The texts of the board's forms, which come from resources/board_strings/.
#pragma once

#include <span>
#include <string_view>

#include "board/string_table.h"
#include "platform/memory.h"
#include "platform/uefi/hii.h"

namespace ovi::board {

// One string package for each of the nine languages, back to back.
ByteSpan BoardStringPackages();

// For a text that needs no translation, such as a reading or a version. It is written in English alone: the other
// languages leave such ids empty, and a browser shows the English text of a string that a language leaves empty. Each
// write costs the database a copy of the whole package, so one language instead of nine spares it eight.
void SetUntranslatedText(efi::HiiHandle package, StringToken id, std::u16string_view text);

// The board's texts of these ids in every one of its languages, in a table of their own, for a form set that shows only
// a few of them: publishing all of them costs the database time with every change. Each id becomes the table's.
StringTable PickBoardTexts(std::span<StringToken> ids);

}  // namespace ovi::board
