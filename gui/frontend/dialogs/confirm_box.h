#pragma once

#include <functional>

#include "gui/frontend/items/page.h"
#include "platform/board/post_services.h"

namespace ovi {

enum class MessageBoxAnswer : uint8_t { OkOrYes = 0, CancelOrNo = 1 };

// The one popup for every yes-or-no step and every message: a title, a text and two buttons.
class ConfirmBox final : public PopupPage {
 public:
  explicit ConfirmBox(SetupRun& run) : PopupPage(run) {}

  // Shows the question and returns at once. The button's handler then says which page comes next; without one, and on
  // Esc, it is the current page.
  void Ask(ItemText title, ItemText message, std::function<void()> on_ok, std::function<void()> on_cancel = nullptr);

  // Shows a message and returns at once. "Ok" and Esc both leave it to the handler to show the next page.
  void Tell(ItemText title, ItemText message, std::function<void()> on_close);

  // Waits for the answer, which Esc gives as CancelOrNo, and returns to the current page. Any type but Ok and YesNo has
  // the buttons "Ok" and "Cancel".
  MessageBoxAnswer ShowMessageBox(ItemText title, ItemText message, efi::MessageBoxType type = efi::MessageBoxType::Ok);

  // Of message boxes, in this run.
  size_t shown_count() const { return shown_count_; }

 private:
  bool CoversInputPanel() const override { return true; }
  void Fill(ItemText title, ItemText message, efi::MessageBoxType type);
  bool OnClose() override;

  std::function<void()> on_escape_;
  MessageBoxAnswer answer_ = MessageBoxAnswer::CancelOrNo;
  size_t shown_count_ = 0;
};

}  // namespace ovi
