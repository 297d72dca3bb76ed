#include "net/stall_watch.h"

#include "net/trace.h"

namespace ovi {

Status StallWatch::Start() {
  in_window_ = 0;
  return TraceFailure(window_.StartTimer(kWindow), "Create Time Event fail = %r\n");
}

Status StallWatch::Count(size_t bytes) {
  in_window_ += bytes;
  if (!window_.IsSignaled()) return Status::Success;
  if (in_window_ < kFloor) return TraceFailure(Status::Timeout, "Transfer stalled: %r\n");
  return Start();
}

}  // namespace ovi
