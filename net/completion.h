#pragma once

#include "platform/event.h"
#include "platform/uefi/network.h"

namespace ovi {

// How long the client waits for a peer that has gone quiet.
inline constexpr Duration kNetTimeout = Seconds(10);

// Calls `poll` until `done` holds; Timeout when `limit` passes first.
Status PollUntil(const std::function<bool()>& done, Duration limit, const std::function<void()>& poll);

// The event behind one token at a time. It must outlive the child that the token is queued on.
class Completion {
 public:
  Status Create();

  // Readies a token for queueing.
  efi::CompletionToken Arm();
  // The token's outcome, or Timeout while it is still queued.
  Status Await(const efi::CompletionToken& token, Duration limit, const std::function<void()>& poll);
  bool done() const { return done_; }

 private:
  Event event_;
  volatile bool done_ = false;
};

}  // namespace ovi
