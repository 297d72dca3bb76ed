// What the driver reports through the Status Code protocol.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/status.h"

namespace ovi {

enum class ProgressCode : uint32_t { UserSetup = 0x03050007, ReadyToBoot = 0x03051001, PasswordPrompt = 0x03051006 };
enum class ErrorCode : uint32_t {
  InvalidPassword = 0x03051001,
  BootOptionLoadError = 0x03051002,
  BootOptionFailed = 0x03051003,
  InvalidDrivePassword = 0x03051004,
};

// A refused POST password is a major error; the boot path's failures are minor ones.
enum class ErrorSeverity : uint32_t { Minor, Major };

void ReportProgressCode(ProgressCode code);
void ReportErrorCode(ErrorCode code, ErrorSeverity severity = ErrorSeverity::Minor);

// Sends a line of debug text, which is cut and marked when it is too long. Build it with `Format`.
void DebugTrace(std::string_view text);

// Writes the line, in which "%r" stands for the status, when the status is a failure.
void TraceIfFailed(Status status, std::string_view line);

// The same, passing the status on.
inline Status TraceFailure(Status status, std::string_view line) {
  TraceIfFailed(status, line);
  return status;
}

}  // namespace ovi
