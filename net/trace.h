// The network client's debug lines. They never carry an account name or a password.
#pragma once

#include "base/format.h"
#include "core/status_codes.h"

namespace ovi {

template <typename... Arguments>
void NetTrace(std::string_view format, const Arguments&... arguments) {
  (void)DebugTrace(Format(format, arguments...));
}

// Passes the status on, and writes the line, in which "%r" stands for it, when it is a failure.
inline Status TraceFailure(Status status, std::string_view line) {
  if (Failed(status)) NetTrace(line, status);
  return status;
}

}  // namespace ovi
