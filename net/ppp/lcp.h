#pragma once

#include "net/ppp/control_protocol.h"

namespace ovi {

// Link control. The client asks only for its MRU and a magic number, and never for the peer's credentials.
class Lcp final : public ControlProtocol {
 public:
  Lcp(PppOutput& output, uint32_t seed);

  // How the peer wants us to authenticate: PAP, CHAP with MD5, or not at all.
  std::optional<PppProtocol> authentication() const { return authentication_; }

  // `frame` starts with the protocol field.
  void SendProtocolReject(ByteSpan frame);

 private:
  Bytes OwnOptions() const override;
  Objections CheckRequest(const PppOptions& options) override;
  void AdoptNak(const PppOption& option) override;
  bool DropRejected(const PppOption& option) override;
  bool ReceiveOther(const PppPacket& packet) override;

  void CheckAuthentication(const PppOption& option, ByteWriter& nak);
  uint32_t NewMagicNumber();

  uint32_t seed_;
  std::optional<uint16_t> mru_ = efi::kPppMru;
  std::optional<uint32_t> magic_number_;
  std::optional<PppProtocol> authentication_;
};

}  // namespace ovi
