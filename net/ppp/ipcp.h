#pragma once

#include "net/address.h"
#include "net/ppp/control_protocol.h"

namespace ovi {

// Has the peer assign an address and name servers (RFC 1332, RFC 1877).
class Ipcp final : public ControlProtocol {
 public:
  explicit Ipcp(PppOutput& output);

  // kNoAddress for what the peer has not assigned.
  Ipv4Address own_address() const;
  Ipv4Address dns_server() const;

 private:
  struct Wish {
    uint8_t type;
    Ipv4Address value{};
  };

  Bytes OwnOptions() const override;
  Objections CheckRequest(const PppOptions& options) override;
  void AdoptNak(const PppOption& option) override;
  bool DropRejected(const PppOption& option) override;

  Ipv4Address ValueOf(uint8_t type) const;

  std::vector<Wish> wishes_;
};

}  // namespace ovi
