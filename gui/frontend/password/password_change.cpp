#include "gui/frontend/password/password_change.h"

#include "base/bytes.h"
#include "boot/drive_security.h"
#include "core/forms/callbacks.h"
#include "core/forms/password_question.h"
#include "core/forms/question_value.h"
#include "core/ifr/ifr_accessors.h"
#include "textui/text_helpers.h"

namespace ovi {
namespace {

bool IsCurrentPassword(const ControlRecord& question, std::u16string_view typed) {
  return IsDriveQuestion(question) ? Succeeded(HddPasswordCheckQuestion(question, typed))
                                   : MatchesStoredPassword(question, typed);
}

bool HasAllowedLength(const ControlRecord& question, std::u16string_view password) {
  return password.size() >= IfrGetMinValue(question.opcode) && password.size() <= IfrGetMaxValue(question.opcode);
}

Status StoreInDrive(const ControlRecord& question, std::u16string_view password) {
  const Status status = HddPasswordSetFromQuestion(question, password);
  SaveHddSecurityItemState();
  if (Succeeded(status) && question.flags.Has(ControlFlag::Interactive)) {
    // The form's driver is only told: the drive has the password by now, and the variable must not keep it.
    (void)OfferControlValue(question, BytesOfElements(password));
    (void)SetControlValue(question, {});
  }
  return status;
}

}  // namespace

bool PasswordIsSet(const ControlRecord& question) {
  return IsDriveQuestion(question) ? Succeeded(HddPasswordCheckQuestion(question)) : HasStoredPassword(question);
}

PasswordOutcome PasswordValidate(const ControlRecord& question, PasswordEntry entry) {
  if (IsPasswordQuestion(question)) {
    for (SecretText* text : {&entry.current, &entry.wanted, &entry.confirmation}) StrToUpperN(text->characters());
  }
  if (PasswordIsSet(question)) {
    if (entry.current.empty()) return PasswordOutcome::Invalid;
    if (!IsCurrentPassword(question, entry.current)) return PasswordOutcome::InvalidCurrent;
    if (entry.wanted.empty() && entry.confirmation.empty() && !IsDriveQuestion(question)) {
      return PasswordOutcome::ClearOld;
    }
  }
  const bool is_valid = HasAllowedLength(question, entry.wanted) && entry.wanted.view() == entry.confirmation.view();
  return is_valid ? StorePassword(question, entry.wanted) : PasswordOutcome::Invalid;
}

PasswordOutcome StorePassword(const ControlRecord& question, std::u16string_view password) {
  const Status status = IsDriveQuestion(question) ? StoreInDrive(question, password)
                                                  : EditControlValue(question, BytesOfElements(password));
  return Succeeded(status) ? PasswordOutcome::Stored : PasswordOutcome::Refused;
}

}  // namespace ovi
