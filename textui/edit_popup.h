#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "textui/line_editor.h"
#include "textui/popup_window.h"

namespace ovi {

// A box in which a text or a password is typed.
class EditPopup final : public PopupWindow {
 public:
  enum class Mode { Text, Password };
  enum class Outcome { Accepted, Cancelled };

  // An initial text that is too long is cut.
  EditPopup(std::u16string prompt, size_t max_length, std::u16string_view text, Mode mode);
  // For a string or password question, with its prompt and its maximum size.
  EditPopup(const ControlRecord& question, std::u16string_view text, Mode mode);

  Status Draw() override;
  Status HandleAction(ActionObject& action) override;

  // Puts the console's cursor behind the text. The flush hides it, so this comes after the flush.
  void ShowCursor() const;

  const SecretText& text() const { return editor_.text(); }
  // Set by Enter or Esc. Esc also takes back what was typed.
  std::optional<Outcome> outcome() const { return outcome_; }

 private:
  void Finish(Outcome outcome);

  LineEditor editor_;
  SecretText backup_;
  size_t input_rows_ = 1;
  size_t cursor_column_ = 0;
  size_t cursor_row_ = 0;
  std::optional<Outcome> outcome_;
};

// Shows the popup, with the console's cursor, until it is answered.
EditPopup::Outcome EditPopupRun(EditPopup& popup, ActionObject& action);

}  // namespace ovi
