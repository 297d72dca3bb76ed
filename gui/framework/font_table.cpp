#include "gui/framework/font_table.h"

#include "gui/framework/built_in_font.h"
#include "gui/kit/typeface.h"
#include "platform/volume_files.h"

namespace ovi {

FontTable::FontTable() = default;

FontTable::~FontTable() = default;

void FontTable::Add(const Guid& file, PoolBytes data) {
  std::unique_ptr<kit::Typeface> typeface = kit::Typeface::FromMemory(data.bytes());
  if (typeface) entries_.push_back({file, std::move(data), std::move(typeface)});
}

void FontTable::Clear() { entries_.clear(); }

const kit::Typeface* FontTable::Find(const Guid* key) {
  for (const FontFileEntry& entry : entries_) {
    if (key && entry.file == *key) return entry.typeface.get();
  }
  if (!entries_.empty()) return entries_.front().typeface.get();
  if (!built_in_) built_in_ = kit::Typeface::FromMemory(BuiltInFont());
  return built_in_.get();
}

FontTable& GuiGetFontTable() {
  static FontTable table;
  return table;
}

void LoadFvDataFiles() {
  ReleaseFvDataFiles();
  for (const Guid& file : {kRegularFont, kBoldFont, kCondensedFont}) {
    if (Result<PoolBytes> data = FvReadFileByGuid(file)) GuiGetFontTable().Add(file, std::move(*data));
  }
}

void ReleaseFvDataFiles() { GuiGetFontTable().Clear(); }

}  // namespace ovi
