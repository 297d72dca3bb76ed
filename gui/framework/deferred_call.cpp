#include "gui/framework/deferred_call.h"

#include <algorithm>

namespace ovi {

DeferredCall::DeferredCall(DeferredCallList& list, std::function<void()> run)
    : list_(list), run_(std::move(run)), serial_(list.next_serial_++) {}

void DeferredCall::Post() {
  if (!std::exchange(posted_, true)) list_.posted_.push_back(this);
}

void DeferredCallList::RunPending() {
  while (!posted_.empty()) {
    std::vector<Weak<DeferredCall>> calls = std::exchange(posted_, {});
    std::erase(calls, nullptr);
    std::sort(calls.begin(), calls.end(), [](const auto& a, const auto& b) { return a->serial_ > b->serial_; });
    for (const Weak<DeferredCall>& next : calls) {
      // An earlier call may have destroyed this one, and this one may drop its owner's reference.
      if (const Ref<DeferredCall> call = next.get()) {
        call->posted_ = false;
        call->run_();
      }
    }
  }
}

}  // namespace ovi
