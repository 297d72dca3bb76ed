// What the pieces of the bed's firmware need of one another.
#pragma once

#include <string>

#include "platform/firmware.h"
#include "platform/memory.h"
#include "tests/bed/faults.h"

namespace ovi::bed {

// State that lasts as long as the process, as the firmware's does.
template <typename T>
T& Lasting() {
  static T* const state = new T();
  return *state;
}

// A use of the firmware that a real one would answer with a hang or with corruption.
[[noreturn]] void Misuse(const std::string& what);

// Counts the call, and gives the failure that the test has arranged for it, or Success.
Status Injected(Call call);

void* PoolCopy(ByteSpan bytes);
void* PoolAllocate(size_t size);

// The protocol of the two-call pattern: BufferTooSmall with the size needed, or the copy. A caller that writes its
// answer in place checks the room first and fills the buffer itself.
Status CheckRoom(size_t needed, size_t* size, const void* buffer);
Status CopyOut(ByteSpan bytes, size_t* size, void* buffer);

// Moves the clock without letting timers or the test in.
void SpendTime(uint64_t microseconds);
void FireDueTimers();
void SignalWithoutDispatch(efi::Event event);
void DispatchNotifies();
void ForgetRegistrations(efi::Event event);

void ProvideMemory(efi::BootServices& services);
void ProvideEvents(efi::BootServices& services);
void ProvideHandles(efi::BootServices& services);
void ProvideImages(efi::BootServices& services);
void ProvideRuntime(efi::RuntimeServices& services);
void InstallConsoles(efi::SystemTable& system);
void InstallDisplay(efi::Handle console);
void InstallTablet();
void InstallHiiDatabase();
void InstallHiiFont();
void InstallConfigRouting();
// Gives the driver's image handle.
efi::Handle InstallVolume();

size_t PoolBlockCount();
size_t EventCount();
size_t InterfaceCount();
size_t OpenFileCount();

}  // namespace ovi::bed
