#include "core/variables/variable_cache.h"

#include <algorithm>
#include <array>

#include "core/flow_state.h"
#include "core/forms/config_routing.h"
#include "core/links.h"
#include "core/model/setup_tables.h"
#include "platform/variables.h"

namespace ovi {
namespace {

// The values as they were read from storage, which spares a running setup from asking every driver again.
VariableCache nvram_copy;

VariableCache loaded_values;

size_t VariableCount() { return Tables().variables.size(); }

// Other drivers hold pointers into the current values, so an entry keeps its buffer whenever the value fits.
void Assign(Bytes& entry, ByteSpan value) { entry.assign(value.begin(), value.end()); }

// What a variable starts with in a cache. One that lives only in the cache starts as zeros.
Bytes InitialValue(VariableIndex index) {
  const VariableRecord& record = *Tables().Variable(index);
  return record.flags.Has(VariableFlag::CacheOnly) ? Bytes(record.size) : VarGetNvram(index);
}

std::array<VariableCache*, 4> AllCaches() {
  return {&CurrentValues(), &loaded_values, &StandardDefaults(), &ManufacturingDefaults()};
}

void MarkDisabledEntries(VariableIndex index, Bytes& value) {
  if (IsOrderVariable(index) && Links().orders) Links().orders->MarkDisabledEntries(index, value);
}

}  // namespace

Bytes* VariableCache::Entry(VariableIndex index) {
  return ToPosition(index) < entries_.size() ? &entries_[ToPosition(index)] : nullptr;
}

ByteSpan VariableCache::Value(VariableIndex index) const {
  return ToPosition(index) < entries_.size() ? ByteSpan(entries_[ToPosition(index)]) : ByteSpan();
}

Bytes* VariableCache::FilledEntry(VariableIndex index) {
  if (!Entry(index) || !Tables().Variable(index)) return nullptr;
  if (Value(index).empty()) {
    // Reading may run another driver, so the entry is looked up again afterwards.
    Bytes stored = InitialValue(index);
    if (Bytes* entry = Entry(index)) *entry = std::move(stored);
  }
  return Entry(index);
}

Status VariableCache::ReadField(VariableIndex index, size_t offset, MutableByteSpan field) {
  const Bytes* entry = field.empty() ? nullptr : FilledEntry(index);
  if (!entry) return Status::InvalidParameter;
  if (entry->empty() && !Tables().Variable(index)->flags.Has(VariableFlag::Private)) return Status::InvalidParameter;
  CopyZeroExtended(field, Slice(*entry, offset, field.size()));
  return Status::Success;
}

Status VariableCache::WriteField(VariableIndex index, size_t offset, ByteSpan field) {
  // No question reaches further into its variable than a 16-bit offset and width allow.
  constexpr size_t kMaxValueSize = 2 * size_t{UINT16_MAX};
  const bool acceptable = !field.empty() && field.size() <= kMaxValueSize && offset <= kMaxValueSize - field.size();
  Bytes* entry = acceptable ? FilledEntry(index) : nullptr;
  if (!entry) return Status::InvalidParameter;
  if (entry->size() < offset + field.size()) entry->resize(offset + field.size());
  std::memmove(entry->data() + offset, field.data(), field.size());
  return Status::Success;
}

const VariableCache& LoadedValues() { return loaded_values; }

VariableCache& CurrentValues() {
  static VariableCache cache;
  return cache;
}

VariableCache& StandardDefaults() {
  static VariableCache cache;
  return cache;
}

VariableCache& ManufacturingDefaults() {
  static VariableCache cache;
  return cache;
}

Status VarLoadAllVariables(const VariableCache* defaults, NvramCopy copy) {
  if (VariableCount() == 0) return Status::NotFound;
  VariableCache& current = CurrentValues();
  if (!current.empty() && copy == NvramCopy::Renew) VarFreeNvramCopy();
  VarBuildNvramCopy(current);

  for (size_t position = 0; position < current.size(); ++position) {
    const VariableIndex index = VariableAt(position);
    Bytes& value = *current.Entry(index);
    if (value.empty() && defaults) Assign(value, defaults->Value(index));
    MarkDisabledEntries(index, value);
  }
  loaded_values = current;
  return Status::Success;
}

Status VarEnsureLoaded() {
  if (!CurrentValues().empty()) return Status::Success;
  VarFreeNvramCopy();
  return VarLoadAllVariables();
}

void VarBuildNvramCopy(VariableCache& cache) {
  const size_t count = VariableCount();
  if (nvram_copy.size() != count || CurrentPostState() < PostState::SetupRunning) {
    VariableCache stored;
    stored.Resize(count);
    for (size_t position = 0; position < count; ++position) {
      *stored.Entry(VariableAt(position)) = InitialValue(VariableAt(position));
    }
    nvram_copy = std::move(stored);
  } else if (Bytes* page_count = nvram_copy.Entry(VariableIndex::DynamicPageCount)) {
    // Form sets come and go while setup runs.
    if (Bytes stored = VarGetNvram(VariableIndex::DynamicPageCount); !stored.empty()) *page_count = std::move(stored);
  }

  cache.Resize(count);
  for (size_t position = 0; position < count; ++position) {
    Assign(*cache.Entry(VariableAt(position)), nvram_copy.Value(VariableAt(position)));
  }
}

void VarFreeNvramCopy() { nvram_copy.Clear(); }

Bytes VarGetNvram(VariableIndex index) {
  const VariableRecord* record = Tables().Variable(index);
  if (!record) return {};
  if (record->flags.Has(VariableFlag::CacheOnly)) return ToVector(CurrentValues().Value(index));
  if (IsEfiVariableIndex(index, *record)) return ReadVariable({record->name, record->guid}).value_or({});
  if (!record->handle || record->size == 0) return {};
  return VarGetViaConfigRouting(*record, 0, record->size).value_or({});
}

Status VarSetNvram(VariableIndex index, ByteSpan value) {
  const VariableRecord* record = Tables().Variable(index);
  if (!record || value.empty()) return Status::InvalidParameter;
  if (!record->flags.Has(VariableFlag::NeverWritten)) {
    // The value is often the cache's own entry, which a driver may change while it is being called.
    const Bytes copy = ToVector(value);
    const Status status = IsEfiVariableIndex(index, *record)
                              ? WriteVariable({record->name, record->guid}, record->EffectiveAttributes(), copy)
                              : VarSetViaConfigRouting(*record, copy);
    if (Failed(status)) return status;
  }
  VarRefreshCacheEntry(index);
  return Status::Success;
}

void VarRefreshCacheEntry(VariableIndex index) {
  // Fails only for a model without variables, which has no entry to refresh either.
  (void)VarEnsureLoaded();
  Bytes stored = VarGetNvram(index);
  MarkDisabledEntries(index, stored);
  if (Bytes* entry = loaded_values.Entry(index)) Assign(*entry, stored);
  if (Bytes* entry = CurrentValues().Entry(index)) Assign(*entry, stored);
}

Bytes VarGetCachedOrNvram(VariableIndex index) {
  const ByteSpan cached = CurrentValues().Value(index);
  return cached.empty() ? VarGetNvram(index) : ToVector(cached);
}

void GrowVariableCaches() {
  const size_t old_count = CurrentValues().size();
  AddVariableCacheEntries();
  for (size_t position = old_count; position < VariableCount(); ++position) {
    const Bytes value = InitialValue(VariableAt(position));
    for (VariableCache* cache : AllCaches()) *cache->Entry(VariableAt(position)) = value;
  }
}

void AddVariableCacheEntries() {
  if (CurrentValues().empty()) return;
  for (VariableCache* cache : AllCaches()) cache->Resize(std::max(VariableCount(), cache->size()));
}

}  // namespace ovi
