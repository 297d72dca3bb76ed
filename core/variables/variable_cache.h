// The values behind the setup questions. Edits change only the cache; storage is written when the user saves, except
// for the language, which is stored at once.
#pragma once

#include <vector>

#include "base/bytes.h"
#include "core/model/variable_index.h"
#include "platform/status.h"

namespace ovi {

// One value per variable; an empty one means that the variable has none. Copy a cache to take a snapshot.
class VariableCache {
 public:
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void Resize(size_t count) { entries_.resize(count); }
  void Clear() { entries_ = std::vector<Bytes>(); }

  // The entry itself; null for an index outside the cache.
  Bytes* Entry(VariableIndex index);
  // Empty for an index outside the cache.
  ByteSpan Value(VariableIndex index) const;

  // Both fill an empty entry from storage first. What lies beyond the value reads as zeros, and a write grows it.
  Status ReadField(VariableIndex index, size_t offset, MutableByteSpan field);
  Status WriteField(VariableIndex index, size_t offset, ByteSpan field);

 private:
  Bytes* FilledEntry(VariableIndex index);

  std::vector<Bytes> entries_;
};

VariableCache& CurrentValues();
VariableCache& StandardDefaults();
VariableCache& ManufacturingDefaults();

// The values that the current ones were last loaded or stored with. A value that still equals its entry here has not
// been changed.
const VariableCache& LoadedValues();

// Whether a load reads storage anew, or takes the copy that the defaults were built from a moment before.
enum class NvramCopy : uint8_t { Renew, Reuse };

// Fills the current values from storage. A variable that has no stored value takes the one in `defaults`.
Status VarLoadAllVariables(const VariableCache* defaults = nullptr, NvramCopy copy = NvramCopy::Renew);

// The same when the current values have been freed, as they are after every setup run.
Status VarEnsureLoaded();

// Fills `cache` with the stored values, from the copy kept by the last call while setup runs.
void VarBuildNvramCopy(VariableCache& cache);
void VarFreeNvramCopy();

// The stored value, read now; empty when there is none.
Bytes VarGetNvram(VariableIndex index);

// Stores a value, unless the variable is never written, and reloads its cache entry.
Status VarSetNvram(VariableIndex index, ByteSpan value);

void VarRefreshCacheEntry(VariableIndex index);

// A copy of the cached value, or else the stored one.
Bytes VarGetCachedOrNvram(VariableIndex index);

enum class ValueSource { Current, StandardDefaults };

// Reads a field. The language reads as its position in the language list.
Status VarGetValue(VariableIndex index, size_t offset, MutableByteSpan field,
                   ValueSource source = ValueSource::Current);

// Writes a field and tells the change hook. The language takes a position; an order takes the u16 entry that is to
// stand at the offset, and makes room for it. A refused value changes nothing.
Status VarSetValue(VariableIndex index, size_t offset, ByteSpan field);

// The same without storing the language and without telling anyone.
Status VarSetValueNoNotify(VariableIndex index, size_t offset, ByteSpan field);

// `SetupValueChanged`: a setting has been changed through `VarSetValue` since the flag was last cleared.
bool SetupValueChanged();
void ClearSetupValueChanged();

// The two for little-endian numbers of up to eight bytes.
Result<uint64_t> VarGetNumber(VariableIndex index, size_t offset, size_t width,
                              ValueSource source = ValueSource::Current);
Status VarSetNumber(VariableIndex index, size_t offset, size_t width, uint64_t value);

// Gives the variables that a form set has just added an entry in each cache, holding their stored value.
void GrowVariableCaches();

// The same with empty entries, which are filled when they are first read: for a parse of all the form sets, after which
// the values are loaded anyway. Only once the cache has been loaded, as above.
void AddVariableCacheEntries();

}  // namespace ovi
