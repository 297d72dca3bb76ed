#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

namespace ovi::kit {

// The one FreeType instance, which reads the fonts and scan-converts every outline. It is made on first use; null when
// memory ran out.
FT_Library FreeTypeLibrary();

}  // namespace ovi::kit
