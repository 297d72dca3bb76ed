#include "net/ppp/packet.h"

#include <algorithm>

#include "base/secret.h"

namespace ovi {
namespace {

constexpr size_t kOptionHeaderSize = 2;

// The least that a peer may ask for; it holds the longest credentials.
constexpr size_t kSmallestMru = 128;

}  // namespace

std::optional<PppPacket> PppPacket::Parse(ByteSpan bytes) {
  ByteReader in(bytes);
  PppPacket packet{.code = in.U8(), .identifier = in.U8()};
  const size_t length = in.U16BigEndian();
  if (length < kPppHeaderSize || length > bytes.size()) return std::nullopt;
  packet.data = in.Take(length - kPppHeaderSize);
  packet.whole = bytes.first(length);
  return packet;
}

std::optional<PppOptions> ParsePppOptions(ByteSpan bytes) {
  PppOptions options;
  ByteReader in(bytes);
  while (!in.AtEnd()) {
    const uint8_t type = in.U8();
    const size_t length = in.U8();
    if (length < kOptionHeaderSize) return std::nullopt;
    options.push_back({type, in.Take(length - kOptionHeaderSize)});
  }
  if (in.Failed()) return std::nullopt;
  return options;
}

void WritePppOption(ByteWriter& out, const PppOption& option) {
  out.U8(option.type).U8(static_cast<uint8_t>(kOptionHeaderSize + option.value.size())).Append(option.value);
}

void PppOutput::LimitTo(uint16_t peer_mru) { mru_ = std::clamp<size_t>(peer_mru, kSmallestMru, efi::kPppMru); }

void PppOutput::SendPacket(PppProtocol protocol, uint8_t code, uint8_t identifier, ByteSpan data) {
  data = Slice(data, 0, mru_ - kPppHeaderSize);
  const auto length = static_cast<uint16_t>(kPppHeaderSize + data.size());
  sink_(protocol, JoinSecretly({ByteWriter().U8(code).U8(identifier).U16BigEndian(length).bytes(), data}));
}

}  // namespace ovi
