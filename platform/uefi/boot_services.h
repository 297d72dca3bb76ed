#pragma once

#include "platform/uefi/types.h"

namespace ovi::efi {

struct DevicePathProtocol;

enum class MemoryType : uint32_t {
  Reserved = 0,
  LoaderCode,
  LoaderData,
  BootServicesCode,
  BootServicesData,
  RuntimeServicesCode,
  RuntimeServicesData,
  Conventional,
  Unusable,
  AcpiReclaim,
  AcpiNvs,
};
enum class AllocateType : uint32_t { AnyPages, MaxAddress, Address };
inline constexpr size_t kPageSize = 4096;

inline constexpr uint32_t kEventTimer = 0x80000000;
inline constexpr uint32_t kEventNotifyWait = 0x100;
inline constexpr uint32_t kEventNotifySignal = 0x200;
inline constexpr Guid kReadyToBootGroup = MakeGuid("7CE88FB3-4BD7-4679-87A8-A8D8DEE50D2B");
inline constexpr Guid kExitBootServicesGroup = MakeGuid("27ABF055-B1B8-4C26-8048-748F37BAA2DF");

using EventNotify = void (*)(Event event, void* context);
enum class TimerDelay : uint32_t { Cancel, Periodic, Relative };

enum class InterfaceType : uint32_t { Native };
enum class SearchType : uint32_t { AllHandles, ByRegisterNotify, ByProtocol };

inline constexpr uint32_t kOpenByHandleProtocol = 0x01;
inline constexpr uint32_t kOpenGetProtocol = 0x02;
inline constexpr uint32_t kOpenTestProtocol = 0x04;
inline constexpr uint32_t kOpenByChildController = 0x08;
inline constexpr uint32_t kOpenByDriver = 0x10;
inline constexpr uint32_t kOpenExclusive = 0x20;

struct OpenProtocolEntry {
  Handle agent;
  Handle controller;
  uint32_t attributes;
  uint32_t open_count;
};
static_assert(sizeof(OpenProtocolEntry) == 24);

struct BootServices {
  TableHeader header;

  Tpl (*RaiseTpl)(Tpl level);
  void (*RestoreTpl)(Tpl level);

  Status (*AllocatePages)(AllocateType how, MemoryType type, size_t pages, PhysicalAddress* address);
  Status (*FreePages)(PhysicalAddress address, size_t pages);
  Status (*GetMemoryMap)(size_t* size, void* map, size_t* key, size_t* descriptor_size, uint32_t* version);
  Status (*AllocatePool)(MemoryType type, size_t size, void** block);
  Status (*FreePool)(void* block);

  Status (*CreateEvent)(uint32_t type, Tpl level, EventNotify notify, void* context, Event* event);
  Status (*SetTimer)(Event event, TimerDelay kind, uint64_t hundreds_of_nanoseconds);
  Status (*WaitForEvent)(size_t count, const Event* events, size_t* index);
  Status (*SignalEvent)(Event event);
  Status (*CloseEvent)(Event event);
  Status (*CheckEvent)(Event event);

  Status (*InstallProtocolInterface)(Handle* handle, const Guid* protocol, InterfaceType type, void* interface);
  Status (*ReinstallProtocolInterface)(Handle handle, const Guid* protocol, void* old_interface, void* new_interface);
  Status (*UninstallProtocolInterface)(Handle handle, const Guid* protocol, void* interface);
  Status (*HandleProtocol)(Handle handle, const Guid* protocol, void** interface);
  void* reserved;
  Status (*RegisterProtocolNotify)(const Guid* protocol, Event event, void** registration);
  Status (*LocateHandle)(SearchType how, const Guid* protocol, void* key, size_t* size, Handle* handles);
  Status (*LocateDevicePath)(const Guid* protocol, const DevicePathProtocol** path, Handle* device);
  Status (*InstallConfigurationTable)(const Guid* guid, void* table);

  Status (*LoadImage)(Boolean boot_policy, Handle parent, const DevicePathProtocol* path, const void* source,
                      size_t source_size, Handle* image);
  Status (*StartImage)(Handle image, size_t* exit_data_size, char16_t** exit_data);
  Status (*Exit)(Handle image, Status status, size_t exit_data_size, char16_t* exit_data);
  Status (*UnloadImage)(Handle image);
  Status (*ExitBootServices)(Handle image, size_t map_key);

  Status (*GetNextMonotonicCount)(uint64_t* count);
  Status (*Stall)(size_t microseconds);
  Status (*SetWatchdogTimer)(size_t seconds, uint64_t code, size_t data_size, const char16_t* data);

  Status (*ConnectController)(Handle controller, Handle* drivers, const DevicePathProtocol* rest, Boolean recursive);
  Status (*DisconnectController)(Handle controller, Handle driver, Handle child);

  Status (*OpenProtocol)(Handle handle, const Guid* protocol, void** interface, Handle agent, Handle controller,
                         uint32_t attributes);
  Status (*CloseProtocol)(Handle handle, const Guid* protocol, Handle agent, Handle controller);
  Status (*OpenProtocolInformation)(Handle handle, const Guid* protocol, OpenProtocolEntry** entries, size_t* count);

  Status (*ProtocolsPerHandle)(Handle handle, Guid*** protocols, size_t* count);
  Status (*LocateHandleBuffer)(SearchType how, const Guid* protocol, void* key, size_t* count, Handle** handles);
  Status (*LocateProtocol)(const Guid* protocol, void* registration, void** interface);
  Status (*InstallMultipleProtocolInterfaces)(Handle* handle, ...);
  Status (*UninstallMultipleProtocolInterfaces)(Handle handle, ...);

  Status (*CalculateCrc32)(const void* data, size_t size, uint32_t* crc);
  void (*CopyMem)(void* destination, const void* source, size_t size);
  void (*SetMem)(void* destination, size_t size, uint8_t value);
  Status (*CreateEventEx)(uint32_t type, Tpl level, EventNotify notify, void* context, const Guid* group, Event* event);
};
static_assert(offsetof(BootServices, HandleProtocol) == 0x98 && offsetof(BootServices, Stall) == 0xF8);
static_assert(offsetof(BootServices, LocateProtocol) == 0x140 && sizeof(BootServices) == 0x178);

}  // namespace ovi::efi
