// Reading and writing the strings of HII packages. A null package handle, or all ones, means the driver's own.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/status.h"
#include "platform/uefi/hii_config.h"
#include "platform/uefi/hii_font.h"

namespace ovi {

struct HiiProtocols {
  efi::HiiFontProtocol* font = nullptr;
  efi::HiiDatabaseProtocol* database = nullptr;
  efi::HiiStringProtocol* string = nullptr;
  efi::HiiConfigRoutingProtocol* config_routing = nullptr;
};

Status HiiLocateProtocols();
// The driver does not start without all four.
const HiiProtocols& Hii();

// Adds the package list of the driver's image to the HII database.
Status RegisterDriverStrings(efi::Handle image);
efi::HiiHandle DriverHiiHandle();

// The string in the package's best match for `language`, or else in English. No language means the current one.
std::optional<std::u16string> HiiGetStringForLanguage(efi::HiiHandle package, StringToken id,
                                                      std::string_view language = {});

// In the current language; empty when there is no such string.
std::u16string HiiText(efi::HiiHandle package, StringToken id);
// Several of one package, for which the language is chosen once.
std::vector<std::u16string> HiiTexts(efi::HiiHandle package, std::span<const StringToken> ids);
std::u16string OwnText(StringToken id);

// In the language that is stored, whichever is current.
std::optional<std::u16string> GetHiiStringResizing(efi::HiiHandle package, StringToken id);

// Sets a string in one language, or adds it when `id` is `kNewString`. Gives its id, or `kNoString`.
StringToken HiiSetOrAddString(efi::HiiHandle package, StringToken id, std::string_view language,
                              std::u16string_view text);

// The same in every platform language that the package has. Gives `id` when it could be set in none.
StringToken HiiAddStringAllLanguages(efi::HiiHandle package, StringToken id, std::u16string_view text);

// The same, but a language that holds the text under `id` already is left alone: a read costs far less than a write.
StringToken HiiRenewStringAllLanguages(efi::HiiHandle package, StringToken id, std::u16string_view text);

// Overwrites a string in every language of its package, with at most 1023 characters. The first failure ends it.
void HiiSetStringAllLanguages(efi::HiiHandle package, StringToken id, std::u16string_view text);

// Adds a string in every language. Gives its id, or `kNoString`.
StringToken HiiAddOrUpdateString(efi::HiiHandle package, std::u16string_view text);

// Adds a text that reads the same in every language, such as one copied from another package in the current language.
// It is written in English alone, which a reader falls back on where its own language holds nothing under the id: one
// write, where a package of many languages takes one for each. Gives its id, or `kNoString`.
StringToken HiiAddUniformString(efi::HiiHandle package, std::u16string_view text);

inline constexpr StringToken kNewString = 0;

}  // namespace ovi
