#include "board/main_formset/board_texts.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "platform/protocols.h"

namespace ovi::board {
namespace {

constexpr char kEnglish[] = "en-US";

constexpr uint8_t kPackages[] =
#include "resources/board_strings/packages.inc"
    ;

// One language's package: its code, its name, and the wanted texts in the order of the ids.
struct PickedLanguage {
  StringTable::Language language;
  std::vector<std::u16string> texts;
};

// Passes over a text without copying it: most of the board's texts are not wanted, and a copy costs an allocation.
void SkipText(ByteReader& package) {
  const ByteSpan rest = ByteReader(package).Rest();
  size_t end = 0;
  for (char16_t unit = 1; end + sizeof(unit) <= rest.size(); end += sizeof(unit)) {
    std::memcpy(&unit, rest.data() + end, sizeof(unit));
    if (unit == 0) break;
  }
  package.Skip(end + sizeof(char16_t));
}

// The packages hold one block for each id from 1 on, an empty string for an unused one.
PickedLanguage PickFromPackage(ByteReader package, std::span<const StringToken> ids) {
  const auto header = package.Read<efi::HiiStringPackageHeader>();
  PickedLanguage picked{.language = {.code = package.TerminatedAscii()},
                        .texts = std::vector<std::u16string>(ids.size())};
  package.Seek(header.blocks_offset);
  const StringToken name_id = header.language_name;
  const StringToken last = std::max(ids.empty() ? name_id : *std::max_element(ids.begin(), ids.end()), name_id);
  for (StringToken id = 1; id <= last && package.U8() == static_cast<uint8_t>(efi::HiiStringBlock::Ucs2); ++id) {
    const bool is_name = id == name_id;
    const auto wanted = std::find(ids.begin(), ids.end(), id);
    if (!is_name && wanted == ids.end()) {
      SkipText(package);
      continue;
    }
    std::u16string text = package.TerminatedUtf16();
    if (is_name) picked.language.name = text;
    // An id may be wanted more than once.
    for (auto same = wanted; same != ids.end(); same = std::find(same + 1, ids.end(), id)) {
      picked.texts[same - ids.begin()] = text;
    }
  }
  return picked;
}

}  // namespace

ByteSpan BoardStringPackages() { return ByteSpan(kPackages).first(sizeof(kPackages) - 1); }

void SetUntranslatedText(efi::HiiHandle package, StringToken id, std::u16string_view text) {
  auto* strings = LocateProtocol<efi::HiiStringProtocol>();
  if (!strings) return;
  const std::u16string terminated(text);
  // The board's packages hold every id in English, so the write fails only without memory, and the old text stays.
  (void)strings->SetString(strings, package, id, kEnglish, terminated.c_str(), nullptr);
}

StringTable PickBoardTexts(std::span<StringToken> ids) {
  std::vector<PickedLanguage> languages;
  for (ByteReader packages(BoardStringPackages()); !packages.AtEnd();) {
    const uint32_t length = ByteReader(packages).Read<efi::HiiPackageHeader>().length();
    if (length < sizeof(efi::HiiStringPackageHeader) || length > packages.remaining()) break;
    languages.push_back(PickFromPackage(ByteReader(packages.Take(length)), ids));
  }
  std::vector<StringTable::Language> codes(languages.size());
  std::ranges::transform(languages, codes.begin(), &PickedLanguage::language);
  StringTable table(std::move(codes));
  for (size_t wanted = 0; wanted < ids.size(); ++wanted) {
    std::vector<std::u16string_view> texts(languages.size());
    std::ranges::transform(languages, texts.begin(),
                           [&](const PickedLanguage& language) { return std::u16string_view(language.texts[wanted]); });
    ids[wanted] = table.Add(texts);
  }
  return table;
}

}  // namespace ovi::board
