#include "textui/text_helpers.h"

#include "base/text.h"

namespace ovi {

void StrToUpperN(std::span<char16_t> text) {
  for (char16_t& character : text) character = ToUpper(character);
}

}  // namespace ovi
