#pragma once

#include <optional>
#include <string_view>

#include "base/bytes.h"
#include "platform/guid.h"

namespace ovi {

// Reads a variable store in the "NVAR" format: records from the start, and a table of GUIDs that grows down from the
// end. The bytes must outlive the reader, and need not be trusted.
class NvarStore {
 public:
  explicit NvarStore(ByteSpan store) : store_(store) {}

  // The variable's data as its latest update left it.
  std::optional<ByteSpan> FindVariable(std::u16string_view name, const Guid& guid) const;

 private:
  struct Record;

  std::optional<size_t> SaneSizeAt(size_t offset) const;
  std::optional<Record> RecordAt(size_t offset) const;
  std::optional<Guid> TableGuid(size_t index) const;
  ByteSpan LatestData(size_t offset, const Record& first) const;

  ByteSpan store_;
};

}  // namespace ovi
