#pragma once

#include <vector>

#include "base/bytes.h"
#include "platform/status.h"

namespace ovi {

struct SignatureList {
  Guid type{};
  size_t offset = 0;  // In the variable.
  size_t size = 0;
  size_t signature_count = 0;
  ByteSpan first_signature;  // Without its owner. Empty when its size leaves no data or overruns the list.
};

// The lists of a secure-boot key variable, which they borrow from. A last list that is cut off is left out.
// SecurityViolation when there is none, or one is malformed or of an unknown type.
Result<std::vector<SignatureList>> ParseSignatureLists(ByteSpan variable);

// The same test, which gives the number of signatures.
Result<size_t> ValidateSignatureLists(ByteSpan variable);

}  // namespace ovi
