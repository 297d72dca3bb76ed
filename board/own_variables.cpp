// The firmware underneath write-protects its list of two languages, and at every start resets "PlatformLang" and
// "Timeout" to values of its own. So the board answers for the list itself, and stores the other two under its GUID.
#include "board/own_variables.h"

#include <cstring>

#include "board/board.h"
#include "platform/board/browser_variables.h"
#include "platform/event.h"
#include "platform/firmware.h"
#include "platform/uefi/load_option.h"
#include "platform/variables.h"

namespace ovi::board {
namespace {

constexpr char kLanguageCodes[] = "en-US;fr-FR;zh-cht;chs;ja-JP;de-DE;es-ES;ru-RU;ko-KR";
constexpr char kFactoryLanguage[] = "en-US";

efi::RuntimeServices firmware;
Event exit_boot_services;

bool Names(const VariableName& variable, const char16_t* name, const Guid* vendor) {
  return name && vendor && *vendor == variable.vendor && name == variable.name;
}

const Guid* StoredUnder(const char16_t* name, const Guid* vendor) {
  return Names(efi::kPlatformLang, name, vendor) || Names(efi::kTimeoutVariable, name, vendor) ? &kBoardGuid : vendor;
}

Status GetVariable(const char16_t* name, const Guid* vendor, uint32_t* attributes, size_t* size, void* data) {
  if (!Names(efi::kPlatformLangCodes, name, vendor)) {
    return firmware.GetVariable(name, StoredUnder(name, vendor), attributes, size, data);
  }
  if (attributes) *attributes = efi::kVariableVolatile;
  if (std::exchange(*size, sizeof(kLanguageCodes)) < sizeof(kLanguageCodes)) return Status::BufferTooSmall;
  std::memcpy(data, kLanguageCodes, sizeof(kLanguageCodes));
  return Status::Success;
}

Status SetVariable(const char16_t* name, const Guid* vendor, uint32_t attributes, size_t size, const void* data) {
  if (Names(efi::kPlatformLangCodes, name, vendor)) return Status::WriteProtected;
  return firmware.SetVariable(name, StoredUnder(name, vendor), attributes, size, data);
}

}  // namespace

Status InstallOwnVariables() {
  // The board's code is gone once an operating system runs.
  const Status status = exit_boot_services.JoinGroup(efi::kExitBootServicesGroup, [] { RuntimeServices() = firmware; });
  if (Failed(status)) return status;
  firmware = RuntimeServices();
  RuntimeServices().GetVariable = GetVariable;
  RuntimeServices().SetVariable = SetVariable;
  return ReadVariable(efi::kPlatformLang)
             ? Status::Success
             : WriteVariable(efi::kPlatformLang, efi::kVariableStored, BytesOf(kFactoryLanguage));
}

}  // namespace ovi::board
