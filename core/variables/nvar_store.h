#pragma once

#include <optional>
#include <string_view>

#include "base/bytes.h"

namespace ovi {

// A variable's data, as its latest update left it, in a store of "NVAR" records. Damaged records are passed over.
std::optional<ByteSpan> NvarFindVariable(ByteSpan store, std::u16string_view name, const Guid& guid);

}  // namespace ovi
