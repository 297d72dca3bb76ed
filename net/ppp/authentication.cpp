#include "net/ppp/authentication.h"

#include <algorithm>
#include <limits>

#include "net/ppp/md5.h"

namespace ovi {
namespace {

enum PapCode : uint8_t { kAuthenticateRequest = 1, kAuthenticateAck, kAuthenticateNak };
enum ChapCode : uint8_t { kChallenge = 1, kResponse, kSuccess, kFailure };

uint8_t LengthOf(ByteSpan field) { return static_cast<uint8_t>(field.size()); }

bool FitsTheRecord(std::u16string_view text) {
  return text.size() <= PppoeAccountRecord::kMaxLength &&
         std::ranges::all_of(text, [](char16_t c) { return c <= std::numeric_limits<uint8_t>::max(); });
}

}  // namespace

std::optional<PppoeAccountRecord> PppoeAccountRecord::From(std::u16string_view name, std::u16string_view password) {
  if (!FitsTheRecord(name) || !FitsTheRecord(password)) return std::nullopt;
  return PppoeAccountRecord{{name.begin(), name.end()}, {password.begin(), password.end()}};
}

Authentication::Authentication(PppProtocol protocol, const PppoeAccountRecord& account, PppOutput& output)
    : protocol_(protocol), account_(account), output_(output) {
  if (protocol_ != PppProtocol::Pap) return;
  awaited_identifier_ = output_.NewIdentifier();
  PapSendAuthenticate();
}

void Authentication::PapSendAuthenticate() {
  output_.Send(protocol_, kAuthenticateRequest, *awaited_identifier_,
               JoinSecretly({BytesOf(LengthOf(account_.name)), account_.name, BytesOf(LengthOf(account_.password)),
                             account_.password}));
}

void Authentication::ChapSendResponse(const PppPacket& challenge) {
  ByteReader in(challenge.data);
  const ByteSpan value = in.Take(in.U8());
  if (in.Failed()) return;
  const auto digest = ChapMd5(JoinSecretly({BytesOf(challenge.identifier), account_.password, value}));
  awaited_identifier_ = challenge.identifier;
  output_.Send(protocol_, kResponse, challenge.identifier,
               JoinSecretly({BytesOf(LengthOf(digest)), digest, account_.name}));
}

void Authentication::Receive(const PppPacket& packet) {
  const bool pap = protocol_ == PppProtocol::Pap;
  // The peer may challenge again at any time; the outcome stands until it says otherwise.
  if (!pap && packet.code == kChallenge) return ChapSendResponse(packet);
  if (packet.identifier != awaited_identifier_) return;
  if (pap ? packet.code == kAuthenticateAck : packet.code == kSuccess) outcome_ = Outcome::Accepted;
  if (pap ? packet.code == kAuthenticateNak : packet.code == kFailure) outcome_ = Outcome::Refused;
}

// With CHAP it is the peer who asks again.
void Authentication::Tick() {
  if (outcome_ != Outcome::Pending || ++ticks_ % kPppRestartTicks != 0) return;
  if (ticks_ == kPppRestartTicks * kPppMaxRequests) {
    outcome_ = Outcome::Refused;
  } else if (protocol_ == PppProtocol::Pap) {
    PapSendAuthenticate();
  }
}

}  // namespace ovi
