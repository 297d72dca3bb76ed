#include "gui/framework/bitmap_table.h"

#include <cstdlib>

// Running out of memory here ends as it does for operator new.
#define uthash_fatal(reason) std::abort()
#include <uthash.h>

namespace ovi {

struct BitmapTable::Entry {
  Bytes key;
  kit::Bitmap bitmap;
  UT_hash_handle hh;
};

BitmapTable::~BitmapTable() {
  while (head_) {
    const std::unique_ptr<Entry> entry(head_);
    HASH_DEL(head_, entry.get());
  }
}

const kit::Bitmap* BitmapTable::Find(ByteSpan key) const {
  const Entry* entry = FindEntry(key);
  return entry ? &entry->bitmap : nullptr;
}

const kit::Bitmap* BitmapTable::Store(ByteSpan key, kit::Bitmap bitmap) {
  if (bitmap.empty()) return nullptr;
  Entry* entry = FindEntry(key);
  if (!entry) {
    entry = new Entry{ToVector(key), {}, {}};
    HASH_ADD_KEYPTR(hh, head_, entry->key.data(), entry->key.size(), entry);
  }
  entry->bitmap = std::move(bitmap);
  return &entry->bitmap;
}

BitmapTable::Entry* BitmapTable::FindEntry(ByteSpan key) const {
  Entry* entry = nullptr;
  HASH_FIND(hh, head_, key.data(), key.size(), entry);
  return entry;
}

}  // namespace ovi
