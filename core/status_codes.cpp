#include "core/status_codes.h"

#include <string>

#include "base/format.h"
#include "platform/protocols.h"
#include "platform/uefi/status_code.h"

namespace ovi {
namespace {

constexpr size_t kMaxTraceLength = 2007;
constexpr std::string_view kOverflowMark = "... DEBUG BUFFER OVERFLOW!!!\n";

Status Report(uint32_t type, uint32_t value, const efi::StatusCodeData* data = nullptr) {
  auto* reporter = LocateProtocol<efi::StatusCodeProtocol>();
  return reporter ? reporter->ReportStatusCode(type, value, 0, nullptr, data) : Status::NotFound;
}

}  // namespace

// Status codes and debug lines are for whoever listens; a board without a listener simply has none.

void ReportProgressCode(ProgressCode code) { (void)Report(efi::kProgressCode, static_cast<uint32_t>(code)); }

void ReportErrorCode(ErrorCode code, ErrorSeverity severity) {
  const uint32_t level = severity == ErrorSeverity::Major ? efi::kErrorMajor : efi::kErrorMinor;
  (void)Report(efi::kErrorCode | level, static_cast<uint32_t>(code));
}

void DebugTrace(std::string_view text) {
  std::string line(text.substr(0, kMaxTraceLength));
  if (line.size() == kMaxTraceLength) line.replace(line.size() - kOverflowMark.size(), line.npos, kOverflowMark);

  const efi::StatusCodeString record{
      .header = {.header_size = sizeof(efi::StatusCodeData),
                 .size = sizeof(efi::StatusCodeString) - sizeof(efi::StatusCodeData),
                 .type = efi::StatusCodeString::kGuid},
      .string_type = efi::StatusCodeString::kAscii,
      .text = line.c_str(),
  };
  (void)Report(efi::kDebugCode, efi::kSoftwareClass, &record.header);
}

void TraceIfFailed(Status status, std::string_view line) {
  if (Failed(status)) DebugTrace(Format(line, status));
}

}  // namespace ovi
