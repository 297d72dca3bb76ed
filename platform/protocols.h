// Typed access to the handle database. A protocol is a struct with a `kGuid`.
#pragma once

#include <vector>

#include "platform/uefi/boot_services.h"

namespace ovi {

// Each gives null when the protocol is absent.
void* LocateProtocol(const Guid& protocol);
void* HandleProtocol(efi::Handle handle, const Guid& protocol);

template <typename Protocol>
Protocol* LocateProtocol() {
  return static_cast<Protocol*>(LocateProtocol(Protocol::kGuid));
}
template <typename Protocol>
Protocol* HandleProtocol(efi::Handle handle) {
  return static_cast<Protocol*>(HandleProtocol(handle, Protocol::kGuid));
}

// Also true for a protocol whose interface is null.
bool HasProtocol(efi::Handle handle, const Guid& protocol);

std::vector<efi::Handle> LocateHandles(const Guid& protocol);
std::vector<efi::Handle> AllHandles();

template <typename Protocol>
std::vector<efi::Handle> LocateHandles() {
  return LocateHandles(Protocol::kGuid);
}

// Who has this protocol of the handle open, and how; the same for all of its protocols.
std::vector<efi::OpenProtocolEntry> OpenersOf(efi::Handle handle, const Guid& protocol);
std::vector<efi::OpenProtocolEntry> OpenersOf(efi::Handle handle);

// Installs for good. A null `handle` receives a new one.
Status InstallProtocol(efi::Handle& handle, const Guid& protocol, const void* interface);

template <typename Protocol>
Status InstallProtocol(efi::Handle& handle, Protocol& interface) {
  return InstallProtocol(handle, Protocol::kGuid, &interface);
}
template <typename Protocol>
Status InstallProtocol(Protocol& interface) {
  efi::Handle handle = nullptr;
  return InstallProtocol(handle, interface);
}

// An interface that stays installed for as long as this object holds it.
class InstalledProtocol {
 public:
  InstalledProtocol() = default;
  InstalledProtocol(const InstalledProtocol&) = delete;
  InstalledProtocol& operator=(const InstalledProtocol&) = delete;
  ~InstalledProtocol() { Uninstall(); }

  // A null `handle` makes a new one.
  Status Install(const Guid& protocol, const void* interface, efi::Handle handle = nullptr);
  template <typename Protocol>
  Status Install(Protocol& interface, efi::Handle handle = nullptr) {
    return Install(Protocol::kGuid, &interface, handle);
  }
  void Uninstall();

  // Null while nothing is installed.
  efi::Handle handle() const { return handle_; }

 private:
  efi::Handle handle_ = nullptr;
  Guid protocol_{};
  void* interface_ = nullptr;
};

}  // namespace ovi
