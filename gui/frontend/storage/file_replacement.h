#pragma once

#include "gui/frontend/storage/storage_list.h"

namespace ovi {

enum class SaveOutcome {
  Saved,
  Unwritable,  // no file could be made on the drive
  Failed,
};

// Makes the data the content of the file at `path`. Unless it is saved, a file that was there is as it was, and nothing
// new is left behind. At every moment one whole version is on the drive, if under a longer name.
SaveOutcome ReplaceFile(const StorageList& storage, const std::u16string& path, ByteSpan data);

}  // namespace ovi
