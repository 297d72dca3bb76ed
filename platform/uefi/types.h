// The scalar types of the UEFI interface. No calling convention is spelled out anywhere: the firmware compiler's
// default is the one that UEFI prescribes, and in the test bed both sides of every call use the host's.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/guid.h"
#include "platform/status.h"

namespace ovi::efi {

using Boolean = uint8_t;
using Handle = void*;
using Event = void*;
using PhysicalAddress = uint64_t;

enum class Tpl : size_t { Application = 4, Callback = 8, Notify = 16, HighLevel = 31 };

struct Time {
  uint16_t year;
  uint8_t month;
  uint8_t day;
  uint8_t hour;
  uint8_t minute;
  uint8_t second;
  uint8_t pad1;
  uint32_t nanosecond;
  int16_t time_zone;
  uint8_t daylight;
  uint8_t pad2;

  friend constexpr bool operator==(const Time&, const Time&) = default;
};
static_assert(sizeof(Time) == 16);

struct TableHeader {
  uint64_t signature;
  uint32_t revision;
  uint32_t header_size;
  uint32_t crc32;
  uint32_t reserved;
};
static_assert(sizeof(TableHeader) == 24);

}  // namespace ovi::efi
