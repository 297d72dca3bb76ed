// Reading and writing one field of a variable, with the meaning that the language, the orders and the password record
// give to it.
#include "core/hooks.h"
#include "core/languages.h"
#include "core/links.h"
#include "core/variables/password_record.h"
#include "core/variables/variable_cache.h"

namespace ovi {
namespace {

bool setup_value_changed = false;

// A stored language that the list lacks reads as its closest relative, or else as the first.
size_t PositionOfLanguage(ByteSpan stored) {
  const std::string code = AsciiInField(stored);
  const std::vector<LanguageEntry>& languages = Languages();
  std::string codes;
  for (const LanguageEntry& language : languages) codes += language.code + ';';
  const std::string_view best = BestLanguage(codes, code);
  for (size_t position = 0; position < languages.size(); ++position) {
    if (languages[position].code == best) return position;
  }
  return 0;
}

Result<Bytes> LanguageAt(uint64_t position) {
  if (position >= Languages().size()) return Status::InvalidParameter;
  return ByteWriter().TerminatedAscii(Languages()[position].code).Finish();
}

Result<Bytes> EditedOrder(VariableIndex order, size_t offset, uint64_t entry) {
  if (!Links().orders) return Status::NotReady;
  return Links().orders->Edit(order, VarGetCachedOrNvram(order), offset, static_cast<uint16_t>(entry));
}

Status ReplaceValue(VariableIndex index, const Result<Bytes>& value) {
  if (!value) return value.status();
  Bytes* entry = CurrentValues().Entry(index);
  if (!entry) return Status::InvalidParameter;
  *entry = *value;
  return Status::Success;
}

Status SetAndStoreLanguage(ByteSpan position) {
  const Result<Bytes> code = LanguageAt(LoadUnsigned(position));
  if (!code) return code.status();
  const Status status = VarSetNvram(VariableIndex::Language, *code);
  if (Succeeded(status) && Links().text_application) Links().text_application->RequestRedraw();
  return status;
}

// A password record of another size holds no password, whatever its bytes say.
void HideUncountedPasswords(ByteSpan record, size_t offset, MutableByteSpan field) {
  if (record.size() == sizeof(PasswordRecord) || offset >= kPasswordBytes) return;
  Wipe(field.first(std::min(field.size(), kPasswordBytes - offset)));
}

// So the first write into such a record makes it a whole one, which holds no password but keeps its quiet-boot byte,
// and which the prompt at POST reads once it is saved.
Status MakePasswordRecordWhole() {
  constexpr VariableIndex kPasswords = VariableIndex::Passwords;
  const Bytes record = VarGetCachedOrNvram(kPasswords);
  if (record.size() == sizeof(PasswordRecord)) return Status::Success;
  PasswordRecord whole{};
  whole.quiet_boot = ReadAt<uint8_t>(record, offsetof(PasswordRecord, quiet_boot)).value_or(0);
  Bytes* entry = CurrentValues().Entry(kPasswords);
  if (!entry) return Status::InvalidParameter;
  *entry = ToVector(BytesOf(whole));
  return Status::Success;
}

}  // namespace

Status VarGetValue(VariableIndex index, size_t offset, MutableByteSpan field, ValueSource source) {
  const bool current = source == ValueSource::Current && !CurrentValues().empty();
  VariableCache& cache = current ? CurrentValues() : StandardDefaults();
  const Status status = cache.ReadField(index, offset, field);
  if (Succeeded(status) && index == VariableIndex::Language) {
    StoreUnsigned(field, PositionOfLanguage(cache.Value(index)));
  }
  if (Succeeded(status) && index == VariableIndex::Passwords) HideUncountedPasswords(cache.Value(index), offset, field);
  return status;
}

Status VarSetValueNoNotify(VariableIndex index, size_t offset, ByteSpan field) {
  if (field.empty()) return Status::InvalidParameter;
  if (index == VariableIndex::Language) return ReplaceValue(index, LanguageAt(LoadUnsigned(field)));
  if (IsOrderVariable(index)) return ReplaceValue(index, EditedOrder(index, offset, LoadUnsigned(field)));
  if (index == VariableIndex::Passwords) {
    if (const Status status = MakePasswordRecordWhole(); Failed(status)) return status;
  }
  return CurrentValues().WriteField(index, offset, field);
}

Status VarSetValue(VariableIndex index, size_t offset, ByteSpan field) {
  const bool language = index == VariableIndex::Language && !field.empty();
  const Status status = language ? SetAndStoreLanguage(field) : VarSetValueNoNotify(index, offset, field);
  if (Succeeded(status) && IsSettingVariable(index)) {
    CallHook<HookId::ValueChanged>();
    setup_value_changed = true;
  }
  return status;
}

bool SetupValueChanged() { return setup_value_changed; }

void ClearSetupValueChanged() { setup_value_changed = false; }

Result<uint64_t> VarGetNumber(VariableIndex index, size_t offset, size_t width, ValueSource source) {
  uint64_t number = 0;
  if (width > sizeof(number)) return Status::InvalidParameter;
  const Status status = VarGetValue(index, offset, MutableBytesOf(number).first(width), source);
  if (Failed(status)) return status;
  return number;
}

Status VarSetNumber(VariableIndex index, size_t offset, size_t width, uint64_t value) {
  if (width > sizeof(value)) return Status::InvalidParameter;
  return VarSetValue(index, offset, BytesOf(value).first(width));
}

}  // namespace ovi
