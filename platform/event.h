#pragma once

#include <compare>
#include <functional>
#include <initializer_list>

#include "platform/uefi/boot_services.h"

namespace ovi {

// A span of time in the firmware's timer unit.
struct Duration {
  uint64_t hundreds_of_nanoseconds = 0;

  friend constexpr auto operator<=>(Duration, Duration) = default;
};
constexpr Duration Microseconds(uint64_t count) { return {count * 10}; }
constexpr Duration Milliseconds(uint64_t count) { return Microseconds(count * 1000); }
constexpr Duration Seconds(uint64_t count) { return Milliseconds(count * 1000); }

void Stall(Duration time);

// A firmware event, closed with its owner. The firmware keeps the object's address, so it cannot move.
// Creating it anew closes the earlier event. A notify function may close its own event, but not destroy or re-create
// it.
class Event {
 public:
  using Notify = std::function<void()>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { Close(); }

  // Without a notify function, an event is for IsSignaled and WaitForAny.
  Status Create(Notify notify = {}, efi::Tpl level = efi::Tpl::Callback);
  Status JoinGroup(const Guid& group, Notify notify, efi::Tpl level = efi::Tpl::Callback);
  Status StartTimer(Duration delay, Notify notify = {}, efi::Tpl level = efi::Tpl::Callback);
  Status StartPeriodicTimer(Duration period, Notify notify = {}, efi::Tpl level = efi::Tpl::Callback);

  // Notifies whenever the protocol is installed; NextArrival then gives each new handle once, and null after the last.
  Status WatchProtocol(const Guid& protocol, Notify notify, efi::Tpl level = efi::Tpl::Callback);
  efi::Handle NextArrival();

  void Signal();
  // Consumes the signal.
  bool IsSignaled();
  void Close();

  efi::Event handle() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }

 private:
  Status Open(uint32_t type, Notify notify, efi::Tpl level, const Guid* group = nullptr);
  Status Arm(efi::TimerDelay kind, Duration time, Notify notify, efi::Tpl level);

  efi::Event handle_ = nullptr;
  void* registration_ = nullptr;
  Notify notify_;
};

// The position of the first event signalled. The firmware refuses to wait above the application level.
Result<size_t> WaitForAny(std::initializer_list<efi::Event> events);

Status SignalEventGroup(const Guid& group);

}  // namespace ovi
