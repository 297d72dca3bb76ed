#include "platform/protocols.h"

#include "platform/firmware.h"
#include "platform/pool.h"

namespace ovi {
namespace {

std::vector<efi::Handle> SearchHandles(efi::SearchType how, const Guid* protocol) {
  size_t count = 0;
  efi::Handle* handles = nullptr;
  if (Failed(BootServices().LocateHandleBuffer(how, protocol, nullptr, &count, &handles))) return {};
  const PoolPtr<efi::Handle> owner(handles);
  return std::vector<efi::Handle>(handles, handles + count);
}

}  // namespace

void* LocateProtocol(const Guid& protocol) {
  void* interface = nullptr;
  return Failed(BootServices().LocateProtocol(&protocol, nullptr, &interface)) ? nullptr : interface;
}

void* HandleProtocol(efi::Handle handle, const Guid& protocol) {
  void* interface = nullptr;
  return Failed(BootServices().HandleProtocol(handle, &protocol, &interface)) ? nullptr : interface;
}

bool HasProtocol(efi::Handle handle, const Guid& protocol) {
  void* interface = nullptr;
  return Succeeded(BootServices().HandleProtocol(handle, &protocol, &interface));
}

std::vector<efi::Handle> LocateHandles(const Guid& protocol) {
  return SearchHandles(efi::SearchType::ByProtocol, &protocol);
}

std::vector<efi::Handle> AllHandles() { return SearchHandles(efi::SearchType::AllHandles, nullptr); }

std::vector<efi::OpenProtocolEntry> OpenersOf(efi::Handle handle, const Guid& protocol) {
  efi::OpenProtocolEntry* entries = nullptr;
  size_t count = 0;
  if (Failed(BootServices().OpenProtocolInformation(handle, &protocol, &entries, &count))) return {};
  const PoolPtr<efi::OpenProtocolEntry> owner(entries);
  return {entries, entries + count};
}

std::vector<efi::OpenProtocolEntry> OpenersOf(efi::Handle handle) {
  Guid** protocols = nullptr;
  size_t count = 0;
  if (Failed(BootServices().ProtocolsPerHandle(handle, &protocols, &count))) return {};
  const PoolPtr<Guid*> owner(protocols);
  std::vector<efi::OpenProtocolEntry> all;
  for (size_t i = 0; i < count; ++i) {
    for (const efi::OpenProtocolEntry& entry : OpenersOf(handle, *protocols[i])) all.push_back(entry);
  }
  return all;
}

Status InstallProtocol(efi::Handle& handle, const Guid& protocol, const void* interface) {
  return BootServices().InstallProtocolInterface(&handle, &protocol, efi::InterfaceType::Native,
                                                 const_cast<void*>(interface));
}

Status InstalledProtocol::Install(const Guid& protocol, const void* interface, efi::Handle handle) {
  Uninstall();
  const Status status = InstallProtocol(handle, protocol, interface);
  if (Failed(status)) return status;
  handle_ = handle;
  protocol_ = protocol;
  interface_ = const_cast<void*>(interface);
  return status;
}

void InstalledProtocol::Uninstall() {
  // Refused only while another driver holds the interface open by driver: it then stays, as that driver expects.
  if (handle_) (void)BootServices().UninstallProtocolInterface(std::exchange(handle_, nullptr), &protocol_, interface_);
}

}  // namespace ovi
