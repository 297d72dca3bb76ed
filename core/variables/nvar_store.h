#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

namespace ovi {

// The variables of a store of "NVAR" records, read in one walk, for a look-up of many: each look-up would otherwise
// walk the store again and read every record's name and checksum on the way. Damaged records are passed over. The
// store's bytes must outlive it.
class NvarStore {
 public:
  explicit NvarStore(ByteSpan store);

  // A variable's data, as its latest update left it; the first record of the name counts.
  std::optional<ByteSpan> Find(std::u16string_view name, const Guid& guid) const;

 private:
  struct Variable {
    Guid guid;
    std::u16string name;
    ByteSpan data;
  };

  std::vector<Variable> variables_;
};

// The same, for a single look-up.
std::optional<ByteSpan> NvarFindVariable(ByteSpan store, std::u16string_view name, const Guid& guid);

}  // namespace ovi
