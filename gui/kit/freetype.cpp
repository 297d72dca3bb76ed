#include "gui/kit/freetype.h"

namespace ovi::kit {

FT_Library FreeTypeLibrary() {
  static FT_Library library = nullptr;
  if (!library && FT_Init_FreeType(&library) != FT_Err_Ok) library = nullptr;
  return library;
}

}  // namespace ovi::kit
