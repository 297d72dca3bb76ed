#pragma once

#include "core/message_box_record.h"
#include "gui/frontend/items/page.h"
#include "gui/frontend/password/password_change.h"
#include "gui/frontend/run/page_roles.h"

namespace ovi {

// Sets, changes or removes the password of a question. The typed texts are kept here alone, and only while the popup is
// in front: its fields see nothing but asterisks.
class PasswordPopup final : public PopupPage, public PasswordPopupRole {
 public:
  explicit PasswordPopup(SetupRun& run);

  void Open(const ControlRecord& question) override;

 private:
  bool CoversInputPanel() const override { return true; }
  bool OnClose() override;

  void ShowEmptyFields();
  void AddField(int top, StringToken prompt, SecretText& text);
  void AddButtons();
  void Conclude(PasswordOutcome outcome);
  void OfferRetry(MessageBoxRecord error);

  ControlRecord question_;
  PasswordEntry entry_;
};

}  // namespace ovi
