#pragma once

#include "net/ppp/authentication.h"
#include "net/ppp/ipcp.h"
#include "net/ppp/lcp.h"

namespace ovi {

// A PPP link from the client's side: LCP, then the authentication that the peer asks for, then IPCP.
class PppLink {
 public:
  enum class Phase { Lcp, Authentication, Ipcp, Up };

  // Sends the first request. The account must outlive the link.
  PppLink(const PppoeAccountRecord& account, uint32_t seed, PppOutput::Sink sink);

  // `frame` starts with the protocol field.
  void PppDispatch(ByteSpan frame);
  // Due every half second.
  void Tick();

  // After a failure, the phase that failed.
  Phase phase() const { return phase_; }
  bool failed() const { return failed_; }
  const Ipcp& ipcp() const { return ipcp_; }

 private:
  void Advance();

  const PppoeAccountRecord& account_;
  PppOutput output_;
  Lcp lcp_;
  std::optional<Authentication> authentication_;
  Ipcp ipcp_;
  Phase phase_ = Phase::Lcp;
  bool failed_ = false;
};

}  // namespace ovi
