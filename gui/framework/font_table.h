// The typefaces of the graphical pages. Each font file covers all nine languages.
#pragma once

#include <memory>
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
  void Clear();
  size_t size() const { return entries_.size(); }

  // The typeface of that file; without a key or a match, the first one; in an empty table, the built-in font (Latin
  // and Cyrillic only). Valid until Clear, so ask again for each drawing.
  const kit::Typeface* Find(const Guid* key);

 private:
  struct FontFileEntry {
    Guid file;
    PoolBytes data;
    std::unique_ptr<kit::Typeface> typeface;
  };

  std::vector<FontFileEntry> entries_;
  std::unique_ptr<kit::Typeface> built_in_;
};

FontTable& GuiGetFontTable();

// Fills the font table with those of the three files that a firmware volume holds.
void LoadFvDataFiles();
void ReleaseFvDataFiles();

}  // namespace ovi
