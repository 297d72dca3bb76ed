/*
 * Answers text lookups from a copied package list by indexing its string blocks only as far as
 * needed. PackageCopy finds or creates the index of a language, whose Read advances the walk past
 * the wanted id and then decodes the text at the recorded position. Texts written since the copy
 * are kept beside the index and take precedence.
 */
#include "core/package_copy.h"

#include <algorithm>

#include "platform/uefi/hii.h"

namespace ovi {
namespace {

// No text can start at position 0, where the list's own header lies, so 0 is free to mark an id
// without a text.
constexpr uint32_t kNotHeld = 0;

// The blocks of the language's one package; nothing when there is none, or more than one to choose from.
std::optional<size_t> BlocksOfLanguage(ByteSpan list, std::string_view code) {
  std::optional<size_t> found;
  ByteReader packages(list);
  packages.Skip(sizeof(efi::HiiPackageListHeader));
  while (!packages.AtEnd()) {
    const size_t start = packages.position();
    // Reads through a temporary copy of the reader, so `packages` stays at the header and the Take
    // below covers the whole package.
    const auto header = ByteReader(packages).Read<efi::HiiPackageHeader>();
    // A length below the header's size, such as 0, would keep the loop from moving on properly.
    if (header.type() == efi::HiiPackageType::End || header.length() < sizeof(header)) break;
    ByteReader package(packages.Take(header.length()));
    if (header.type() != efi::HiiPackageType::Strings) continue;
    const auto strings = package.Read<efi::HiiStringPackageHeader>();
    if (package.TerminatedAscii() != code || package.Failed()) continue;
    // `blocks_offset` counts from the start of the package: a package at 0x40 with offset 0x34 has
    // its blocks at 0x74.
    if (found || strings.blocks_offset >= header.length()) return std::nullopt;
    found = start + strings.blocks_offset;
  }
  return found;
}

// Passes over the packages as BlocksOfLanguage does, but a language with two packages is listed
// twice here, while its texts are left to the database.
std::string LanguagesOfList(ByteSpan list) {
  std::string codes;
  ByteReader packages(list);
  packages.Skip(sizeof(efi::HiiPackageListHeader));
  while (!packages.AtEnd()) {
    const auto header = ByteReader(packages).Read<efi::HiiPackageHeader>();
    if (header.type() == efi::HiiPackageType::End || header.length() < sizeof(header)) break;
    ByteReader package(packages.Take(header.length()));
    if (header.type() != efi::HiiPackageType::Strings) continue;
    package.Skip(sizeof(efi::HiiStringPackageHeader));
    const std::string code = package.TerminatedAscii();
    if (package.Failed() || code.empty()) continue;
    codes += codes.empty() ? code : ";" + code;
  }
  return codes;
}

}  // namespace

PackageCopy::IndexedLanguage::IndexedLanguage(std::string code, ByteSpan list, std::optional<size_t> blocks)
    : code_(std::move(code)),
      list_(list),
      walk_(blocks ? list.subspan(*blocks) : ByteSpan()),
      offset_(blocks.value_or(0)) {}

std::optional<std::u16string> PackageCopy::IndexedLanguage::Read(StringToken id) {
  for (const auto& [written_id, text] : written_) {
    if (written_id == id) return text;
  }
  while (id >= next_id_ && !walk_.AtEnd()) Step();
  // Skipped ids do not lengthen `texts_` until a text follows them, so an id that the walk has
  // passed can still lie beyond its end.
  if (id > texts_.size() || texts_[id - 1] == kNotHeld) return std::nullopt;
  return ByteReader(list_).Seek(texts_[id - 1]).TerminatedUtf16();
}

void PackageCopy::IndexedLanguage::Write(StringToken id, std::u16string_view text) {
  const auto known = std::ranges::find(written_, id, &std::pair<StringToken, std::u16string>::first);
  if (known != written_.end()) {
    known->second = text;
  } else {
    written_.emplace_back(id, text);
  }
}

void PackageCopy::IndexedLanguage::Step() {
  const auto block = static_cast<efi::HiiStringBlock>(walk_.U8());
  if (block == efi::HiiStringBlock::Skip1) {
    next_id_ += walk_.U8();
  } else if (block == efi::HiiStringBlock::Skip2) {
    next_id_ += walk_.U16();
  } else if (block == efi::HiiStringBlock::Ucs2) {
    const size_t start = offset_ + walk_.position();
    if (start > UINT32_MAX || walk_.SkipTerminatedUtf16().Failed()) return walk_.Fail();
    // Fills the ids skipped since the last text. After a text for id 1 and a skip of 3, `next_id_`
    // is 5: slots 1 to 3 are marked as not held, and slot 4 takes the new text.
    texts_.resize(next_id_, kNotHeld);
    texts_[next_id_ - 1] = static_cast<uint32_t>(start);
    ++next_id_;
  } else {
    // Any other block, the end block included, stops the walk, since the ids after it can no
    // longer be counted.
    walk_.Fail();
  }
}

PackageCopy::IndexedLanguage& PackageCopy::Language(std::string_view code) {
  const auto known = std::ranges::find(languages_, code, &IndexedLanguage::code);
  if (known != languages_.end()) return *known;
  // A language that the list lacks is remembered too, so it is searched for once. Adding one may
  // move the others, so a returned reference holds only until the next call.
  return languages_.emplace_back(std::string(code), list_, BlocksOfLanguage(list_, code));
}

std::optional<std::u16string> PackageCopy::Read(StringToken id, std::string_view language) {
  return id == 0 ? std::nullopt : Language(language).Read(id);
}

void PackageCopy::Write(StringToken id, std::string_view language, std::u16string_view text) {
  // Cuts the text at its first NUL, where a read of a terminated string would end as well.
  if (id != 0) Language(language).Write(id, text.substr(0, text.find(u'\0')));
}

const std::string& PackageCopy::Languages() {
  if (!codes_) codes_ = LanguagesOfList(list_);
  return *codes_;
}

}  // namespace ovi
