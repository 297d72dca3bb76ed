#pragma once

#include <string>

#include "platform/memory.h"
#include "platform/status.h"

namespace ovi {

struct NamedFile {
  std::u16string name;  // without any folder
  Buffer contents;
};

// The first member of a ZIP archive, which must be deflated and carry its sizes and CRC in its local header.
// CrcError for any archive that is cut, damaged or of another kind.
Result<NamedFile> UnzipRom(ByteSpan archive);

}  // namespace ovi
