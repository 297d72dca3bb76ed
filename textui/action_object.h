#pragma once

#include <atomic>
#include <cstdint>
#include <variant>

#include "platform/event.h"
#include "textui/key_input.h"

namespace ovi {

// A pointer event on the text screen.
struct PointerEvent {
  enum class Kind : uint32_t { RightClick = 1, Click = 2, DoubleClick = 4, Press = 6, Release = 9 };

  uint32_t row = 0;
  uint32_t column = 0;
  Kind kind{};
};

BrowserAction MouseEventToAction(const PointerEvent& event);

// The input of a text-mode loop: one pending key, pointer event or batch of timer ticks, ten of which make a second.
class ActionObject {
 public:
  ActionObject();
  ActionObject(const ActionObject&) = delete;
  ActionObject& operator=(const ActionObject&) = delete;

  // Keeps an action that is still pending; otherwise takes the ticks so far, or else waits briefly for a key.
  // Unsupported when nothing came.
  Status GetAction();
  // Consumes the pending action.
  void Clear() { pending_ = std::monostate(); }
  // Drops what is pending and tells whether something new came.
  bool Next();

  void Set(const KeyRecord& key) { pending_ = key; }
  void Set(const PointerEvent& event) { pending_ = event; }

  bool pending() const { return !std::holds_alternative<std::monostate>(pending_); }
  // Null, or 0, when the action is of another kind.
  const KeyRecord* key() const { return std::get_if<KeyRecord>(&pending_); }
  const PointerEvent* pointer() const { return std::get_if<PointerEvent>(&pending_); }
  uint32_t ticks() const;

  // What the board's hooks make of the key or pointer event.
  BrowserAction ToBrowserAction() const;

 private:
  struct Ticks {
    uint32_t count;
  };

  std::variant<std::monostate, KeyRecord, Ticks, PointerEvent> pending_;
  std::atomic<uint32_t> tick_counter_ = 0;  // Counted up by the timer, which can interrupt the loop anywhere.
  Event timer_;
  KeyboardClaim keyboard_;
};

}  // namespace ovi
