// The texts of a form set in one or more languages, and the string packages that hold them.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "platform/string_token.h"

namespace ovi::board {

class StringTable {
 public:
  struct Language {
    std::string code;
    std::u16string name;  // In the language itself.
  };

  explicit StringTable(std::vector<Language> languages = {{"en-US", u"English"}});

  // One text for each language, in their order. A language without a text of its own gets the first.
  StringToken Add(std::span<const std::u16string_view> texts);
  StringToken Add(std::u16string_view text) { return Add(std::span(&text, 1)); }

  // In the first language; empty for an unknown id.
  std::u16string Text(StringToken id) const;

  // One string package for each language, back to back.
  Bytes Packages() const;

 private:
  std::vector<Language> languages_;
  std::vector<std::vector<std::u16string>> strings_;  // By id, from 1, then by language.
};

}  // namespace ovi::board
