#include "core/version_strings.h"

#include <optional>

#include "base/format.h"
#include "base/text.h"
#include "core/hii_strings.h"
#include "core/languages.h"
#include "platform/board/platform_version.h"
#include "platform/protocols.h"
#include "platform/settings.h"
#include "resources/strings/core.h"

namespace ovi {
namespace {

// Each decimal digit takes four bits, and the strings print the numbers with %x.
struct Version {
  uint64_t major = 1;
  uint64_t minor = 0x10;
  uint64_t build = 0x1000;
  uint64_t year = 0;
};

uint64_t Digits(std::u16string_view text, size_t first, size_t count) {
  return StrToNumber(text.substr(first, count), NumberBase::Hexadecimal);
}

uint64_t BuildYear() { return Digits(settings::kBuildDate, settings::kBuildDate.rfind(u'/') + 1, 4); }

std::optional<Version> PostGetPlatformVersion() {
  constexpr std::string_view kLayout = "M.mm.bbbb.yyyy";
  auto* platform = LocateProtocol<efi::PlatformVersionProtocol>();
  const char* item = nullptr;
  if (!platform || Failed(platform->GetItem(platform->kVersionItem, &item)) || !item) return std::nullopt;
  const std::u16string text = ToUtf16(item);
  if (text.size() < kLayout.size()) return std::nullopt;
  const auto field = [&](char mark) {
    return Digits(text, kLayout.find(mark), kLayout.rfind(mark) - kLayout.find(mark) + 1);
  };
  return Version{.major = field('M'), .minor = field('m'), .build = field('b'), .year = field('y')};
}

// A string that has been filled in has no placeholders left, so doing it again changes nothing.
void FillIn(StringToken id, FormatArguments arguments) {
  for (const LanguageEntry& language : Languages()) {
    const std::optional<std::u16string> format = HiiGetStringForLanguage(DriverHiiHandle(), id, language.code);
    if (!format) return;
    const std::u16string text = FormatList(*format, arguments);
    if (text != *format) HiiSetOrAddString(DriverHiiHandle(), id, language.code, text);
  }
}

}  // namespace

void UpdateVersionStrings() {
  PostUpdateVersionStrings();
  FillIn(StringId::MainTitle, {BuildYear()});
}

void PostUpdateVersionStrings() {
  const Version version = PostGetPlatformVersion().value_or(Version{.year = BuildYear()});
  FillIn(StringId::VersionLine, {version.major, version.minor, version.build, version.year});
}

}  // namespace ovi
