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
  // Runs the posted calls, the youngest first, until none is left. What a call posts that is older than itself runs
  // later in the same walk; anything younger, itself included, in the next one.
  void RunPending();
  bool IsRunning() const { return depth_ > 0; }

 private:
  friend class DeferredCall;

  struct Pending {
    uint64_t serial;
    Weak<DeferredCall> call;
  };
  static bool IsYounger(const Pending& a, const Pending& b) { return a.serial > b.serial; }
  // Moves the posted calls older than `serial` into the part of the walk that lies ahead.
  void JoinWalk(std::vector<Pending>& walk, size_t ahead, uint64_t serial);

  std::vector<Pending> posted_;
  uint64_t next_serial_ = 0;
  // A call may run the list again, as a focus change that must see the final layout does.
  int depth_ = 0;
};

}  // namespace ovi
