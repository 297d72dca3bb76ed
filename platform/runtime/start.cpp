// The image's real entry point: what a hosted C++ program gets from its start-up files.
#include "platform/firmware.h"

namespace {

using Constructor = void (*)();

}  // namespace

// Laid out by the linker: a marker, the constructors in reverse order, then a null.
extern "C" Constructor __CTOR_LIST__[];

extern "C" ovi::Status ImageStart(ovi::efi::Handle image, ovi::efi::SystemTable* system) {
  ovi::BindFirmware(image, system);
  size_t count = 0;
  while (__CTOR_LIST__[count + 1]) ++count;
  for (; count > 0; --count) __CTOR_LIST__[count]();
  return ImageMain(image, system);
}

// Static objects live until the machine resets, so their destructors are never wanted.
extern "C" int atexit(void (*)()) { return 0; }
