#pragma once

#include "base/bytes.h"
#include "gui/kit/bitmap.h"

namespace ovi {

// A hash table from keys of any bytes to bitmaps, which never move once they are in it.
class BitmapTable {
 public:
  BitmapTable() = default;
  ~BitmapTable();
  BitmapTable(const BitmapTable&) = delete;
  BitmapTable& operator=(const BitmapTable&) = delete;

  const kit::Bitmap* Find(ByteSpan key) const;
  // A bitmap that already has this key is overwritten where it is. An empty bitmap is not stored, and gives null.
  const kit::Bitmap* Store(ByteSpan key, kit::Bitmap bitmap);

 private:
  struct Entry;

  Entry* FindEntry(ByteSpan key) const;

  // The table links the entries through themselves, and owns them.
  Entry* head_ = nullptr;
};

}  // namespace ovi
