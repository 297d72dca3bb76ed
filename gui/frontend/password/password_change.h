// The rules by which a password question takes a new password.
#pragma once

#include "base/secret.h"
#include "core/model/records.h"
#include "platform/status.h"

namespace ovi {

// What the user has typed. A field that was left alone is the empty text.
struct PasswordEntry {
  SecretText current;
  SecretText wanted;
  SecretText confirmation;
};

enum class PasswordOutcome {
  Stored,
  ClearOld,  // Nothing is stored until the user has been asked.
  Invalid,
  InvalidCurrent,
  Refused,  // by the drive, the form's driver or the variable cache
};

bool PasswordIsSet(const ControlRecord& question);

// Checks the entry, and stores its new password if all is well.
PasswordOutcome PasswordValidate(const ControlRecord& question, PasswordEntry entry);

// Without any check. An empty password removes the old one.
PasswordOutcome StorePassword(const ControlRecord& question, std::u16string_view password);

}  // namespace ovi
