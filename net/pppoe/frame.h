// PPPoE on Ethernet (RFC 2516).
#pragma once

#include <optional>
#include <vector>

#include "base/bytes.h"
#include "base/secret.h"
#include "platform/board/pppoe_data.h"

namespace ovi {

using efi::MacAddress;

inline constexpr MacAddress kBroadcastAddress = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

enum class PppoeCode : uint8_t { Session = 0, Pado = 0x07, Padi = 0x09, Padr = 0x19, Pads = 0x65, Padt = 0xA7 };

struct PppoeFrame {
  MacAddress destination;
  MacAddress source;
  PppoeCode code;  // also decides the EtherType
  uint16_t session_id;
  ByteSpan payload;

  // Nothing for other traffic, and for a frame that contradicts itself.
  static std::optional<PppoeFrame> Parse(ByteSpan header, ByteSpan data);
  SecretBytes Build() const;
};

enum class PppoeTag : uint16_t {
  EndOfList = 0,
  ServiceName = 0x0101,
  ConcentratorName = 0x0102,
  HostUniq = 0x0103,
  Cookie = 0x0104,
  ServiceNameError = 0x0201,
  SystemError = 0x0202,
  GenericError = 0x0203,
};

// What the client reads of a discovery frame's payload, which it borrows from.
struct PppoeTags {
  std::vector<ByteSpan> service_names;
  std::optional<ByteSpan> concentrator_name;
  std::optional<ByteSpan> host_uniq;
  std::optional<ByteSpan> cookie;
  bool has_error = false;

  static std::optional<PppoeTags> Parse(ByteSpan payload);
};

// Leaves out a tag that the frame has no room for.
void PppoeAddTag(ByteWriter& payload, PppoeTag tag, ByteSpan value);

}  // namespace ovi
