#include "boot/password.h"

#include <algorithm>
#include <array>

#include "base/bytes.h"
#include "base/scoped.h"
#include "base/secret.h"
#include "boot/graphical_post_services.h"
#include "boot/password_dialog.h"
#include "core/announcements.h"
#include "core/hooks.h"
#include "core/status_codes.h"
#include "core/string_width.h"
#include "core/variables/variable_cache.h"
#include "platform/board/browser_variables.h"
#include "platform/variables.h"
#include "resources/strings/boxes.h"
#include "resources/strings/post.h"
#include "textui/key_input.h"
#include "textui/text_helpers.h"
#include "textui/text_screen.h"

namespace ovi {
namespace {

SystemAccessLevel access_level = SystemAccessLevel::NotAsked;

constexpr size_t kTries = 3;
constexpr size_t kMaxCharacters = PasswordRecord::kMaxCharacters;

PasswordRecord InstalledPasswords() {
  const Bytes variable = GetPasswordVariable();
  return variable.size() == sizeof(PasswordRecord) ? *ReadAt<PasswordRecord>(variable) : PasswordRecord{};
}

bool IsSet(const PasswordRecord::Password& password) { return password != PasswordRecord::Password{}; }

// A form set may have stored the password scrambled or merely upper-cased.
bool Matches(std::u16string_view typed, const PasswordRecord::Password& password) {
  if (typed.empty()) return false;
  std::array<char16_t, kMaxCharacters> candidate{};
  const ScopeExit wipe([&] { Wipe(MutableBytesOf(candidate)); });
  const auto retype = [&] {
    candidate = {};
    typed.copy(candidate.data(), candidate.size());
  };

  retype();
  StrToUpperN(candidate);
  if (SameBytes(BytesOf(candidate), password)) return true;
  retype();
  CallHook<HookId::EncodePassword>(std::span<char16_t>(candidate));
  return IsSet(password) && SameBytes(BytesOf(candidate), password);
}

SystemAccessLevel LevelOf(std::u16string_view typed) {
  const PasswordRecord record = InstalledPasswords();
  if (Matches(typed, record.administrator)) return SystemAccessLevel::Administrator;
  if (!Matches(typed, record.user)) return SystemAccessLevel::NotAsked;
  return IsSet(record.administrator) ? SystemAccessLevel::User : SystemAccessLevel::Administrator;
}

SystemAccessLevel AskUntilRight(size_t& tries, size_t width, PasswordField field) {
  while (tries > 0) {
    SecretText typed;
    const Status status = ReadPasswordText(typed, kMaxCharacters, field);
    if (status == Status::Aborted) continue;
    if (status == Status::Timeout) break;
    if (const SystemAccessLevel level = LevelOf(typed); level != SystemAccessLevel::NotAsked) return level;
    --tries;
    RedrawPasswordDialog(width, StringId::InvalidPassword, field,
                         tries > 0 ? AfterMessage::WaitForEnter : AfterMessage::Return);
  }
  return SystemAccessLevel::NotAsked;
}

void RequirePassword(efi::PasswordCheck check) {
  size_t tries = kTries;
  if (efi::GraphicalPostServices* graphical = LinkGraphicalPostServices()) {
    SetAccessLevel(SystemAccessLevel{graphical->CheckPassword(check, &tries, 0)});
  } else {
    CheckPasswordAtBoot(tries);
  }
  if (access_level != SystemAccessLevel::NotAsked) return;

  // Only a reset gets the machine out of here, which is what makes guessing slow.
  const KeyboardClaim keyboard;
  while (true) ReadConsoleKey();
}

}  // namespace

Bytes GetPasswordVariable() {
  const ByteSpan cached = CurrentValues().Value(VariableIndex::Passwords);
  return cached.size() == sizeof(PasswordRecord) ? ToVector(cached) : VarGetNvram(VariableIndex::Passwords);
}

PasswordMask GetPasswordInstalledMask() {
  const PasswordRecord record = InstalledPasswords();
  PasswordMask mask;
  mask.Set(InstalledPassword::User, IsSet(record.user));
  mask.Set(InstalledPassword::Administrator, IsSet(record.administrator));
  return mask;
}

bool CheckUserPasswordAtPost() {
  if (access_level != SystemAccessLevel::NotAsked) return false;
  if (!GetPasswordInstalledMask().Has(InstalledPassword::User)) return false;
  RequirePassword(efi::PasswordCheck::User);
  return true;
}

void CheckAdminPasswordAtPost() {
  if (access_level != SystemAccessLevel::NotAsked) return;
  if (GetPasswordInstalledMask().Has(InstalledPassword::Administrator))
    return RequirePassword(efi::PasswordCheck::Administrator);
  SetSystemAccess(SystemAccessLevel::Administrator);
}

SystemAccessLevel CheckPasswordAtBoot(size_t& tries) {
  AnnounceEvent(announcement::kPasswordPromptStart);
  ReportProgressCode(ProgressCode::PasswordPrompt);
  CallHook<HookId::PollHotKeys>();
  ResetConsoleInput();

  const KeyboardClaim keyboard;
  const ScreenSnapshot messages = TextSaveScreen();
  const size_t width = std::max(kMaxCharacters, GetStringColumns(nullptr, StringId::InvalidPassword));
  const PasswordField field = DrawPasswordDialog(StringId::EnterPassword, width);
  const SystemAccessLevel level = AskUntilRight(tries, width, field);

  if (level == SystemAccessLevel::NotAsked) {
    AnnounceEvent(announcement::kPasswordFailed);
    ReportErrorCode(ErrorCode::InvalidPassword, ErrorSeverity::Major);
    RedrawPasswordDialog(width, StringId::InvalidPassword, field, AfterMessage::Return);
  } else {
    TextClearScreen();
    TextFlushLines();
    SetSystemAccess(level);
    AnnounceEvent(level == SystemAccessLevel::User ? announcement::kUserPasswordAccepted
                                                   : announcement::kAdministratorPasswordAccepted);
  }
  AnnounceEvent(announcement::kPasswordPromptEnd);
  // Not flushed: a refusal is to stay on the screen.
  TextRestoreBuffer(messages);
  return level;
}

SystemAccessLevel AccessLevel() { return access_level; }

void SetAccessLevel(SystemAccessLevel level) { access_level = level; }

void SetSystemAccess(SystemAccessLevel level) {
  access_level = level;
  if (level == SystemAccessLevel::NotAsked) return;
  const uint8_t restricted = level == SystemAccessLevel::User;
  TraceIfFailed(WriteVariable(efi::kSystemAccess, efi::kVariableBootServiceAccess, BytesOf(restricted)),
                "SystemAccess could not be written: %r\n");
}

bool IsStringQuestionSet(const ControlRecord& question) {
  return VarGetNumber(question.variable, question.var_offset, sizeof(char16_t)).value_or(0) != 0;
}

}  // namespace ovi
