#include "net/completion.h"

#include "net/trace.h"

namespace ovi {

Status PollUntil(const std::function<bool()>& done, Duration limit, const std::function<void()>& poll) {
  if (done()) return Status::Success;
  Event timer;
  const Status status = TraceFailure(timer.StartTimer(limit), "Create Time Event fail = %r\n");
  if (Failed(status)) return status;
  for (;;) {
    poll();
    if (done()) return Status::Success;
    if (timer.IsSignaled()) return done() ? Status::Success : Status::Timeout;
  }
}

Status Completion::Create() {
  return event_.Create([this] { done_ = true; });
}

efi::CompletionToken Completion::Arm() {
  done_ = false;
  return {event_.handle(), Status::NotReady};
}

Status Completion::Await(const efi::CompletionToken& token, Duration limit, const std::function<void()>& poll) {
  const Status status = PollUntil([this] { return done(); }, limit, poll);
  return Failed(status) ? status : token.status;
}

}  // namespace ovi
