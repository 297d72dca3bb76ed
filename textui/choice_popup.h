#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/board/post_services.h"
#include "textui/memo_control.h"
#include "textui/popup_window.h"

namespace ovi {

struct MessageBoxRecord;

// A message with a row of buttons or a progress bar under it.
class ChoicePopup final : public PopupWindow {
 public:
  // Esc always gives this answer, whatever the buttons are.
  static constexpr uint8_t kCancelled = 1;

  struct Content {
    std::u16string title;
    std::u16string message;
    efi::MessageBoxType type = efi::MessageBoxType::NoButtons;
    efi::MessageBoxColors colors = efi::MessageBoxColors::Normal;
    std::u16string footer;                // shown when there are no buttons
    std::vector<std::u16string> buttons;  // of the type ButtonList
  };

  explicit ChoicePopup(Content content);

  Status Draw() override;
  Status HandleAction(ActionObject& action) override;

  // The box keeps its size.
  void SetMessage(std::u16string message);
  void SetPercent(uint64_t percent);

  bool has_buttons() const { return !buttons_.empty(); }
  // Set by Enter or Esc.
  std::optional<uint8_t> choice() const { return choice_; }

 private:
  void LayOut(std::u16string_view message);
  size_t ButtonColumn(size_t index, size_t cells) const;
  void DrawButtons(size_t row) const;
  void DrawProgress(size_t row) const;

  efi::MessageBoxType type_;
  std::vector<std::u16string> buttons_;
  MemoControl memo_;
  uint8_t selected_ = 0;
  size_t percent_ = 0;
  std::optional<uint8_t> choice_;
};

// Shows the popup until it is answered.
uint8_t ChoicePopupRun(ChoicePopup& popup, ActionObject& action);
uint8_t PopupShowAndWait(const MessageBoxRecord& record, efi::MessageBoxType type);

}  // namespace ovi
