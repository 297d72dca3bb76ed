// The driver's own texts, read from one copy of its package list while setup runs. The database walks a language's
// strings from the first one for every text that it is asked for, and the driver's list holds thousands of them in
// nine languages; the copy is walked once for each language that is read. The writes of this system to the list are
// noted beside it, and the copy is forgotten when the run ends.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/string_token.h"
#include "platform/uefi/hii.h"

namespace ovi {

// The text of `id` in exactly that language of the list, as the database holds it; nothing where the copy cannot tell,
// and the database is to be asked. Outside setup, and in notifications, there is no copy.
std::optional<std::u16string> ReadOwnString(efi::HiiHandle own, StringToken id, std::string_view language);

// A text that this system has written into the list, in that language, with the database's consent.
void NoteOwnStringWritten(efi::HiiHandle own, StringToken id, std::string_view language, std::u16string_view text);

// The languages of the list as the database gives them, separated by semicolons; nothing where there is no copy. This
// system adds no language to the list, so the copy's stay right for the run.
std::optional<std::string> OwnLanguages(efi::HiiHandle own);

void ForgetOwnStrings();

}  // namespace ovi
