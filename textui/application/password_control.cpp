#include "textui/application/password_control.h"

#include "base/bytes.h"
#include "core/forms/password_question.h"
#include "core/forms/question_value.h"
#include "core/hii_strings.h"
#include "core/ifr/ifr_accessors.h"
#include "core/message_box_record.h"
#include "resources/strings/password.h"
#include "textui/application/entry_controls.h"
#include "textui/choice_popup.h"
#include "textui/edit_popup.h"
#include "textui/text_helpers.h"

namespace ovi::text {
namespace {

constexpr uint8_t kYes = 0;

void ShowInvalidPassword() { PopupShowAndWait(message_box::kInvalidPassword, efi::MessageBoxType::Ok); }

}  // namespace

std::optional<SecretText> PasswordControl::PasswordAskText(StringToken prompt, ActionObject& action) const {
  EditPopup popup(OwnText(prompt), IfrGetMaxValue(control_->opcode), u"", EditPopup::Mode::Password);
  if (EditPopupRun(popup, action) != EditPopup::Outcome::Accepted) return std::nullopt;
  SecretText text = popup.text();
  if (IsPasswordQuestion(*control_)) StrToUpperN(text.characters());
  return text;
}

bool PasswordControl::IsSet() const {
  if (IsDriveQuestion(*control_)) return Succeeded(browser_.host().CheckDrivePassword(*control_, std::nullopt));
  return HasStoredPassword(*control_);
}

bool PasswordControl::PasswordMatchesStored(std::u16string_view typed) const {
  if (IsDriveQuestion(*control_)) return Succeeded(browser_.host().CheckDrivePassword(*control_, typed));
  return MatchesStoredPassword(*control_, typed);
}

bool PasswordControl::AskCurrentPassword(ActionObject& action) const {
  const std::optional<SecretText> typed = PasswordAskText(StringId::EnterCurrentPassword, action);
  if (typed && PasswordMatchesStored(*typed)) return true;
  if (typed) ShowInvalidPassword();
  return false;
}

std::optional<SecretText> PasswordControl::AskNewPassword(ActionObject& action) const {
  std::optional<SecretText> password = PasswordAskText(StringId::CreateNewPassword, action);
  while (password && password->empty()) {
    if (IsDriveQuestion(*control_) || !IsSet() ||
        PopupShowAndWait(message_box::kClearOldPassword, efi::MessageBoxType::YesNo) == kYes) {
      return password;
    }
    password = PasswordAskText(StringId::CreateNewPassword, action);
  }
  if (!password || !CheckTextLength(*control_, *password)) return std::nullopt;

  const std::optional<SecretText> again = PasswordAskText(StringId::ConfirmNewPassword, action);
  if (again && again->view() == password->view()) return password;
  ShowInvalidPassword();
  return std::nullopt;
}

void PasswordControl::Store(std::u16string_view password) {
  Status status = browser_.host().SetDrivePassword(*control_, password);
  if (status == Status::Unsupported) status = EditControlValue(*control_, BytesOfElements(password));
  if (!AfterEdit(status)) ShowInvalidPassword();
}

bool PasswordControl::HandleInput(BrowserAction meaning, ActionObject& action) {
  if (meaning != BrowserAction::Enter) return false;
  if (IsSet() && !AskCurrentPassword(action)) return true;
  if (const std::optional<SecretText> password = AskNewPassword(action)) Store(*password);
  return true;
}

}  // namespace ovi::text
