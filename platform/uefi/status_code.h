#pragma once

#include "platform/uefi/types.h"

namespace ovi::efi {

inline constexpr uint32_t kProgressCode = 0x01;
inline constexpr uint32_t kErrorCode = 0x02;
inline constexpr uint32_t kDebugCode = 0x03;
inline constexpr uint32_t kStatusCodeTypeMask = 0xFF;
inline constexpr uint32_t kErrorMinor = 0x40000000;
inline constexpr uint32_t kErrorMajor = 0x80000000;
inline constexpr uint32_t kSoftwareClass = 0x03000000;

struct StatusCodeData {
  uint16_t header_size;
  uint16_t size;
  Guid type;
};
static_assert(sizeof(StatusCodeData) == 20);

struct StatusCodeString {
  static constexpr Guid kGuid = MakeGuid("92D11080-496F-4D95-BE7E-037488382B0A");
  static constexpr uint32_t kAscii = 0;

  StatusCodeData header;
  uint32_t string_type;
  const char* text;
  uint64_t unused_by_ascii;  // the HII form of the string is this much longer
};
static_assert(offsetof(StatusCodeString, text) == 24 && sizeof(StatusCodeString) == 40);

struct StatusCodeProtocol {
  static constexpr Guid kGuid = MakeGuid("D2B2B828-0826-48A7-B3DF-983C006024F0");

  Status (*ReportStatusCode)(uint32_t type, uint32_t value, uint32_t instance, const Guid* caller,
                             const StatusCodeData* data);
};

}  // namespace ovi::efi
