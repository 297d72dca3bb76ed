#include "core/languages.h"

#include "base/bytes.h"
#include "base/text.h"
#include "core/hii_strings.h"
#include "platform/board/browser_variables.h"
#include "resources/strings/core.h"

namespace ovi {
namespace {

constexpr size_t kMaxCodeLength = 39;
constexpr char kSeparator = ';';

std::vector<LanguageEntry> languages;
std::string current_language;

// The operating system may have written these variables, with or without a terminator.
std::string ReadText(const VariableName& variable) { return AsciiInField(ReadVariable(variable).value_or({})); }

std::string CheckedCode(std::string_view code) {
  return std::string(code.empty() || code.size() > kMaxCodeLength ? kDefaultLanguage : code);
}

std::vector<std::string> PlatformCodes() {
  const std::string list = ReadText(efi::kPlatformLangCodes);
  std::vector<std::string> codes;
  for (const std::string_view code : Split(list, kSeparator)) {
    if (!code.empty()) codes.emplace_back(code);
  }
  if (codes.empty()) codes.push_back(StoredLanguage());
  return codes;
}

// "en" covers "en" and "en-US", but not "eng".
bool Covers(std::string_view range, std::string_view code) {
  if (code.size() < range.size() || (code.size() > range.size() && code[range.size()] != '-')) return false;
  for (size_t i = 0; i < range.size(); ++i) {
    if (ToLower(static_cast<uint8_t>(range[i])) != ToLower(static_cast<uint8_t>(code[i]))) return false;
  }
  return true;
}

// The first code of the list that the range covers, found without taking the list apart.
std::string_view FirstCovered(std::string_view supported, std::string_view range) {
  for (size_t end = supported.find(kSeparator);; end = supported.find(kSeparator)) {
    const std::string_view code = supported.substr(0, end);
    if (Covers(range, code)) return code;
    if (end == supported.npos) return {};
    supported.remove_prefix(end + 1);
  }
}

}  // namespace

void InitLanguageList() {
  const std::vector<std::string> codes = PlatformCodes();

  // Strings cannot be taken out of a package, so a language that was listed before keeps its name.
  const std::vector<LanguageEntry> earlier = std::exchange(languages, {});
  for (const std::string& code : codes) {
    LanguageEntry& entry = languages.emplace_back(LanguageEntry{.code = code});
    for (const LanguageEntry& known : earlier) {
      if (known.code == code) entry = known;
    }
  }
  for (LanguageEntry& entry : languages) {
    if (entry.name_id != kNewString) continue;
    entry.name = HiiGetStringForLanguage(DriverHiiHandle(), StringId::LanguageName, entry.code).value_or(u"");
    entry.name_id = HiiAddOrUpdateString(DriverHiiHandle(), entry.name);
  }
}

const std::vector<LanguageEntry>& Languages() {
  if (languages.empty()) InitLanguageList();
  return languages;
}

std::string StoredLanguage() { return CheckedCode(ReadText(efi::kPlatformLang)); }

const std::string& CurrentLanguage() {
  if (current_language.empty()) current_language = StoredLanguage();
  return current_language;
}

void SetCurrentLanguage(std::string_view code) { current_language = CheckedCode(code); }

std::string_view BestLanguage(std::string_view supported, std::string_view wanted) {
  // As RFC 4647 looks a language up: drop subtags from the right until something matches.
  while (!wanted.empty()) {
    if (const std::string_view code = FirstCovered(supported, wanted); !code.empty()) return code;
    const size_t hyphen = wanted.rfind('-');
    wanted = wanted.substr(0, hyphen == wanted.npos ? 0 : hyphen);
  }
  return {};
}

}  // namespace ovi
