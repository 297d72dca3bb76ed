// Work that is asked for many times during a pass of the loop and done once, at its end.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/ref.h"

namespace ovi {

class DeferredCallList;

// Whoever holds the Ref decides how long the call lives; one that dies while posted does not run.
class DeferredCall final : public RefCounted {
 public:
  DeferredCall(DeferredCallList& list, std::function<void()> run);

  void Post();

 private:
  friend class DeferredCallList;

  DeferredCallList& list_;
  const std::function<void()> run_;
  const uint64_t serial_;
  bool posted_ = false;
};

class DeferredCallList {
 public:
  // Runs the posted calls, the youngest first, and again whatever they post, until none is left.
  void RunPending();

 private:
  friend class DeferredCall;

  std::vector<Weak<DeferredCall>> posted_;
  uint64_t next_serial_ = 0;
};

}  // namespace ovi
