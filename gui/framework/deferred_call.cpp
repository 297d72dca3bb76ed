#include "gui/framework/deferred_call.h"

#include <algorithm>

namespace ovi {

DeferredCall::DeferredCall(DeferredCallList& list, std::function<void()> run)
    : list_(list), run_(std::move(run)), serial_(list.next_serial_++) {}

void DeferredCall::Post() {
  if (!std::exchange(posted_, true)) list_.posted_.push_back({serial_, this});
}

void DeferredCallList::RunPending() {
  ++depth_;
  while (!posted_.empty()) {
    std::vector<Pending> walk = std::exchange(posted_, {});
    std::sort(walk.begin(), walk.end(), IsYounger);
    for (size_t next = 0; next < walk.size(); ++next) {
      // An earlier call may have destroyed this one, and this one may drop its owner's reference.
      if (const Ref<DeferredCall> call = walk[next].call.get()) {
        call->posted_ = false;
        call->run_();
        JoinWalk(walk, next + 1, call->serial_);
      }
    }
  }
  --depth_;
}

void DeferredCallList::JoinWalk(std::vector<Pending>& walk, size_t ahead, uint64_t serial) {
  const auto older = std::stable_partition(posted_.begin(), posted_.end(),
                                           [serial](const Pending& pending) { return pending.serial >= serial; });
  for (auto joining = older; joining != posted_.end(); ++joining) {
    walk.insert(std::upper_bound(walk.begin() + static_cast<ptrdiff_t>(ahead), walk.end(), *joining, IsYounger),
                *joining);
  }
  posted_.erase(older, posted_.end());
}

}  // namespace ovi
