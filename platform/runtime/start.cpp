// The image's real entry point: what a hosted C++ program gets from its start-up files.
#include "platform/firmware.h"
#include "platform/protocols.h"
#include "platform/runtime/heap.h"
#include "platform/uefi/loaded_image.h"

namespace {

using Constructor = void (*)();

// An application is unloaded when it returns, and so is a driver that failed.
bool StaysLoaded(ovi::efi::Handle image, ovi::Status status) {
  const auto* loaded = ovi::HandleProtocol<ovi::efi::LoadedImageProtocol>(image);
  return ovi::Succeeded(status) && loaded && loaded->code_type != ovi::efi::MemoryType::LoaderCode;
}

}  // namespace

// Laid out by the linker: a marker, the constructors in reverse order, then a null.
extern "C" Constructor __CTOR_LIST__[];

extern "C" ovi::Status ImageStart(ovi::efi::Handle image, ovi::efi::SystemTable* system) {
  ovi::BindFirmware(image, system);
  size_t count = 0;
  while (__CTOR_LIST__[count + 1]) ++count;
  for (; count > 0; --count) __CTOR_LIST__[count]();
  const ovi::Status status = ImageMain(image, system);
  if (!StaysLoaded(image, status)) ovi::ReleaseHeapReserve();
  return status;
}

// Static objects live until the machine resets, so their destructors are never wanted.
extern "C" int atexit(void (*)()) { return 0; }
