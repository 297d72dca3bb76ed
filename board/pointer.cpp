/*
 * Turns the tablet's reports into a queue of pointer states that a caller drains one Poll at a
 * time. OnReport adds to the queue, Poll moves the oldest entry into `current`, and GetPosition
 * and GetButtons look at `current` alone. Poll and ForgetWaiting raise the TPL while they change
 * the queue, so that no report comes in halfway.
 */
#include "board/pointer.h"

#include "base/bytes.h"
#include "board/usb_tablet.h"
#include "platform/board/cursor_pointer.h"
#include "platform/firmware.h"
#include "platform/protocols.h"
#include "platform/uefi/usb_io.h"

namespace ovi::board {
namespace {

using efi::PointerButton;
using Protocol = efi::CursorPointerProtocol;

// The subclass of a HID interface that does not speak a boot protocol.
constexpr uint8_t kNoBootInterface = 0;

// Nobody may be polling: during POST, or while a loader runs.
constexpr size_t kMaxWaitingStates = 32;

struct State {
  int32_t x = kTabletRange / 2;
  int32_t y = kTabletRange / 2;
  PointerButton button = PointerButton::None;

  friend bool operator==(const State&, const State&) = default;
};

struct Range {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = kTabletRange;
  int32_t bottom = kTabletRange;
};

Range range;
State current;
std::vector<State> waiting;
bool changed_in_last_poll = false;

// What a new state is compared with: the last one queued or, when nothing waits, the last one
// polled.
State Newest() { return waiting.empty() ? current : waiting.back(); }

// A caller that polls slowly misses the middle of a move, but never a press or a release.
void Enqueue(const State& state) {
  if (state == Newest()) return;
  const State before_newest = waiting.size() > 1 ? waiting[waiting.size() - 2] : current;
  // A move is replaced only if the new state and the two before it share one button. With no
  // button held, a move to x = 20 replaces a waiting move to x = 10. A press there is appended,
  // and so is the first drag after it, which keeps the place of the press.
  const bool extends_move = !waiting.empty() && state.button == Newest().button && state.button == before_newest.button;
  if (extends_move || waiting.size() == kMaxWaitingStates) waiting.pop_back();
  waiting.push_back(state);
}

// The protocol takes one button at a time, so of several held the left wins over the right, and
// the right over the middle.
PointerButton ButtonOf(const TabletReport& report) {
  if (report.buttons & TabletReport::kLeft) return PointerButton::Left;
  if (report.buttons & TabletReport::kRight) return PointerButton::Right;
  return report.buttons & TabletReport::kMiddle ? PointerButton::Third : PointerButton::None;
}

Status OnReport(void* data, size_t size, void*, uint32_t) {
  const auto report = ReadAt<TabletReport>({static_cast<const uint8_t*>(data), data ? size : 0});
  if (!report) return Status::DeviceError;
  const State state{report->x, report->y, ButtonOf(*report)};
  // The move is queued first, with the old button, so that a press or release happens at the new
  // place. Going from x = 100 to 200 while pressing left queues 200 without a button, then 200
  // with the left one.
  Enqueue({state.x, state.y, Newest().button});
  // A wheel turn is a button that lasts for one state; the state queued after it brings back the
  // real button.
  if (report->wheel) Enqueue({state.x, state.y, report->wheel > 0 ? PointerButton::WheelUp : PointerButton::WheelDown});
  Enqueue(state);
  return Status::Success;
}

Status Poll(Protocol*) {
  const RaisedTpl without_reports(efi::Tpl::Notify);
  // Set on an empty poll too, so IsActive turns false again once the queue has run dry and no
  // button is held.
  changed_in_last_poll = !waiting.empty();
  if (waiting.empty()) return Status::NotReady;
  current = waiting.front();
  waiting.erase(waiting.begin());
  return Status::Success;
}

Status ForgetWaiting(Protocol*) {
  const RaisedTpl without_reports(efi::Tpl::Notify);
  // Keeps the latest position but no button. It has to come before the clear, which would make
  // Newest fall back to the older `current`.
  current = {Newest().x, Newest().y};
  waiting.clear();
  return Status::Success;
}

Status SetRange(Protocol* self, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  range = {left, top, right, bottom};
  return ForgetWaiting(self);
}

// States stay in tablet units and are scaled only here. With left 0 and right 1024, an x of 0
// gives 0 and an x of kTabletRange gives 1024.
Status GetPosition(Protocol*, int32_t* x, int32_t* y, int32_t* z) {
  *x = range.left + current.x * (range.right - range.left) / kTabletRange;
  *y = range.top + current.y * (range.bottom - range.top) / kTabletRange;
  if (z) *z = 0;
  return Status::Success;
}

// The tablet has one resolution and needs no servicing, and this board never draws a cursor itself.
Protocol protocol = {
    .Poll = Poll,
    .SetRange = SetRange,
    .Start = ForgetWaiting,
    .Stop = ForgetWaiting,
    .GetPosition = GetPosition,
    .SetResolution = [](Protocol*, efi::PointerResolution) { return Status::Success; },
    .GetButtons =
        [](Protocol*, PointerButton* button) {
          *button = current.button;
          return Status::Success;
        },
    .Release = ForgetWaiting,
    .SetCursorMode = [](Protocol*, efi::CursorMode) { return Status::Success; },
    .IsActive = [](Protocol*) -> efi::Boolean { return changed_in_last_poll || current.button != PointerButton::None; },
    .Service = [](Protocol*) {},
};

// Its keyboard and mouse have the same vendor, but speak a boot protocol.
bool IsTablet(efi::UsbIoProtocol& usb) {
  efi::UsbDeviceDescriptor device{};
  efi::UsbInterfaceDescriptor interface {};
  return Succeeded(usb.GetDeviceDescriptor(&usb, &device)) && Succeeded(usb.GetInterfaceDescriptor(&usb, &interface)) &&
         device.vendor_id == kTabletVendor &&
         interface.interface_class == efi::UsbInterfaceDescriptor::kHumanInterfaceClass &&
         interface.interface_subclass == kNoBootInterface;
}

}  // namespace

Status InstallPointer() {
  // Enqueue never holds more than this, so adding a state from a report does not reallocate.
  waiting.reserve(kMaxWaitingStates);
  for (efi::Handle handle : LocateHandles<efi::UsbIoProtocol>()) {
    efi::UsbIoProtocol& usb = *HandleProtocol<efi::UsbIoProtocol>(handle);
    efi::UsbEndpointDescriptor endpoint{};
    if (!IsTablet(usb) || Failed(usb.GetEndpointDescriptor(&usb, 0, &endpoint))) continue;
    // A tablet that will not report leaves the pointer still, and the keys work.
    (void)usb.AsyncInterruptTransfer(&usb, endpoint.address, true, endpoint.interval, endpoint.max_packet_size,
                                     OnReport, nullptr);
  }
  return InstallProtocol(protocol);
}

}  // namespace ovi::board
