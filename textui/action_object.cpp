#include "textui/action_object.h"

#include "core/hooks.h"

namespace ovi {

BrowserAction MouseEventToAction(const PointerEvent& event) {
  switch (event.kind) {
    case PointerEvent::Kind::RightClick:
      return BrowserAction::Escape;
    case PointerEvent::Kind::Click:
      return BrowserAction::PointerClick;
    case PointerEvent::Kind::DoubleClick:
      return BrowserAction::Enter;
    case PointerEvent::Kind::Press:
      return BrowserAction::PointerPress;
    case PointerEvent::Kind::Release:
      return BrowserAction::PointerRelease;
  }
  return BrowserAction::None;
}

// Without the timer there are no ticks, and keys still work.
ActionObject::ActionObject() {
  (void)timer_.StartPeriodicTimer(Milliseconds(100), [this] { ++tick_counter_; });
}

Status ActionObject::GetAction() {
  if (pending()) return Status::Success;
  if (const uint32_t count = tick_counter_.exchange(0)) {
    pending_ = Ticks{count};
    return Status::Success;
  }
  const Result<KeyRecord> key = TextReadKey();
  if (!key) return Status::Unsupported;
  pending_ = *key;
  return Status::Success;
}

bool ActionObject::Next() {
  Clear();
  return Succeeded(GetAction());
}

uint32_t ActionObject::ticks() const {
  const Ticks* ticks = std::get_if<Ticks>(&pending_);
  return ticks ? ticks->count : 0;
}

BrowserAction ActionObject::ToBrowserAction() const {
  if (key()) return CallHook<HookId::KeyToAction>(*key());
  if (pointer()) return CallHook<HookId::MouseEventToAction>(*pointer());
  return BrowserAction::None;
}

}  // namespace ovi
