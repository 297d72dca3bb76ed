#include "gui/framework/font_table.h"

#include <utility>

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

void FontTable::AddFromVolume(std::span<const Guid> files) {
  for (const Guid& file : files) volume_files_.push_back({file});
}

void FontTable::Clear() {
  entries_.clear();
  volume_files_.clear();
}

const kit::Typeface* FontTable::Loaded(const Guid& file) {
  for (const FontFileEntry& entry : entries_) {
    if (entry.file == file) return entry.typeface.get();
  }
  return nullptr;
}

// A file that is missing, or holds no font, is asked for once.
const kit::Typeface* FontTable::Read(VolumeFile& file) {
  if (!std::exchange(file.read, true)) {
    if (Result<PoolBytes> data = FvReadFileByGuid(file.file)) Add(file.file, std::move(*data));
  }
  return Loaded(file.file);
}

const kit::Typeface* FontTable::Find(const Guid* key) {
  for (VolumeFile& file : volume_files_) {
    if (key && file.file == *key) {
      if (const kit::Typeface* typeface = Read(file)) return typeface;
    }
  }
  if (const kit::Typeface* typeface = key ? Loaded(*key) : nullptr) return typeface;
  for (VolumeFile& file : volume_files_) {
    if (const kit::Typeface* typeface = Read(file)) return typeface;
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
  constexpr Guid kFiles[] = {kRegularFont, kBoldFont, kCondensedFont};
  GuiGetFontTable().AddFromVolume(kFiles);
}

void ReleaseFvDataFiles() { GuiGetFontTable().Clear(); }

}  // namespace ovi
