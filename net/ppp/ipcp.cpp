#include "net/ppp/ipcp.h"

namespace ovi {
namespace {

enum OptionType : uint8_t { kAddress = 3, kPrimaryDns = 129, kSecondaryDns = 131 };

}  // namespace

Ipcp::Ipcp(PppOutput& output)
    : ControlProtocol(PppProtocol::Ipcp, output), wishes_{{kAddress}, {kPrimaryDns}, {kSecondaryDns}} {}

Ipv4Address Ipcp::own_address() const { return ValueOf(kAddress); }
Ipv4Address Ipcp::dns_server() const { return ValueOf(kPrimaryDns); }

Ipv4Address Ipcp::ValueOf(uint8_t type) const {
  for (const Wish& wish : wishes_) {
    if (wish.type == type) return wish.value;
  }
  return kNoAddress;
}

Bytes Ipcp::OwnOptions() const {
  ByteWriter out;
  for (const Wish& wish : wishes_) WritePppOption(out, {wish.type, wish.value});
  return out.Finish();
}

// The addresses in the peer's request are the peer's own. We have no name server to tell it of.
ControlProtocol::Objections Ipcp::CheckRequest(const PppOptions& options) {
  Objections objections;
  for (const PppOption& option : options) {
    const bool names_server =
        (option.type == kPrimaryDns || option.type == kSecondaryDns) && !SameBytes(option.value, kNoAddress);
    if (option.value.size() != sizeof(Ipv4Address) || (option.type != kAddress && !names_server)) {
      WritePppOption(objections.reject, option);
    }
  }
  return objections;
}

void Ipcp::AdoptNak(const PppOption& option) {
  for (Wish& wish : wishes_) {
    if (wish.type == option.type) wish.value = ReadAt<Ipv4Address>(option.value).value_or(wish.value);
  }
}

bool Ipcp::DropRejected(const PppOption& option) {
  std::erase_if(wishes_, [&](const Wish& wish) { return wish.type == option.type; });
  return option.type != kAddress;
}

}  // namespace ovi
