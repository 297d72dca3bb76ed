#include "base/ref.h"

namespace ovi {

void Trackable::ClearWeakPointers() const {
  while (first_link_) first_link_->PointAt(nullptr);
}

void RefCounted::Release() const {
  if (--count_ != 0) return;
  // Destructors must find the weak pointers null already, and may take a passing reference to their own object.
  ClearWeakPointers();
  count_ = 1;
  delete this;
}

void WeakLink::PointAt(const Trackable* target) {
  if (target_) {
    (previous_ ? previous_->next_ : target_->first_link_) = next_;
    if (next_) next_->previous_ = previous_;
  }
  target_ = target;
  previous_ = nullptr;
  next_ = target ? std::exchange(target->first_link_, this) : nullptr;
  if (next_) next_->previous_ = this;
}

}  // namespace ovi
