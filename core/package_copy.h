// A copy of a package list, from which its texts are read without the database. The database walks a language's
// strings from the first one for every text that it is asked for; a copy walks each language once, and only as far as
// the ids that have been asked for.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/bytes.h"
#include "platform/memory.h"
#include "platform/string_token.h"

namespace ovi {

class PackageCopy {
 public:
  explicit PackageCopy(Buffer list) : list_(std::move(list)) {}

  // The text of `id` in exactly that language, as the database holds it; nothing where the copy cannot tell, and the
  // database is to be asked.
  std::optional<std::u16string> Read(StringToken id, std::string_view language);
  // A text that has been written into the database's list since the copy was taken.
  void Write(StringToken id, std::string_view language, std::u16string_view text);
  // The codes of the list's string packages, separated by semicolons, in the order in which the database gives them.
  const std::string& Languages();

 private:
  // One language's package in the copy. The walk stops for good at any kind of block other than a plain text or a skip,
  // and leaves the ids from there on to the database.
  class IndexedLanguage {
   public:
    IndexedLanguage(std::string code, ByteSpan list, std::optional<size_t> blocks);

    const std::string& code() const { return code_; }
    std::optional<std::u16string> Read(StringToken id);
    void Write(StringToken id, std::u16string_view text);

   private:
    void Step();

    std::string code_;
    ByteSpan list_;
    ByteReader walk_;
    size_t offset_;
    size_t next_id_ = 1;
    std::vector<uint32_t> texts_;  // Where each id's text starts in the copy, by id from 1 on.
    std::vector<std::pair<StringToken, std::u16string>> written_;
  };

  IndexedLanguage& Language(std::string_view code);

  Buffer list_;
  std::vector<IndexedLanguage> languages_;
  std::optional<std::string> codes_;
};

}  // namespace ovi
