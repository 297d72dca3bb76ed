#include "platform/memory.h"

namespace ovi {

void Wipe(MutableByteSpan bytes) {
  for (volatile uint8_t& byte : bytes) byte = 0;
}

}  // namespace ovi
