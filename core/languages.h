// The platform's languages, and the one that setup speaks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/uefi/hii.h"

namespace ovi {

inline constexpr std::string_view kDefaultLanguage = "en-US";

struct LanguageEntry {
  std::string code;
  std::u16string name;      // In the language itself.
  StringToken name_id = 0;  // That name in the driver's own package.
};

// Builds the list from "PlatformLangCodes".
void InitLanguageList();

// Never empty: the list is built on first use.
const std::vector<LanguageEntry>& Languages();

// "PlatformLang" as it is stored now.
std::string StoredLanguage();

// The language that strings are read in: the stored one until it is set.
const std::string& CurrentLanguage();
void SetCurrentLanguage(std::string_view code);

// The code among `supported`, which are separated by semicolons, that best serves `wanted`; empty when none does.
std::string_view BestLanguage(std::string_view supported, std::string_view wanted);

}  // namespace ovi
