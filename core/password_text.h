#pragma once

#include <string_view>

#include "base/secret.h"

namespace ovi {

// A typed password in the form in which it is stored and compared, `size` bytes long. No password is all zeros.
SecretBytes DupStringWithHook(std::u16string_view text, size_t size);

}  // namespace ovi
