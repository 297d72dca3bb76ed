// The typefaces of the graphical pages. Each font file covers all nine languages.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/guid.h"
#include "platform/pool.h"

namespace ovi {

namespace kit {
class Typeface;
}

inline constexpr Guid kRegularFont = MakeGuid("10131007-9EDD-469F-A07A-6D875C1FF85F");
inline constexpr Guid kBoldFont = MakeGuid("5C617E2E-B148-41C2-A6BA-886BC6A09420");
inline constexpr Guid kCondensedFont = MakeGuid("F1D5B606-ABF8-4DD1-93F3-165EFB07C8A1");

class FontTable {
 public:
  FontTable();
  ~FontTable();

  // Data that is no font is left out.
  void Add(const Guid& file, PoolBytes data);
  // Files of the firmware volume, each read when a drawing first asks for its font: a page may never use some of them.
  // Their order is that of the choice for a drawing that names none.
  void AddFromVolume(std::span<const Guid> files);
  void Clear();
  // The fonts read so far.
  size_t size() const { return entries_.size(); }

  // The typeface of that file; without a key or a match, that of the first file that holds one; in an empty table, the
  // built-in font (Latin and Cyrillic only). Valid until Clear, so ask again for each drawing.
  const kit::Typeface* Find(const Guid* key);

 private:
  struct VolumeFile {
    Guid file;
    bool read = false;
  };

  const kit::Typeface* Loaded(const Guid& file);
  const kit::Typeface* Read(VolumeFile& file);

  struct FontFileEntry {
    Guid file;
    PoolBytes data;
    std::unique_ptr<kit::Typeface> typeface;
  };

  std::vector<FontFileEntry> entries_;
  std::vector<VolumeFile> volume_files_;
  std::unique_ptr<kit::Typeface> built_in_;
};

FontTable& GuiGetFontTable();

// Lists the three font files in the table, to be read from the firmware volume as they are needed.
void LoadFvDataFiles();
void ReleaseFvDataFiles();

}  // namespace ovi
