#pragma once

#include <cstddef>
#include <cstdint>

namespace ovi {

struct Guid {
  uint32_t data1;
  uint16_t data2;
  uint16_t data3;
  uint8_t data4[8];

  static constexpr size_t kTextLength = 36;

  // From the registry form, "8BE4DF61-93CA-11D2-AA0D-00E098032B8C". The text must hold kTextLength characters.
  static constexpr Guid FromText(const char* text) {
    const auto hex = [text](size_t first, size_t digits) {
      uint32_t value = 0;
      for (size_t i = first; i < first + digits; ++i) {
        value = value * 16 + static_cast<uint32_t>(text[i] <= '9' ? text[i] - '0' : (text[i] | 0x20) - 'a' + 10);
      }
      return value;
    };
    Guid guid{hex(0, 8), static_cast<uint16_t>(hex(9, 4)), static_cast<uint16_t>(hex(14, 4)), {}};
    for (size_t i = 0; i < sizeof(guid.data4); ++i) {
      guid.data4[i] = static_cast<uint8_t>(hex((i < 2 ? 19 : 20) + 2 * i, 2));
    }
    return guid;
  }

  friend constexpr bool operator==(const Guid&, const Guid&) = default;
};
static_assert(sizeof(Guid) == 16);

// constexpr Guid kName = MakeGuid("8BE4DF61-93CA-11D2-AA0D-00E098032B8C"); a text of another length does not compile.
constexpr Guid MakeGuid(const char (&text)[Guid::kTextLength + 1]) { return Guid::FromText(text); }

}  // namespace ovi
