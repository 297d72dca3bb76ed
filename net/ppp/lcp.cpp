#include "net/ppp/lcp.h"

#include <algorithm>

namespace ovi {
namespace {

enum OptionType : uint8_t {
  kMru = 1,
  kCharacterMap = 2,
  kAuthentication = 3,
  kMagicNumber = 5,
  kProtocolCompression = 7,
  kAddressCompression = 8,
  kChecksumAlternatives = 9,
};

constexpr uint8_t kPap[] = {0xC0, 0x23};
constexpr uint8_t kChapWithMd5[] = {0xC2, 0x23, 5};

}  // namespace

Lcp::Lcp(PppOutput& output, uint32_t seed)
    : ControlProtocol(PppProtocol::Lcp, output), seed_(seed), magic_number_(NewMagicNumber()) {}

// The clock moves too slowly to give a new number each time. Never 0, which means "none".
uint32_t Lcp::NewMagicNumber() {
  constexpr uint32_t kLargeOddStep = 0x9E3779B9;
  return (seed_ += kLargeOddStep) | 1;
}

Bytes Lcp::OwnOptions() const {
  ByteWriter out;
  if (mru_) WritePppOption(out, {kMru, ByteWriter().U16BigEndian(*mru_).bytes()});
  if (magic_number_) WritePppOption(out, {kMagicNumber, BytesOf(*magic_number_)});
  return out.Finish();
}

void Lcp::CheckAuthentication(const PppOption& option, ByteWriter& nak) {
  if (SameBytes(option.value, kPap)) {
    authentication_ = PppProtocol::Pap;
  } else if (SameBytes(option.value, kChapWithMd5)) {
    authentication_ = PppProtocol::Chap;
  } else {
    const bool other_chap = static_cast<PppProtocol>(ByteReader(option.value).U16BigEndian()) == PppProtocol::Chap;
    WritePppOption(nak, {kAuthentication, other_chap ? ByteSpan(kChapWithMd5) : ByteSpan(kPap)});
  }
}

ControlProtocol::Objections Lcp::CheckRequest(const PppOptions& options) {
  Objections objections;
  authentication_.reset();
  output_.LimitTo(efi::kPppMru);
  for (const PppOption& option : options) {
    switch (option.type) {
      case kMru:
        output_.LimitTo(ByteReader(option.value).U16BigEndian());
        break;
      case kAuthentication:
        CheckAuthentication(option, objections.nak);
        break;
      case kMagicNumber:
        // Our own number coming back means that the line may be looped.
        if (magic_number_ && ReadAt<uint32_t>(option.value) == magic_number_) {
          WritePppOption(objections.nak, {kMagicNumber, BytesOf(NewMagicNumber())});
        }
        break;
      case kCharacterMap:
      case kProtocolCompression:
      case kAddressCompression:
      case kChecksumAlternatives:
        break;
      default:
        WritePppOption(objections.reject, option);
    }
  }
  return objections;
}

void Lcp::AdoptNak(const PppOption& option) {
  if (option.type == kMru && mru_) mru_ = std::min(ByteReader(option.value).U16BigEndian(), efi::kPppMru);
  if (option.type == kMagicNumber && magic_number_) magic_number_ = NewMagicNumber();
}

bool Lcp::DropRejected(const PppOption& option) {
  if (option.type == kMru) mru_.reset();
  if (option.type == kMagicNumber) magic_number_.reset();
  return true;
}

bool Lcp::ReceiveOther(const PppPacket& packet) {
  const auto code = static_cast<ControlCode>(packet.code);
  if (code == ControlCode::EchoRequest) {
    ByteReader in(packet.data);
    const uint32_t peers_number = in.U32();
    if (in.Failed() || peers_number == magic_number_) return true;
    output_.Send(PppProtocol::Lcp, ControlCode::EchoReply, packet.identifier,
                 ByteWriter().U32(magic_number_.value_or(0)).Append(in.Rest()).bytes());
  }
  return code == ControlCode::EchoRequest || code == ControlCode::DiscardRequest ||
         (code == ControlCode::EchoReply && state() == State::Opened);
}

void Lcp::SendProtocolReject(ByteSpan frame) {
  output_.Send(PppProtocol::Lcp, ControlCode::ProtocolReject, output_.NewIdentifier(), frame);
}

}  // namespace ovi
