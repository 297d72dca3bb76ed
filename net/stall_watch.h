#pragma once

#include "net/completion.h"

namespace ovi {

// Ends a transfer that has slowed to a trickle. Each receive has a time limit of its own, which a server that sends a
// byte now and then meets every time, and so it could hold the user for ever.
class StallWatch {
 public:
  // Less than this in any window, and the transfer has stalled.
  static constexpr size_t kFloor = 1024;
  static constexpr Duration kWindow = kNetTimeout;

  // Opens the first window.
  Status Start();
  // Counts what arrived. Timeout once a window has closed on fewer than kFloor bytes.
  Status Count(size_t bytes);

 private:
  Event window_;
  size_t in_window_ = 0;
};

}  // namespace ovi
