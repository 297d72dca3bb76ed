// The user and administrator passwords, and the access level that they grant.
#pragma once

#include <cstddef>

#include "base/flags.h"
#include "core/flow_state.h"
#include "core/model/records.h"
#include "core/variables/password_record.h"

namespace ovi {

enum class InstalledPassword : uint32_t { User = 1, Administrator = 2 };
using PasswordMask = Flags<InstalledPassword>;

// The bytes of the PasswordRecord. A missing one, or one of another size, holds no passwords.
Bytes GetPasswordVariable();
PasswordMask GetPasswordInstalledMask();

// Both ask only until a level has been granted, and halt the machine after three wrong answers. The first tells
// whether it asked.
bool CheckUserPasswordAtPost();
void CheckAdminPasswordAtPost();

// The prompt itself. It counts `tries` down, and gives `NotAsked` when all were wrong.
SystemAccessLevel CheckPasswordAtBoot(size_t& tries);

// `SystemAccessLevel`: what the password prompt at POST or at the first setup entry granted, once per boot.
SystemAccessLevel AccessLevel();
// Only the level; `SetSystemAccess` also tells the forms.
void SetAccessLevel(SystemAccessLevel level);
// Also tells the forms, through the variable "SystemAccess".
void SetSystemAccess(SystemAccessLevel level);

// Whether a string or password question holds a text.
bool IsStringQuestionSet(const ControlRecord& question);

}  // namespace ovi
