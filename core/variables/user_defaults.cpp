#include "core/variables/user_defaults.h"

#include <algorithm>

#include "base/containers.h"
#include "base/text.h"
#include "core/exit_commands.h"
#include "core/hooks.h"
#include "core/model/setup_tables.h"
#include "core/variables/password_record.h"
#include "core/variables/variable_cache.h"

namespace ovi {
namespace {

// The pack is a u32 count, then for each variable this header and its value.
#pragma pack(push, 1)
struct PackedVariable {
  uint32_t index;
  uint16_t size;
  Guid guid;
  char16_t name[40];
};
#pragma pack(pop)
static_assert(sizeof(PackedVariable) == 102);

constexpr size_t kMaxNameLength = std::size(PackedVariable{}.name) - 1;

bool IsPacked(VariableIndex index, const VariableRecord& record) {
  constexpr VariableIndex kLeftOut[] = {VariableIndex::UserDefaults,    VariableIndex::EntryTable,
                                        VariableIndex::BootOrder,       VariableIndex::LegacyDevOrder,
                                        VariableIndex::BootOptionCount, VariableIndex::BootMenuEntryCount};
  return !Contains(kLeftOut, index) && !record.flags.Has(VariableFlag::Private) && record.name.size() <= kMaxNameLength;
}

// What goes into the pack of a value: never a password, which nothing would read back.
Bytes WithoutPasswords(VariableIndex index, ByteSpan value) {
  Bytes packed = ToVector(value);
  if (index == VariableIndex::Passwords) Wipe(MutableByteSpan(packed).first(std::min(kPasswordBytes, packed.size())));
  if (index == VariableIndex::DriveSecurity) Wipe(packed);
  return packed;
}

// Form sets may have come or gone since the pack was made, so the index is only a hint.
std::optional<VariableIndex> FindHome(const PackedVariable& packed) {
  const std::u16string name = Utf16InField(BytesOf(packed).subspan(offsetof(PackedVariable, name)));
  const Guid guid = packed.guid;
  const auto is_named = [&](VariableIndex index) {
    const VariableRecord* record = Tables().Variable(index);
    return record && record->guid == guid && record->name == name;
  };

  const VariableIndex hint = VariableAt(packed.index);
  if (is_named(hint) && CurrentValues().Value(hint).size() == packed.size) return hint;
  for (size_t position = 0; position < Tables().variables.size(); ++position) {
    const VariableIndex index = VariableAt(position);
    if (is_named(index) && Tables().Variable(index)->size == packed.size &&
        CurrentValues().Value(index).size() >= packed.size) {
      return index;
    }
  }
  return std::nullopt;
}

// Counters and states describe the machine as it is now; yesterday's would list options and drives that are gone.
bool IsRestored(VariableIndex index) {
  const VariableRecord& record = *Tables().Variable(index);
  return IsPacked(index, record) && IsSettingVariable(index) && !record.flags.Has(VariableFlag::NeverWritten);
}

void Restore(VariableIndex index, ByteSpan value) {
  const size_t kept = index == VariableIndex::Passwords ? kPasswordBytes : 0;
  // A variable that the pack holds nothing of is refused here, and keeps its current value.
  (void)CurrentValues().WriteField(index, kept, Slice(value, kept));
}

}  // namespace

Status VarPackIntoIndex3() {
  ByteWriter pack;
  uint32_t count = 0;
  pack.U32(count);
  for (size_t position = 0; position < Tables().variables.size(); ++position) {
    const VariableIndex index = VariableAt(position);
    const VariableRecord& record = Tables().variables[position];
    const ByteSpan value = CurrentValues().Value(index);
    if (!IsPacked(index, record) || value.size() > UINT16_MAX) continue;

    char16_t name[kMaxNameLength + 1] = {};
    CopyTerminated(name, record.name);
    pack.U32(static_cast<uint32_t>(position)).U16(static_cast<uint16_t>(value.size())).Write(record.guid).Write(name);
    pack.Append(WithoutPasswords(index, value));
    ++count;
  }
  pack.Patch(0, count);
  return VarSetNvram(VariableIndex::UserDefaults, pack.bytes());
}

void VarUnpackFromIndex3() {
  const ByteSpan pack = CurrentValues().Value(VariableIndex::UserDefaults);
  if (pack.empty()) return;

  ByteReader in(pack);
  for (uint32_t left = in.U32(); left > 0; --left) {
    const auto packed = in.Read<PackedVariable>();
    const ByteSpan value = in.Take(packed.size);
    if (in.Failed()) break;
    const std::optional<VariableIndex> home = FindHome(packed);
    if (home && IsRestored(*home)) Restore(*home, value);
  }
  CallHook<HookId::UserDefaultsRestored>();
  RequestReset();
}

}  // namespace ovi
