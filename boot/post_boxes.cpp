#include "boot/post_boxes.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "base/text.h"
#include "core/hii_strings.h"
#include "platform/event.h"
#include "platform/firmware.h"
#include "textui/action_object.h"
#include "textui/choice_popup.h"

namespace ovi {
namespace {

using efi::MessageBoxType;

constexpr size_t kMaxButtons = 4;

ChoicePopup::Content ContentOf(const char16_t* title, const char16_t* message, const char16_t* legend,
                               MessageBoxType type) {
  return {.title = std::u16string(ViewOf(title)),
          .message = std::u16string(ViewOf(message)),
          .type = type,
          .footer = std::u16string(ViewOf(legend))};
}

// Runs the box until it is answered, or until one of the caller's keys is pressed, which it gives.
std::optional<efi::PostKeySpec> RunWithKeys(ChoicePopup& popup, std::span<const efi::PostKeySpec> keys) {
  ActionObject action;
  while (!popup.choice()) {
    // Drawing goes into the screen buffer, which takes all it is given.
    (void)popup.Draw();
    if (!action.Next() || !action.key()) continue;
    const KeyRecord key = *action.key();
    // A key the box does not know leaves it open, which the loop sees.
    (void)popup.HandleAction(action);
    for (const efi::PostKeySpec& wanted : keys) {
      if (KeyMatches(key, wanted)) return wanted;
    }
    if (keys.empty() && !popup.has_buttons()) break;
  }
  return std::nullopt;
}

// A handle is the address of one of these. Whatever else a caller hands in is refused.
using ProgressBoxes = std::vector<std::unique_ptr<ChoicePopup>>;
ProgressBoxes& OpenProgressBoxes() {
  static ProgressBoxes boxes;
  return boxes;
}

void UpdateProgressBox(ChoicePopup& box, const char16_t* message, size_t percent, efi::PostKeySpec* pressed) {
  box.SetPercent(percent);
  if (message) box.SetMessage(message);
  // As above: the screen buffer takes all it is given.
  (void)box.Draw();

  ActionObject action;
  if (!action.Next() || !action.key() || !pressed) return;
  *pressed = {action.key()->scan_code, action.key()->character, action.key()->shift_state};
}

// There is one at a time. A timer closes only the box that it was set for.
struct InfoBox {
  std::optional<ChoicePopup> popup;
  efi::Event timer = nullptr;
};

InfoBox& TheInfoBox() {
  static InfoBox box;
  return box;
}

void InfoBoxTimeout(efi::Event timer, void*) {
  if (TheInfoBox().timer == timer) {
    TheInfoBox().timer = nullptr;
    TheInfoBox().popup.reset();
  }
  // A close fails only for an event that is gone already.
  (void)BootServices().CloseEvent(timer);
}

// The caller gets the event and may signal or close it, so no Event object can own it.
Result<efi::Event> StartInfoBoxTimer(size_t seconds) {
  efi::Event timer = nullptr;
  Status status = BootServices().CreateEvent(efi::kEventTimer | efi::kEventNotifySignal, efi::Tpl::Callback,
                                             InfoBoxTimeout, nullptr, &timer);
  if (Failed(status)) return status;
  status = BootServices().SetTimer(timer, efi::TimerDelay::Relative, Seconds(seconds).hundreds_of_nanoseconds);
  if (Succeeded(status)) return timer;
  // As above.
  (void)BootServices().CloseEvent(timer);
  return status;
}

}  // namespace

uint8_t PostShowPopupMessage(std::u16string_view title, std::u16string_view message, MessageBoxType type) {
  ActionObject action;
  ChoicePopup popup({.title = std::u16string(title), .message = std::u16string(message), .type = type});
  return ChoicePopupRun(popup, action);
}

Status PostShowMessageBoxExText(const char16_t* title, const char16_t* message, const char16_t* legend, uint32_t flags,
                                MessageBoxType type, const StringToken* options, uint16_t option_count,
                                const efi::PostKeySpec* keys, uint16_t key_count, uint8_t* selection,
                                efi::PostKeySpec* pressed) {
  if (!SystemTable().con_in) return Status::NotReady;
  const bool listed = efi::ButtonsOf(type) == MessageBoxType::ButtonList;
  if (!title || !message || (!options && (listed || option_count > 0)) || (!keys && key_count > 0)) {
    return Status::InvalidParameter;
  }
  if (listed && option_count > kMaxButtons) return Status::Unsupported;

  ChoicePopup::Content content = ContentOf(title, message, legend, type);
  content.colors = efi::MessageBoxColors{flags & ~efi::kMessageBoxClearsScreen};
  for (const StringToken option : std::span(options, option_count)) content.buttons.push_back(OwnText(option));
  if ((flags & efi::kMessageBoxClearsScreen) != 0) TextClearScreen();

  ChoicePopup popup(std::move(content));
  const std::optional<efi::PostKeySpec> key = RunWithKeys(popup, {keys, key_count});
  if (key && pressed) *pressed = *key;
  if (popup.choice() && selection) *selection = *popup.choice();
  return Status::Success;
}

Status PostShowProgressBoxText(efi::ProgressBoxAction action, const char16_t* title, const char16_t* message,
                               const char16_t* legend, size_t percent, void** handle, efi::PostKeySpec* pressed) {
  using enum efi::ProgressBoxAction;
  if (action != Open && action != Update && action != Close) return Status::Success;
  if (!handle) return Status::Unsupported;

  ProgressBoxes& boxes = OpenProgressBoxes();
  if (action == Open) {
    boxes.push_back(std::make_unique<ChoicePopup>(ContentOf(title, message, legend, MessageBoxType::Progress)));
    *handle = boxes.back().get();
    return boxes.back()->Draw();
  }

  const auto box = std::find_if(boxes.begin(), boxes.end(), [&](const auto& open) { return open.get() == *handle; });
  if (box == boxes.end()) return Status::Unsupported;
  if (action == Update) UpdateProgressBox(**box, message, percent, pressed);
  if (action == Close) boxes.erase(box);
  return Status::Success;
}

Status PostShowInfoBoxText(const char16_t* title, const char16_t* message, size_t seconds, efi::Event* timer) {
  // The timer of the box that is being replaced must not fire half-way.
  const RaisedTpl no_timers(efi::Tpl::Callback);
  InfoBox& box = TheInfoBox();
  box.timer = nullptr;
  // As above: the screen buffer takes all it is given.
  (void)box.popup.emplace(ContentOf(title, message, nullptr, MessageBoxType::NoButtons)).Draw();
  if (seconds == 0) return Status::Success;

  const Result<efi::Event> started = StartInfoBoxTimer(seconds);
  box.timer = started.value_or(nullptr);
  if (timer) *timer = box.timer;
  return started.status();
}

}  // namespace ovi
