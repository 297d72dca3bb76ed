#pragma once

#include <string_view>

#include "base/secret.h"
#include "net/ppp/packet.h"

namespace ovi {

struct PppoeAccountRecord {
  static constexpr size_t kMaxLength = 40;

  // Each character as one byte. Nothing for a text that is too long or holds a character that no byte can stand
  // for: a credential is never sent other than it was typed.
  static std::optional<PppoeAccountRecord> From(std::u16string_view name, std::u16string_view password);

  SecretBytes name;
  SecretBytes password;
};

// Proves the account to the peer by PAP (RFC 1334) or CHAP (RFC 1994). It never asks the peer for the same.
class Authentication {
 public:
  enum class Outcome { Pending, Accepted, Refused };

  Authentication(PppProtocol protocol, const PppoeAccountRecord& account, PppOutput& output);

  PppProtocol protocol() const { return protocol_; }
  Outcome outcome() const { return outcome_; }

  void Receive(const PppPacket& packet);
  void Tick();

 private:
  void PapSendAuthenticate();
  void ChapSendResponse(const PppPacket& challenge);

  PppProtocol protocol_;
  const PppoeAccountRecord& account_;
  PppOutput& output_;
  Outcome outcome_ = Outcome::Pending;
  std::optional<uint8_t> awaited_identifier_;
  int ticks_ = 0;
};

}  // namespace ovi
