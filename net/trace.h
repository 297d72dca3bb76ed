// The network client's debug lines. They never carry an account name or a password.
#pragma once

#include "base/format.h"
#include "core/status_codes.h"

namespace ovi {

template <typename... Arguments>
void NetTrace(std::string_view format, const Arguments&... arguments) {
  DebugTrace(Format(format, arguments...));
}

}  // namespace ovi
