#include "board/expansion_slot.h"

#include <array>

#include "base/format.h"
#include "board/form_driver.h"
#include "board/ifr_builder.h"
#include "board/string_table.h"
#include "platform/event.h"

namespace ovi::board {
namespace {

constexpr Guid kTemperatureRefreshGroup = MakeGuid("E4702B6D-81C9-4F13-85AA-7B09C6D3215E");
constexpr uint16_t kStore = 1;
constexpr uint16_t kOnlyForm = 1;
constexpr size_t kMaxPorts = 4;
constexpr uint8_t kFirstTemperature = 40;

// Keeps one switch for each of its ports in NVRAM.
class Card : public FormDriver {
 public:
  Card() : FormDriver(kCardFormsetGuid) {
    AddVarstore({kCardFormsetGuid, u"CardPorts", kMaxPorts});
    for (size_t port = 0; port < kMaxPorts; ++port) prompts_[port] = strings_.Add(Format(u"Port %u", port + 1));
  }

  Status Insert() {
    ports_ = 1;
    return Publish(Forms(), strings_.Packages());
  }

  Status AddPort() {
    if (!hii_handle() || ports_ == kMaxPorts) return Status::NotReady;
    ++ports_;
    return Update(Forms());
  }

 private:
  Bytes Forms() const {
    IfrBuilder ifr({.guid = kCardFormsetGuid, .title = title_, .help = help_});
    ifr.Varstore(kStore, kCardFormsetGuid, "CardPorts", kMaxPorts);
    ifr.Form(kOnlyForm, title_, [&] {
      for (size_t port = 0; port < ports_; ++port) {
        ifr.Checkbox(
            {.prompt = prompts_[port], .id = static_cast<uint16_t>(port + 1), .store = kStore, .offset = port});
      }
    });
    return ifr.Finish();
  }

  StringTable strings_;
  const StringToken title_ = strings_.Add(u"Serial Port Card");
  const StringToken help_ = strings_.Add(u"Switch the card's ports on and off.");
  std::array<StringToken, kMaxPorts> prompts_{};
  size_t ports_ = 0;
};

class Slot : public FormDriver {
 public:
  Slot() : FormDriver(kSlotFormsetGuid) { AddVarstore({kSlotFormsetGuid, u"SlotSensor", sizeof(temperature_)}); }

  Status Start() {
    StringTable strings;
    const StringToken title = strings.Add(u"Expansion Slot");
    IfrBuilder ifr({.guid = kSlotFormsetGuid, .title = title, .help = strings.Add(u"Hot-plug a card.")});
    const auto question = [&](SlotQuestion id, std::u16string_view prompt, uint16_t store, uint8_t flags) {
      return QuestionSpec{
          .prompt = strings.Add(prompt), .id = static_cast<uint16_t>(id), .store = store, .flags = flags};
    };
    const auto button = [&](SlotQuestion id, std::u16string_view prompt) {
      ifr.Action(question(id, prompt, 0, efi::IfrQuestion::kCallback));
    };
    ifr.Varstore(kStore, kSlotFormsetGuid, "SlotSensor", sizeof(temperature_));
    ifr.Form(kOnlyForm, title, [&] {
      button(SlotQuestion::InsertCard, u"Insert Card");
      button(SlotQuestion::AddPort, u"Add Port");
      button(SlotQuestion::RemoveCard, u"Remove Card");
      button(SlotQuestion::Measure, u"Measure Again");
      ifr.Numeric(question(SlotQuestion::Temperature, u"Slot Temperature", kStore, efi::IfrQuestion::kReadOnly), {},
                  [&] { ifr.RefreshId(kTemperatureRefreshGroup); });
    });
    return Publish(ifr.Finish(), strings.Packages());
  }

 private:
  // The browser writes every varstore back when it saves, but a reading is not for it to set.
  Bytes Load(const Varstore&) override { return {temperature_}; }
  Status Store(const Varstore&, ByteSpan) override { return Status::Success; }

  Status OnCallback(const Call& call) override {
    if (call.action != efi::CallbackAction::Changed) return Status::Unsupported;
    switch (static_cast<SlotQuestion>(call.question_id)) {
      case SlotQuestion::InsertCard:
        return card_.Insert();
      case SlotQuestion::AddPort:
        return card_.AddPort();
      case SlotQuestion::RemoveCard:
        card_.Withdraw();
        return Status::Success;
      case SlotQuestion::Measure:
        ++temperature_;
        return SignalEventGroup(kTemperatureRefreshGroup);
      default:
        return Status::Unsupported;
    }
  }

  Card card_;
  uint8_t temperature_ = kFirstTemperature;
};

}  // namespace

Status InstallExpansionSlot() {
  static Slot slot;
  return slot.Start();
}

}  // namespace ovi::board
