#pragma once

#include "platform/uefi/types.h"

namespace ovi::efi {

inline constexpr Guid kGlobalVariableGuid = MakeGuid("8BE4DF61-93CA-11D2-AA0D-00E098032B8C");

inline constexpr uint32_t kVariableNonVolatile = 0x01;
inline constexpr uint32_t kVariableBootServiceAccess = 0x02;
inline constexpr uint32_t kVariableRuntimeAccess = 0x04;
inline constexpr uint32_t kVariableTimeAuthenticated = 0x20;
inline constexpr uint32_t kVariableAppendWrite = 0x40;

// The usual combinations.
inline constexpr uint32_t kVariableVolatile = kVariableBootServiceAccess | kVariableRuntimeAccess;
inline constexpr uint32_t kVariableStored = kVariableNonVolatile | kVariableVolatile;
inline constexpr uint32_t kVariableStoredBootOnly = kVariableNonVolatile | kVariableBootServiceAccess;

enum class ResetType : uint32_t { Cold, Warm, Shutdown, PlatformSpecific };

struct RuntimeServices {
  TableHeader header;

  Status (*GetTime)(Time* time, void* capabilities);
  Status (*SetTime)(const Time* time);
  Status (*GetWakeupTime)(Boolean* enabled, Boolean* pending, Time* time);
  Status (*SetWakeupTime)(Boolean enable, const Time* time);

  Status (*SetVirtualAddressMap)(size_t size, size_t descriptor_size, uint32_t version, void* map);
  Status (*ConvertPointer)(size_t disposition, void** address);

  Status (*GetVariable)(const char16_t* name, const Guid* vendor, uint32_t* attributes, size_t* size, void* data);
  Status (*GetNextVariableName)(size_t* size, char16_t* name, Guid* vendor);
  Status (*SetVariable)(const char16_t* name, const Guid* vendor, uint32_t attributes, size_t size, const void* data);

  Status (*GetNextHighMonotonicCount)(uint32_t* count);
  void (*ResetSystem)(ResetType type, Status status, size_t size, const void* data);
};
static_assert(offsetof(RuntimeServices, GetVariable) == 0x48 && offsetof(RuntimeServices, ResetSystem) == 0x68);

}  // namespace ovi::efi
