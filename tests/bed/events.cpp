#include <algorithm>
#include <map>

#include "tests/bed/internal.h"
#include "tests/bed/scheduler.h"

namespace ovi::bed {
namespace {

constexpr Duration kPollTime = Milliseconds(1);

struct EventRecord {
  uint32_t type;
  efi::Tpl level;
  efi::EventNotify notify;
  void* context;
  std::optional<Guid> group;
  bool signaled = false;
  std::optional<uint64_t> due;
  uint64_t period = 0;
};

// Events are numbers that are never used twice, so a closed one is always recognised.
struct Events {
  std::map<efi::Event, EventRecord> records;
  std::vector<efi::Event> queued;
  uintptr_t last_number = 0xE0000;
  efi::Tpl level = efi::Tpl::Application;
};

Events& TheEvents() { return Lasting<Events>(); }

EventRecord* Find(efi::Event event) {
  const auto found = TheEvents().records.find(event);
  return found == TheEvents().records.end() ? nullptr : &found->second;
}

void QueueNotify(efi::Event event) {
  std::vector<efi::Event>& queued = TheEvents().queued;
  if (std::find(queued.begin(), queued.end(), event) == queued.end()) queued.push_back(event);
}

Status CreateEventEx(uint32_t type, efi::Tpl level, efi::EventNotify notify, void* context, const Guid* group,
                     efi::Event* event) {
  const bool notifies = type & (efi::kEventNotifySignal | efi::kEventNotifyWait);
  if (!event || (notifies && (!notify || level <= efi::Tpl::Application))) return Status::InvalidParameter;
  if (const Status fault = Injected(Call::CreateEvent); Failed(fault)) return fault;
  *event = reinterpret_cast<efi::Event>(++TheEvents().last_number);
  TheEvents().records[*event] = {type, level, notify, context, group ? std::optional(*group) : std::nullopt};
  return Status::Success;
}

Status SetTimer(efi::Event event, efi::TimerDelay kind, uint64_t time) {
  EventRecord* record = Find(event);
  if (!record || !(record->type & efi::kEventTimer)) return Status::InvalidParameter;
  if (const Status fault = Injected(Call::SetTimer); Failed(fault)) return fault;
  record->due = kind == efi::TimerDelay::Cancel ? std::nullopt : std::optional(Now().hundreds_of_nanoseconds + time);
  record->period = kind == efi::TimerDelay::Periodic ? std::max<uint64_t>(time, 1) : 0;
  return Status::Success;
}

Status SignalEvent(efi::Event event) {
  if (!Find(event)) Misuse("SignalEvent of a closed event");
  SignalWithoutDispatch(event);
  DispatchNotifies();
  return Status::Success;
}

Status CloseEvent(efi::Event event) {
  if (!TheEvents().records.erase(event)) Misuse("CloseEvent of a closed event");
  std::erase(TheEvents().queued, event);
  ForgetRegistrations(event);
  return Status::Success;
}

Status TestEvent(efi::Event event) {
  const EventRecord* record = Find(event);
  if (!record || (record->type & efi::kEventNotifySignal)) return Status::InvalidParameter;
  if (!record->signaled && (record->type & efi::kEventNotifyWait)) {
    QueueNotify(event);
    DispatchNotifies();
  }
  return std::exchange(Find(event)->signaled, false) ? Status::Success : Status::NotReady;
}

Status CheckEvent(efi::Event event) {
  const Status status = TestEvent(event);
  if (status == Status::NotReady) Idle(kPollTime);
  return status;
}

Status WaitForEvent(size_t count, const efi::Event* events, size_t* index) {
  if (TheEvents().level != efi::Tpl::Application) return Status::Unsupported;
  if (count == 0) return Status::InvalidParameter;
  for (;; Idle(Milliseconds(5))) {
    for (*index = 0; *index < count; ++*index) {
      if (const Status status = TestEvent(events[*index]); status != Status::NotReady) return status;
    }
  }
}

efi::Tpl RaiseTpl(efi::Tpl level) {
  if (level < TheEvents().level) Misuse("RaiseTpl to a lower level");
  return std::exchange(TheEvents().level, level);
}

void RestoreTpl(efi::Tpl level) {
  if (level > TheEvents().level) Misuse("RestoreTpl to a higher level");
  TheEvents().level = level;
  DispatchNotifies();
}

}  // namespace

void SignalWithoutDispatch(efi::Event event) {
  const std::optional<Guid> group = Find(event)->group;
  for (auto& [member, record] : TheEvents().records) {
    if (member != event && (!group || record.group != group)) continue;
    if (record.type & efi::kEventNotifySignal) {
      QueueNotify(member);
    } else {
      record.signaled = true;
    }
  }
}

void DispatchNotifies() {
  Events& events = TheEvents();
  for (;;) {
    const auto next = std::max_element(events.queued.begin(), events.queued.end(),
                                       [](efi::Event a, efi::Event b) { return Find(a)->level < Find(b)->level; });
    if (next == events.queued.end() || Find(*next)->level <= events.level) return;
    const efi::Event event = *next;
    const EventRecord record = *Find(event);
    events.queued.erase(next);
    const efi::Tpl interrupted = std::exchange(events.level, record.level);
    record.notify(event, record.context);
    events.level = interrupted;
  }
}

void FireDueTimers() {
  const uint64_t now = Now().hundreds_of_nanoseconds;
  for (auto& [event, record] : TheEvents().records) {
    if (!record.due || *record.due > now) continue;
    record.due = record.period ? std::optional(std::max(*record.due + record.period, now + 1)) : std::nullopt;
    SignalWithoutDispatch(event);
  }
  DispatchNotifies();
}

size_t EventCount() { return TheEvents().records.size(); }

void ProvideEvents(efi::BootServices& services) {
  services.RaiseTpl = RaiseTpl;
  services.RestoreTpl = RestoreTpl;
  services.CreateEventEx = CreateEventEx;
  services.CreateEvent = [](uint32_t type, efi::Tpl level, efi::EventNotify notify, void* context, efi::Event* event) {
    return CreateEventEx(type, level, notify, context, nullptr, event);
  };
  services.SetTimer = SetTimer;
  services.SignalEvent = SignalEvent;
  services.CloseEvent = CloseEvent;
  services.CheckEvent = CheckEvent;
  services.WaitForEvent = WaitForEvent;
  services.Stall = [](size_t microseconds) {
    Idle(Microseconds(microseconds));
    return Status::Success;
  };
}

}  // namespace ovi::bed
