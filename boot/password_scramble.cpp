#include "boot/password_scramble.h"

#include "base/text.h"
#include "platform/settings.h"

namespace ovi {

void ScramblePasswordText(std::span<char16_t> field) {
  for (size_t i = 0; i < field.size(); ++i) {
    field[i] = static_cast<char16_t>(ToUpper(field[i]) ^ ((i + 1) * settings::kPasswordScramble));
  }
}

}  // namespace ovi
