#include "gui/framework/built_in_font.h"

namespace ovi {

ByteSpan BuiltInFont() {
  static constexpr uint8_t kFont[] = {
#include "resources/fonts/built_in.inc"
  };
  return kFont;
}

}  // namespace ovi
