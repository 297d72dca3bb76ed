// The firmware that loaded this image.
#pragma once

#include "platform/uefi/system_table.h"

namespace ovi {

// Must come before anything else here is used.
void BindFirmware(efi::Handle image, efi::SystemTable* system);

namespace bound {
// BindFirmware's. Read through the functions below, which are inline: the driver reaches the firmware through them
// tens of thousands of times on the way into setup.
extern efi::SystemTable* system_table;
}  // namespace bound

efi::Handle ImageHandle();
inline efi::SystemTable& SystemTable() { return *bound::system_table; }
inline efi::BootServices& BootServices() { return *bound::system_table->boot_services; }
inline efi::RuntimeServices& RuntimeServices() { return *bound::system_table->runtime_services; }

// Due after any change to the system table.
void UpdateSystemTableCrc();

// The configuration table with this GUID, or null.
void* FindGuidTableEntry(const Guid& guid);

// Raises the task priority until the end of the scope; a level that is already higher stays.
class RaisedTpl {
 public:
  explicit RaisedTpl(efi::Tpl level);
  RaisedTpl(const RaisedTpl&) = delete;
  RaisedTpl& operator=(const RaisedTpl&) = delete;
  ~RaisedTpl();

 private:
  efi::Tpl previous_;
};

// Drops to the application level until the end of the scope, whatever level the caller holds.
class LoweredTpl {
 public:
  LoweredTpl();
  LoweredTpl(const LoweredTpl&) = delete;
  LoweredTpl& operator=(const LoweredTpl&) = delete;
  ~LoweredTpl();

 private:
  efi::Tpl previous_;
};

efi::Tpl CurrentTpl();

}  // namespace ovi

// Every image defines this; the runtime calls it once the firmware is bound and the static objects are constructed.
extern "C" ovi::Status ImageMain(ovi::efi::Handle image, ovi::efi::SystemTable* system);
