#include "core/forms/password_question.h"

#include <algorithm>

#include "core/forms/question_value.h"
#include "core/password_text.h"
#include "core/variables/variable_cache.h"

namespace ovi {
namespace {

SecretBytes StoredBytes(const ControlRecord& question) {
  SecretBytes stored(ControlValueWidth(question));
  // A field that its variable does not reach was never given a password, so it reads as none.
  (void)VarGetValue(question.variable, question.var_offset, stored);
  return stored;
}

}  // namespace

bool HasStoredPassword(const ControlRecord& question) {
  return std::ranges::any_of(StoredBytes(question), [](uint8_t byte) { return byte != 0; });
}

bool MatchesStoredPassword(const ControlRecord& question, std::u16string_view typed) {
  const SecretBytes stored = StoredBytes(question);
  if (IsPasswordQuestion(question) && stored == DupStringWithHook(typed, stored.size())) return true;
  // A form set may have stored a system password merely upper-cased, and the prompt at POST takes that too.
  SecretBytes plain(stored.size());
  CopyZeroExtended(plain, BytesOfElements(typed));
  return stored == plain;
}

}  // namespace ovi
