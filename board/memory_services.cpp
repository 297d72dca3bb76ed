#include "board/memory_services.h"

#include "base/text.h"
#include "board/sensors.h"
#include "platform/board/board_services.h"
#include "platform/protocols.h"

namespace ovi::board {
namespace {

// The last one with which all tuning modes are on offer.
constexpr uint8_t kControllerGeneration = 2;

Status GetModule(size_t slot, efi::DimmRecord* record) {
  if (slot >= kMemory.modules) return Status::NotFound;
  *record = {.part_name = {}, .megabytes = kMemory.module_megabytes, .megahertz = kMemory.standard_megahertz};
  CopyTerminated(record->part_name, kMemory.part_name);
  return Status::Success;
}

Status ReadSetting(efi::PlatformSettingProtocol*, size_t setting, uint8_t* value) {
  if (setting != efi::PlatformSettingProtocol::kMemorySetting) return Status::NotFound;
  *value = kControllerGeneration;
  return Status::Success;
}

efi::DimmProtocol modules = {.GetRecord = GetModule};
efi::PlatformSettingProtocol platform_setting = {.reserved = nullptr, .ReadByte = ReadSetting};

}  // namespace

Status InstallMemoryServices() {
  const Status status = InstallProtocol(modules);
  return Failed(status) ? status : InstallProtocol(platform_setting);
}

}  // namespace ovi::board
