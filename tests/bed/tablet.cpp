// The USB tablet that the board's pointer driver expects.
#include "board/usb_tablet.h"
#include "platform/protocols.h"
#include "platform/uefi/usb_io.h"
#include "tests/bed/console.h"
#include "tests/bed/display.h"
#include "tests/bed/internal.h"
#include "tests/bed/scheduler.h"

namespace ovi::bed {
namespace {

// The report outlives each sending, so a button stays down while the pointer moves, and the
// pointer stays put while a button changes.
struct Tablet {
  board::TabletReport report{.x = board::kTabletRange / 2, .y = board::kTabletRange / 2};
  efi::UsbIoProtocol::TransferCallback callback = nullptr;
  void* context = nullptr;
};

efi::UsbIoProtocol usb = {
    .AsyncInterruptTransfer =
        [](auto*, uint8_t, efi::Boolean start, size_t, size_t, efi::UsbIoProtocol::TransferCallback callback,
           void* context) {
          // Stopping the transfer clears the callback, after which reports go nowhere.
          Lasting<Tablet>().callback = start ? callback : nullptr;
          Lasting<Tablet>().context = context;
          return Status::Success;
        },
    .GetDeviceDescriptor =
        [](auto*, efi::UsbDeviceDescriptor* descriptor) {
          *descriptor = {.vendor_id = board::kTabletVendor};
          return Status::Success;
        },
    .GetInterfaceDescriptor =
        [](auto*, efi::UsbInterfaceDescriptor* descriptor) {
          *descriptor = {.endpoint_count = 1, .interface_class = efi::UsbInterfaceDescriptor::kHumanInterfaceClass};
          return Status::Success;
        },
    .GetEndpointDescriptor =
        [](auto*, uint8_t, efi::UsbEndpointDescriptor* descriptor) {
          *descriptor = {.address = 0x81, .max_packet_size = 8, .interval = 4};
          return Status::Success;
        },
};

// Delivers the report at once, on the test's thread, and then gives the background work time to
// react. Without a callback the report is lost, but the time still passes.
void SendReport() {
  Tablet& tablet = Lasting<Tablet>();
  if (tablet.callback) (void)tablet.callback(&tablet.report, sizeof(tablet.report), tablet.context, 0);
  // The wheel is a relative movement and would turn again with the next report; position and
  // buttons are states and stay.
  tablet.report.wheel = 0;
  // Three passes of a polling loop, however long their drawing takes.
  for (int pass = 0; pass < 3; ++pass) RunFor(Milliseconds(10));
}

// The middle of the pixel, so that rounding cannot land on a neighbour.
uint16_t ToTablet(int pixel, int extent) {
  // Pixel 3 of 10 maps to 7/20 of the range, halfway between 3/10 and 4/10.
  return static_cast<uint16_t>((2 * pixel + 1) * board::kTabletRange / (2 * extent));
}

}  // namespace

void InstallTablet() { (void)InstallProtocol(usb); }

void MovePointer(int x, int y) {
  Lasting<Tablet>().report.x = ToTablet(x, Screen().width);
  Lasting<Tablet>().report.y = ToTablet(y, Screen().height);
  SendReport();
}

// Replaces the whole button state, so a button held before is released unless it is the same one.
void HoldButton(Button button) {
  Lasting<Tablet>().report.buttons = static_cast<uint8_t>(button);
  SendReport();
}

// One report per notch: -3 sends three reports of -1, and 0 sends none.
void TurnWheel(int notches_up) {
  for (int left = std::abs(notches_up); left > 0; --left) {
    Lasting<Tablet>().report.wheel = notches_up > 0 ? 1 : -1;
    SendReport();
  }
}

// Press and release go out as separate reports with time between them, so that a polling loop can
// see both.
void Click(int x, int y, Button button) {
  MovePointer(x, y);
  HoldButton(button);
  HoldButton(Button::None);
}

void Drag(int from_x, int from_y, int to_x, int to_y) {
  constexpr int kSteps = 8;
  MovePointer(from_x, from_y);
  HoldButton(Button::Left);
  for (int step = 1; step <= kSteps; ++step) {
    // Multiplying before dividing makes the last step land exactly on the target: from 0 to 100
    // the stops are 12, 25, 37 and so on up to 100.
    MovePointer(from_x + (to_x - from_x) * step / kSteps, from_y + (to_y - from_y) * step / kSteps);
  }
  HoldButton(Button::None);
}

}  // namespace ovi::bed
