#include "platform/event.h"

#include "platform/firmware.h"

namespace ovi {

void Stall(Duration time) {
  // Stall fails only for a time that overflows its counter, which these waits never ask for.
  (void)BootServices().Stall(time.hundreds_of_nanoseconds / Microseconds(1).hundreds_of_nanoseconds);
}

Status Event::Open(uint32_t type, Notify notify, efi::Tpl level, const Guid* group) {
  Close();
  notify_ = std::move(notify);
  efi::EventNotify forward = nullptr;
  if (notify_) {
    type |= efi::kEventNotifySignal;
    forward = [](efi::Event, void* self) { static_cast<Event*>(self)->notify_(); };
  }
  const Status status = group ? BootServices().CreateEventEx(type, level, forward, this, group, &handle_)
                              : BootServices().CreateEvent(type, level, forward, this, &handle_);
  if (Failed(status)) handle_ = nullptr;
  return status;
}

Status Event::Arm(efi::TimerDelay kind, Duration time, Notify notify, efi::Tpl level) {
  Status status = Open(efi::kEventTimer, std::move(notify), level);
  if (Succeeded(status)) status = BootServices().SetTimer(handle_, kind, time.hundreds_of_nanoseconds);
  if (Failed(status)) Close();
  return status;
}

Status Event::Create(Notify notify, efi::Tpl level) { return Open(0, std::move(notify), level); }

Status Event::JoinGroup(const Guid& group, Notify notify, efi::Tpl level) {
  return Open(0, std::move(notify), level, &group);
}

Status Event::StartTimer(Duration delay, Notify notify, efi::Tpl level) {
  return Arm(efi::TimerDelay::Relative, delay, std::move(notify), level);
}

Status Event::StartPeriodicTimer(Duration period, Notify notify, efi::Tpl level) {
  return Arm(efi::TimerDelay::Periodic, period, std::move(notify), level);
}

Status Event::WatchProtocol(const Guid& protocol, Notify notify, efi::Tpl level) {
  Status status = Create(std::move(notify), level);
  if (Succeeded(status)) status = BootServices().RegisterProtocolNotify(&protocol, handle_, &registration_);
  if (Failed(status)) Close();
  return status;
}

efi::Handle Event::NextArrival() {
  if (!registration_) return nullptr;
  efi::Handle arrived = nullptr;
  size_t size = sizeof(arrived);
  const Status status =
      BootServices().LocateHandle(efi::SearchType::ByRegisterNotify, nullptr, registration_, &size, &arrived);
  return Failed(status) ? nullptr : arrived;
}

void Event::Signal() {
  // Signalling a valid event cannot fail.
  if (handle_) (void)BootServices().SignalEvent(handle_);
}

bool Event::IsSignaled() { return handle_ && BootServices().CheckEvent(handle_) == Status::Success; }

void Event::Close() {
  registration_ = nullptr;
  // A close fails only for an event that is gone already.
  if (handle_) (void)BootServices().CloseEvent(std::exchange(handle_, nullptr));
}

Result<size_t> WaitForAny(std::initializer_list<efi::Event> events) {
  size_t index = 0;
  const Status status = BootServices().WaitForEvent(events.size(), events.begin(), &index);
  if (Failed(status)) return status;
  return index;
}

Status SignalEventGroup(const Guid& group) {
  Event member;
  const Status status = member.JoinGroup(group, [] {});
  member.Signal();
  return status;
}

}  // namespace ovi
