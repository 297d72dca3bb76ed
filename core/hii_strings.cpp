#include "core/hii_strings.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "core/languages.h"
#include "core/own_strings.h"
#include "core/package_languages.h"
#include "core/pass_texts.h"
#include "platform/firmware.h"
#include "platform/protocols.h"

namespace ovi {
namespace {

HiiProtocols protocols;
efi::HiiHandle own_package = nullptr;

efi::HiiHandle Resolve(efi::HiiHandle package) {
  return !package || reinterpret_cast<uintptr_t>(package) == UINTPTR_MAX ? own_package : package;
}

// Calls `read` with a buffer on the stack, and again with one of the size that it asks for when that is too small, so
// that most texts cost only the allocation of their own length. The text ends at its first NUL.
template <typename Char, typename Read>
std::optional<std::basic_string<Char>> ReadGrowing(Read read) {
  constexpr size_t kUsualLength = 128;
  std::array<Char, kUsualLength> usual{};
  std::basic_string<Char> longer;
  Char* buffer = usual.data();
  size_t capacity = usual.size();
  size_t size = sizeof(usual);
  Status status = read(buffer, &size);
  if (status == Status::BufferTooSmall) {
    longer.resize(size / sizeof(Char) + 1);
    buffer = longer.data();
    capacity = longer.size();
    size = capacity * sizeof(Char);
    status = read(buffer, &size);
  }
  if (Failed(status)) return std::nullopt;
  return std::basic_string<Char>(buffer, std::find(buffer, buffer + capacity, Char{}));
}

std::optional<std::string> ReadLanguages(efi::HiiHandle package) {
  return ReadGrowing<char>([package](char* codes, size_t* size) {
    return protocols.string->GetLanguages(protocols.string, package, codes, size);
  });
}

// The codes of the package's languages, separated by semicolons.
std::string LanguagesOf(efi::HiiHandle package) {
  if (!protocols.string || !package) return {};
  if (package == own_package) {
    if (std::optional<std::string> codes = OwnLanguages(package)) return std::move(*codes);
  }
  return PackageLanguages(package, ReadLanguages).value_or(std::string());
}

// The code must end in a NUL, as the firmware takes it. The firmware walks the package from its start on every call,
// so most strings should take only one, and many in a row come from a copy.
std::optional<std::u16string> ReadString(efi::HiiHandle package, StringToken id, const std::string& code) {
  if (code.empty()) return std::nullopt;
  std::optional<std::u16string> copied =
      package == own_package ? ReadOwnString(package, id, code) : ReadPassText(package, id, code);
  if (copied) return copied;
  return ReadGrowing<char16_t>([&](char16_t* text, size_t* size) {
    return protocols.string->GetString(protocols.string, code.c_str(), package, id, text, size, nullptr);
  });
}

std::optional<std::u16string> ReadString(efi::HiiHandle package, StringToken id, std::string_view language) {
  return ReadString(package, id, std::string(language));
}

StringToken WriteString(efi::HiiHandle package, StringToken id, std::string_view language, std::u16string_view text) {
  const std::string code(language);
  const std::u16string terminated(text);
  efi::HiiStringProtocol* strings = protocols.string;
  const Status status =
      id == kNewString ? strings->NewString(strings, package, &id, code.c_str(), nullptr, terminated.c_str(), nullptr)
                       : strings->SetString(strings, package, id, code.c_str(), terminated.c_str(), nullptr);
  if (Failed(status)) return kNoString;
  if (package == own_package) {
    NoteOwnStringWritten(package, id, language, text);
  } else {
    NotePassTextWritten(package, id, language, text);
  }
  return id;
}

// The language that a reader of `wanted` gets from a package: so it is also the one that a writer must set.
std::string_view ChooseLanguage(std::string_view supported, std::string_view wanted) {
  std::string_view best = BestLanguage(supported, wanted);
  if (best.empty()) best = BestLanguage(supported, StoredLanguage());
  if (best.empty()) best = BestLanguage(supported, kDefaultLanguage);
  return best;
}

// Each language of the package that some platform language reads from, once.
std::vector<std::string_view> LanguagesInUse(std::string_view supported) {
  std::vector<std::string_view> codes;
  const auto add = [&](std::string_view wanted) {
    const std::string_view code = BestLanguage(supported, wanted);
    if (!code.empty() && std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
  };
  for (const LanguageEntry& language : Languages()) add(language.code);
  add(kDefaultLanguage);
  return codes;
}

enum class Rewrite : bool { Always, WhereDifferent };

StringToken WriteAllLanguages(efi::HiiHandle package, StringToken id, std::u16string_view text, Rewrite rewrite) {
  package = Resolve(package);
  const std::string supported = LanguagesOf(package);
  for (const std::string_view language : LanguagesInUse(supported)) {
    if (rewrite == Rewrite::WhereDifferent && id != kNewString && ReadString(package, id, language) == text) continue;
    const StringToken written = WriteString(package, id, language, text);
    if (written != kNoString) id = written;
  }
  return id;
}

}  // namespace

Status HiiLocateProtocols() {
  protocols = {.font = LocateProtocol<efi::HiiFontProtocol>(),
               .database = LocateProtocol<efi::HiiDatabaseProtocol>(),
               .string = LocateProtocol<efi::HiiStringProtocol>(),
               .config_routing = LocateProtocol<efi::HiiConfigRoutingProtocol>()};
  const bool complete = protocols.font && protocols.database && protocols.string && protocols.config_routing;
  return complete ? Status::Success : Status::NotFound;
}

const HiiProtocols& Hii() { return protocols; }

Status RegisterDriverStrings(efi::Handle image) {
  const auto* list = HandleProtocol<efi::HiiPackageListHeader>(image);
  if (!list || !protocols.database) return Status::NotFound;
  ForgetOwnStrings();
  return protocols.database->NewPackageList(protocols.database, list, nullptr, &own_package);
}

efi::HiiHandle DriverHiiHandle() { return own_package; }

// The languages that a package is read in: the chosen one, and English for the strings that it leaves empty.
class PackageReader {
 public:
  PackageReader(efi::HiiHandle package, std::string_view language)
      : package_(Resolve(package)),
        supported_(LanguagesOf(package_)),
        chosen_(ChooseLanguage(supported_, language.empty() ? CurrentLanguage() : language)),
        english_(BestLanguage(supported_, kDefaultLanguage)) {}
  PackageReader(const PackageReader&) = delete;
  PackageReader& operator=(const PackageReader&) = delete;

  std::optional<std::u16string> Read(StringToken id) const {
    if (id == kNewString || id == kNoString) return std::nullopt;
    std::optional<std::u16string> text = ReadString(package_, id, chosen_);
    // Adding a string in one language leaves an empty one under its id in all the others.
    if ((!text || text->empty()) && english_ != chosen_) {
      if (std::optional<std::u16string> fallback = ReadString(package_, id, english_)) return fallback;
    }
    return text;
  }

 private:
  const efi::HiiHandle package_;
  const std::string supported_;
  // Copied out of the list once, for the firmware reads a code up to its NUL.
  const std::string chosen_;
  const std::string english_;
};

std::optional<std::u16string> HiiGetStringForLanguage(efi::HiiHandle package, StringToken id,
                                                      std::string_view language) {
  if (id == kNewString || id == kNoString) return std::nullopt;
  return PackageReader(package, language).Read(id);
}

std::u16string HiiText(efi::HiiHandle package, StringToken id) {
  return HiiGetStringForLanguage(package, id).value_or(u"");
}

std::vector<std::u16string> HiiTexts(efi::HiiHandle package, std::span<const StringToken> ids) {
  std::vector<std::u16string> texts;
  if (ids.empty()) return texts;
  const PackageReader reader(package, {});
  texts.reserve(ids.size());
  for (const StringToken id : ids) texts.push_back(reader.Read(id).value_or(u""));
  return texts;
}

std::u16string OwnText(StringToken id) { return HiiText(own_package, id); }

std::optional<std::u16string> GetHiiStringResizing(efi::HiiHandle package, StringToken id) {
  return HiiGetStringForLanguage(package, id, StoredLanguage());
}

StringToken HiiSetOrAddString(efi::HiiHandle package, StringToken id, std::string_view language,
                              std::u16string_view text) {
  package = Resolve(package);
  const std::string supported = LanguagesOf(package);
  const std::string_view best = BestLanguage(supported, language);
  return best.empty() ? kNoString : WriteString(package, id, best, text);
}

StringToken HiiAddStringAllLanguages(efi::HiiHandle package, StringToken id, std::u16string_view text) {
  return WriteAllLanguages(package, id, text, Rewrite::Always);
}

StringToken HiiRenewStringAllLanguages(efi::HiiHandle package, StringToken id, std::u16string_view text) {
  return WriteAllLanguages(package, id, text, Rewrite::WhereDifferent);
}

void HiiSetStringAllLanguages(efi::HiiHandle package, StringToken id, std::u16string_view text) {
  constexpr size_t kLongestText = 1023;
  package = Resolve(package);
  const std::string supported = LanguagesOf(package);
  for (const std::string_view language : Split(supported, ';')) {
    if (WriteString(package, id, language, text.substr(0, kLongestText)) == kNoString) return;
  }
}

StringToken HiiAddOrUpdateString(efi::HiiHandle package, std::u16string_view text) {
  package = Resolve(package);
  const std::string supported = LanguagesOf(package);
  const std::vector<std::string_view> languages = LanguagesInUse(supported);
  if (languages.empty()) return kNoString;

  // A language whose package is shorter may refuse the id. It then names one of its own, which all the others must
  // take; each language gets that chance once.
  StringToken id = WriteString(package, kNewString, languages.front(), text);
  std::string_view added_in = languages.front();
  for (size_t attempt = 0; id != kNoString && attempt < languages.size(); ++attempt) {
    const auto refusing = std::find_if(languages.begin(), languages.end(), [&](std::string_view language) {
      return language != added_in && WriteString(package, id, language, text) == kNoString;
    });
    if (refusing == languages.end()) return id;
    const StringToken next = WriteString(package, kNewString, *refusing, text);
    if (next == kNoString) break;
    id = next;
    added_in = *refusing;
  }
  return id == kNoString ? id : HiiAddStringAllLanguages(package, id, text);
}

StringToken HiiAddUniformString(efi::HiiHandle package, std::u16string_view text) {
  package = Resolve(package);
  const std::string supported = LanguagesOf(package);
  const std::string_view english = BestLanguage(supported, kDefaultLanguage);
  return english.empty() ? HiiAddOrUpdateString(package, text) : WriteString(package, kNewString, english, text);
}

}  // namespace ovi
