#pragma once

#include "base/secret.h"
#include "textui/application/statement_control.h"

namespace ovi::text {

// Asks for the current password, the new one and its confirmation.
class PasswordControl final : public StatementControl {
 public:
  using StatementControl::StatementControl;

 private:
  bool HasValue() const override { return false; }
  bool HandleInput(BrowserAction meaning, ActionObject& action) override;

  // Nothing when the user cancels.
  std::optional<SecretText> PasswordAskText(StringToken prompt, ActionObject& action) const;
  bool IsSet() const;
  bool PasswordMatchesStored(std::u16string_view typed) const;
  bool AskCurrentPassword(ActionObject& action) const;
  std::optional<SecretText> AskNewPassword(ActionObject& action) const;
  void Store(std::u16string_view password);
};

}  // namespace ovi::text
