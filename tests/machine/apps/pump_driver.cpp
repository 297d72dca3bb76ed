// An expansion card whose own firmware switches its pump on and off every few seconds, and signals the event group of
// the pump's question each time. No key is pressed for it: the row and the rows that depend on it must follow.
#include <array>

#include "board/form_driver.h"
#include "board/ifr_builder.h"
#include "board/string_table.h"
#include "platform/event.h"
#include "platform/firmware.h"

namespace ovi::board {
namespace {

constexpr Guid kCardGuid = MakeGuid("88F12686-D3ED-4DEC-8462-843B402DDE0F");
constexpr Guid kPumpGroup = MakeGuid("80C48E90-0E30-4027-B34D-8236E578C8E0");
constexpr uint16_t kStore = 1;
constexpr uint16_t kPump = 1;
constexpr uint16_t kSpeed = 2;
constexpr uint8_t kOff = 0;
constexpr uint8_t kRunning = 1;
constexpr uint8_t kFullSpeed = 100;
constexpr Duration kSwitchPeriod = Seconds(3);

class Card final : public FormDriver {
 public:
  Card() : FormDriver(kCardGuid) {
    AddVarstore({kCardGuid, u"PumpCard", state_.size()});
    IfrBuilder ifr({.guid = kCardGuid, .title = title_});
    ifr.Varstore(kStore, kCardGuid, "PumpCard", state_.size());
    ifr.Form(1, title_, [&] {
      ifr.OneOf({.prompt = strings_.Add(u"Pump"), .id = kPump, .store = kStore, .offset = 0}, efi::IfrType::Uint8, [&] {
        ifr.Option(strings_.Add(u"Off"), kOff);
        ifr.Option(strings_.Add(u"Running"), kRunning);
        ifr.RefreshId(kPumpGroup);
      });
      ifr.GrayOutIf(Expr::Equals(kPump, kOff), [&] {
        ifr.Numeric({.prompt = strings_.Add(u"Pump Speed"), .id = kSpeed, .store = kStore, .offset = 1},
                    {.max = kFullSpeed});
      });
      ifr.SuppressIf(Expr::Equals(kPump, kOff), [&] { ifr.Text(strings_.Add(u"The pump is running.")); });
    });
    // The machine test sees on the screen whether the card's forms and switching took.
    (void)Publish(ifr.Finish(), strings_.Packages());
    (void)timer_.StartPeriodicTimer(kSwitchPeriod, [this] {
      state_[0] = state_[0] == kOff ? kRunning : kOff;
      (void)SignalEventGroup(kPumpGroup);
    });
  }

 private:
  // The pump is the card's to run; what setup stores is only the speed.
  Bytes Load(const Varstore&) override { return {state_.begin(), state_.end()}; }
  Status Store(const Varstore&, ByteSpan value) override {
    if (value.size() == state_.size()) state_[1] = value[1];
    return Status::Success;
  }

  StringTable strings_;
  StringToken title_ = strings_.Add(u"Pump card");
  std::array<uint8_t, 2> state_ = {kOff, kFullSpeed / 2};
  Event timer_;
};

}  // namespace
}  // namespace ovi::board

ovi::Status ImageMain(ovi::efi::Handle, ovi::efi::SystemTable*) {
  static ovi::board::Card card;
  return ovi::Status::Success;
}
