// The packets of PPP's control and authentication protocols (RFC 1661).
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/bytes.h"
#include "platform/board/pppoe_data.h"

namespace ovi {

using efi::PppProtocol;

inline constexpr size_t kPppHeaderSize = 4;

// A request that goes unanswered is sent again after this many half-second ticks, this many times in all.
inline constexpr int kPppRestartTicks = 2;
inline constexpr int kPppMaxRequests = 10;

// Borrows from the frame that it came in.
struct PppPacket {
  uint8_t code;
  uint8_t identifier;
  ByteSpan data;
  ByteSpan whole;

  static std::optional<PppPacket> Parse(ByteSpan bytes);
};

struct PppOption {
  uint8_t type;
  ByteSpan value;
};
using PppOptions = std::vector<PppOption>;

// Nothing when an option is shorter than its header or runs past the end.
std::optional<PppOptions> ParsePppOptions(ByteSpan bytes);
void WritePppOption(ByteWriter& out, const PppOption& option);

// What the protocols of one link send through.
class PppOutput {
 public:
  using Sink = std::function<void(PppProtocol protocol, ByteSpan packet)>;

  explicit PppOutput(Sink sink) : sink_(std::move(sink)) {}

  uint8_t NewIdentifier() { return ++last_identifier_; }
  void LimitTo(uint16_t peer_mru);

  // Cuts the data to what the peer takes.
  template <typename Code>
  void Send(PppProtocol protocol, Code code, uint8_t identifier, ByteSpan data = {}) {
    SendPacket(protocol, static_cast<uint8_t>(code), identifier, data);
  }

 private:
  void SendPacket(PppProtocol protocol, uint8_t code, uint8_t identifier, ByteSpan data);

  Sink sink_;
  uint8_t last_identifier_ = 0;
  size_t mru_ = efi::kPppMru;
};

}  // namespace ovi
