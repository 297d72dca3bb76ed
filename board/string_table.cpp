#include "board/string_table.h"

#include "platform/uefi/hii.h"

namespace ovi::board {
namespace {

constexpr StringToken kLanguageName = 1;

}  // namespace

StringTable::StringTable(std::vector<Language> languages) : languages_(std::move(languages)) {
  std::vector<std::u16string>& names = strings_.emplace_back();
  for (const Language& language : languages_) names.push_back(language.name);
}

StringToken StringTable::Add(std::span<const std::u16string_view> texts) {
  std::vector<std::u16string>& translations = strings_.emplace_back();
  for (size_t language = 0; language < languages_.size(); ++language) {
    translations.emplace_back(language < texts.size() && !texts[language].empty() ? texts[language] : texts.front());
  }
  return static_cast<StringToken>(strings_.size());
}

std::u16string StringTable::Text(StringToken id) const {
  return id != 0 && id <= strings_.size() ? strings_[id - 1].front() : u"";
}

Bytes StringTable::Packages() const {
  ByteWriter out;
  for (size_t language = 0; language < languages_.size(); ++language) {
    const size_t start = out.size();
    efi::HiiStringPackageHeader header{};
    out.Write(header).TerminatedAscii(languages_[language].code);
    header.header_size = static_cast<uint32_t>(out.size() - start);
    header.blocks_offset = header.header_size;
    header.language_name = kLanguageName;
    for (const std::vector<std::u16string>& translations : strings_) {
      out.Write(efi::HiiStringBlock::Ucs2).TerminatedUtf16(translations[language]);
    }
    out.Write(efi::HiiStringBlock::End);
    header.header = efi::HiiPackageHeader::Make(efi::HiiPackageType::Strings, out.size() - start);
    out.Patch(start, header);
  }
  return out.Finish();
}

}  // namespace ovi::board
