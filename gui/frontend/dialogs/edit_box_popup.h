#pragma once

#include <optional>
#include <string>

#include "gui/frontend/items/page.h"

namespace ovi {

// Asks for one line of text.
class EditBoxPopup final : public PopupPage {
 public:
  explicit EditBoxPopup(SetupRun& run) : PopupPage(run) {}

  // Waits for the answer and returns to the current page. Nothing when the user cancels.
  std::optional<std::u16string> ShowEditBox(ItemText title, ItemText prompt, std::u16string text, size_t max_length);

 private:
  std::optional<std::u16string> answer_;
};

}  // namespace ovi
