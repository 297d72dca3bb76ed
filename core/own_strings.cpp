#include "core/own_strings.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "base/bytes.h"
#include "core/setup_entry.h"
#include "platform/firmware.h"
#include "platform/hii_packages.h"

namespace ovi {
namespace {

constexpr uint32_t kNotHeld = 0;

// One language's package in the copy, walked only as far as the ids that have been asked for: a language that is read
// once costs no more than the database's own walk. The walk stops for good at any kind of block other than a plain
// text or a skip, and leaves the ids from there on to the database.
class IndexedLanguage {
 public:
  IndexedLanguage(std::string code, ByteSpan list, std::optional<size_t> blocks)
      : code_(std::move(code)),
        list_(list),
        walk_(blocks ? list.subspan(*blocks) : ByteSpan()),
        offset_(blocks.value_or(0)) {}

  const std::string& code() const { return code_; }

  std::optional<std::u16string> Read(StringToken id) {
    for (const auto& [written_id, text] : written_) {
      if (written_id == id) return text;
    }
    while (id >= next_id_ && !walk_.AtEnd()) Step();
    if (id > texts_.size() || texts_[id - 1] == kNotHeld) return std::nullopt;
    return ByteReader(list_).Seek(texts_[id - 1]).TerminatedUtf16();
  }

  // What a write through this system has put in the database's package.
  void Write(StringToken id, std::u16string_view text) {
    const auto known = std::ranges::find(written_, id, &std::pair<StringToken, std::u16string>::first);
    if (known != written_.end()) {
      known->second = text;
    } else {
      written_.emplace_back(id, text);
    }
  }

 private:
  void Step() {
    const auto block = static_cast<efi::HiiStringBlock>(walk_.U8());
    if (block == efi::HiiStringBlock::Skip1) {
      next_id_ += walk_.U8();
    } else if (block == efi::HiiStringBlock::Skip2) {
      next_id_ += walk_.U16();
    } else if (block == efi::HiiStringBlock::Ucs2) {
      const size_t start = offset_ + walk_.position();
      if (start > UINT32_MAX || walk_.SkipTerminatedUtf16().Failed()) return walk_.Fail();
      texts_.resize(next_id_, kNotHeld);
      texts_[next_id_ - 1] = static_cast<uint32_t>(start);
      ++next_id_;
    } else {
      walk_.Fail();
    }
  }

  std::string code_;
  ByteSpan list_;
  ByteReader walk_;
  size_t offset_;
  size_t next_id_ = 1;
  std::vector<uint32_t> texts_;  // Where each id's text starts in the copy, by id from 1 on.
  std::vector<std::pair<StringToken, std::u16string>> written_;
};

// The blocks of the language's one package; nothing when there is none, or more than one to choose from.
std::optional<size_t> BlocksOfLanguage(ByteSpan list, std::string_view code) {
  std::optional<size_t> found;
  ByteReader packages(list);
  packages.Skip(sizeof(efi::HiiPackageListHeader));
  while (!packages.AtEnd()) {
    const size_t start = packages.position();
    const auto header = ByteReader(packages).Read<efi::HiiPackageHeader>();
    if (header.type() == efi::HiiPackageType::End || header.length() < sizeof(header)) break;
    ByteReader package(packages.Take(header.length()));
    if (header.type() != efi::HiiPackageType::Strings) continue;
    const auto strings = package.Read<efi::HiiStringPackageHeader>();
    if (package.TerminatedAscii() != code || package.Failed()) continue;
    if (found || strings.blocks_offset >= header.length()) return std::nullopt;
    found = start + strings.blocks_offset;
  }
  return found;
}

// The codes of the list's string packages, separated by semicolons, in the order in which the database gives them.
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

struct OwnCopy {
  efi::HiiHandle list_handle = nullptr;
  std::optional<Buffer> list;
  std::vector<IndexedLanguage> languages;
  std::optional<std::string> codes;

  IndexedLanguage& Language(std::string_view code) {
    const auto known = std::ranges::find(languages, code, &IndexedLanguage::code);
    if (known != languages.end()) return *known;
    return languages.emplace_back(std::string(code), *list, BlocksOfLanguage(*list, code));
  }
};

OwnCopy& Copy() {
  static OwnCopy copy;
  return copy;
}

// The copy is read and changed only at the application level. A notification that writes to the list, which could
// interrupt a read, only marks the copy, and the next read takes a new one.
std::atomic<bool> written_in_notification = false;

bool AtApplicationLevel() { return CurrentTpl() == efi::Tpl::Application; }

// The copy of the list, taken now when there is none; nothing outside setup and in notifications.
OwnCopy* CurrentCopy(efi::HiiHandle own) {
  OwnCopy& copy = Copy();
  if (!SetupRunning() || !own || !AtApplicationLevel()) return nullptr;
  if (written_in_notification.exchange(false)) ForgetOwnStrings();
  if (copy.list_handle != own) {
    ForgetOwnStrings();
    copy.list = ExportPackageList(own);
    if (!copy.list) return nullptr;
    copy.list_handle = own;
  }
  return &copy;
}

}  // namespace

std::optional<std::u16string> ReadOwnString(efi::HiiHandle own, StringToken id, std::string_view language) {
  OwnCopy* copy = id != 0 ? CurrentCopy(own) : nullptr;
  if (!copy) return std::nullopt;
  return copy->Language(language).Read(id);
}

std::optional<std::string> OwnLanguages(efi::HiiHandle own) {
  OwnCopy* copy = CurrentCopy(own);
  if (!copy) return std::nullopt;
  if (!copy->codes) copy->codes = LanguagesOfList(*copy->list);
  return copy->codes;
}

void NoteOwnStringWritten(efi::HiiHandle own, StringToken id, std::string_view language, std::u16string_view text) {
  OwnCopy& copy = Copy();
  if (!AtApplicationLevel()) {
    written_in_notification = true;
  } else if (copy.list_handle == own && id != 0) {
    copy.Language(language).Write(id, text.substr(0, text.find(u'\0')));
  }
}

void ForgetOwnStrings() { Copy() = {}; }

}  // namespace ovi
