#include <algorithm>
#include <list>

#include "base/device_path.h"
#include "tests/bed/internal.h"

namespace ovi::bed {
namespace {

struct Interface {
  efi::Handle handle;
  Guid protocol;
  void* pointer;
  uint64_t serial;
  std::vector<efi::OpenProtocolEntry> openers;
};

struct Registration {
  Guid protocol;
  efi::Event event;
  uint64_t last_serial_seen = 0;
};

// A handle is a number that is never used twice, and exists while it has an interface.
struct Database {
  std::list<Interface> interfaces;  // in the order of installation
  std::list<Registration> registrations;
  uintptr_t last_handle = 0xA0000;
  uint64_t last_serial = 0;
};

Database& TheDatabase() { return Lasting<Database>(); }

template <typename Predicate>
Interface* FindIf(Predicate matches) {
  auto& interfaces = TheDatabase().interfaces;
  const auto found = std::find_if(interfaces.begin(), interfaces.end(), matches);
  return found == interfaces.end() ? nullptr : &*found;
}

Interface* Find(efi::Handle handle, const Guid& protocol) {
  return FindIf([&](const Interface& entry) { return entry.handle == handle && entry.protocol == protocol; });
}

bool Exists(efi::Handle handle) {
  return FindIf([handle](const Interface& entry) { return entry.handle == handle; });
}

Interface* NextArrival(void* key) {
  auto& registration = *static_cast<Registration*>(key);
  return FindIf([&](const Interface& entry) {
    return entry.protocol == registration.protocol && entry.serial > registration.last_serial_seen;
  });
}

void Add(efi::Handle handle, const Guid& protocol, void* pointer) {
  Database& database = TheDatabase();
  database.interfaces.push_back({handle, protocol, pointer, ++database.last_serial});
  for (const Registration& registration : database.registrations) {
    if (registration.protocol == protocol) SignalWithoutDispatch(registration.event);
  }
  DispatchNotifies();
}

Status Install(efi::Handle* handle, const Guid* protocol, efi::InterfaceType, void* pointer) {
  if (!handle || !protocol || (*handle && (!Exists(*handle) || Find(*handle, *protocol)))) {
    return Status::InvalidParameter;
  }
  if (const Status fault = Injected(Call::InstallProtocol); Failed(fault)) return fault;
  if (!*handle) *handle = reinterpret_cast<efi::Handle>(++TheDatabase().last_handle);
  Add(*handle, *protocol, pointer);
  return Status::Success;
}

Status Uninstall(efi::Handle handle, const Guid* protocol, void* pointer) {
  if (!Exists(handle)) return Status::InvalidParameter;
  const Interface* found = Find(handle, *protocol);
  if (!found || found->pointer != pointer) return Status::NotFound;
  TheDatabase().interfaces.remove_if([found](const Interface& entry) { return &entry == found; });
  return Status::Success;
}

Status Reinstall(efi::Handle handle, const Guid* protocol, void* old_pointer, void* new_pointer) {
  const Status status = Uninstall(handle, protocol, old_pointer);
  if (Succeeded(status)) Add(handle, *protocol, new_pointer);
  return status;
}

Status OpenProtocol(efi::Handle handle, const Guid* protocol, void** pointer, efi::Handle agent, efi::Handle controller,
                    uint32_t attributes) {
  if (!Exists(handle) || (!pointer && attributes != efi::kOpenTestProtocol)) return Status::InvalidParameter;
  Interface* found = Find(handle, *protocol);
  if (pointer) *pointer = found ? found->pointer : nullptr;
  if (!found) return Status::Unsupported;
  if (!(attributes & (efi::kOpenByDriver | efi::kOpenByChildController | efi::kOpenExclusive))) return Status::Success;
  if (!Exists(agent)) return Status::InvalidParameter;
  for (const efi::OpenProtocolEntry& opener : found->openers) {
    if (opener.attributes & attributes & efi::kOpenByDriver) {
      return opener.agent == agent ? Status::AlreadyStarted : Status::AccessDenied;
    }
  }
  found->openers.push_back({agent, controller, attributes, 1});
  return Status::Success;
}

Status CloseProtocol(efi::Handle handle, const Guid* protocol, efi::Handle agent, efi::Handle controller) {
  Interface* found = Find(handle, *protocol);
  const auto matches = [&](const auto& opener) { return opener.agent == agent && opener.controller == controller; };
  return found && std::erase_if(found->openers, matches) ? Status::Success : Status::NotFound;
}

template <typename T>
Status HandOut(const std::vector<T>& elements, T** copy, size_t* count) {
  *copy = static_cast<T*>(PoolCopy(BytesOfElements(elements)));
  *count = elements.size();
  return Status::Success;
}

Status OpenProtocolInformation(efi::Handle handle, const Guid* protocol, efi::OpenProtocolEntry** out, size_t* count) {
  const Interface* found = Find(handle, *protocol);
  return found ? HandOut(found->openers, out, count) : Status::NotFound;
}

Status ProtocolsPerHandle(efi::Handle handle, Guid*** out, size_t* count) {
  std::vector<Guid*> protocols;
  for (Interface& entry : TheDatabase().interfaces) {
    if (entry.handle == handle) protocols.push_back(&entry.protocol);
  }
  return protocols.empty() ? Status::InvalidParameter : HandOut(protocols, out, count);
}

std::vector<efi::Handle> Search(efi::SearchType how, const Guid* protocol, void* key) {
  std::vector<efi::Handle> handles;
  if (how == efi::SearchType::ByRegisterNotify) {
    if (const Interface* next = NextArrival(key)) {
      static_cast<Registration*>(key)->last_serial_seen = next->serial;
      handles.push_back(next->handle);
    }
    return handles;
  }
  for (const Interface& entry : TheDatabase().interfaces) {
    const bool wanted = how == efi::SearchType::AllHandles || entry.protocol == *protocol;
    if (wanted && std::find(handles.begin(), handles.end(), entry.handle) == handles.end()) {
      handles.push_back(entry.handle);
    }
  }
  return handles;
}

Status LocateHandle(efi::SearchType how, const Guid* protocol, void* key, size_t* size, efi::Handle* out) {
  const std::vector<efi::Handle> handles = Search(how, protocol, key);
  return handles.empty() ? Status::NotFound : CopyOut(BytesOfElements(handles), size, out);
}

Status LocateHandleBuffer(efi::SearchType how, const Guid* protocol, void* key, size_t* count, efi::Handle** out) {
  const std::vector<efi::Handle> handles = Search(how, protocol, key);
  *count = 0;
  *out = nullptr;
  return handles.empty() ? Status::NotFound : HandOut(handles, out, count);
}

Status LocateFirst(const Guid* protocol, void* key, void** pointer) {
  const auto handles = Search(key ? efi::SearchType::ByRegisterNotify : efi::SearchType::ByProtocol, protocol, key);
  *pointer = handles.empty() ? nullptr : Find(handles.front(), *protocol)->pointer;
  return handles.empty() ? Status::NotFound : Status::Success;
}

Status LocateDevicePath(const Guid* protocol, const efi::DevicePathProtocol** path, efi::Handle* device) {
  const std::optional<DevicePath> wanted = DevicePath::FromFirmware(*path);
  if (!wanted) return Status::InvalidParameter;
  std::optional<size_t> longest;
  for (efi::Handle handle : Search(efi::SearchType::ByProtocol, protocol, nullptr)) {
    const std::optional<DevicePath> own = DevicePath::OfHandle(handle);
    if (!own || !wanted->StartsWith(*own)) continue;
    const size_t length = own->bytes().size() - sizeof(efi::DevicePathProtocol);
    if (longest && length <= *longest) continue;
    longest = length;
    *device = handle;
  }
  if (!longest) return Status::NotFound;
  *path = reinterpret_cast<const efi::DevicePathProtocol*>(reinterpret_cast<const uint8_t*>(*path) + *longest);
  return Status::Success;
}

Status RegisterProtocolNotify(const Guid* protocol, efi::Event event, void** key) {
  if (const Status fault = Injected(Call::RegisterProtocolNotify); Failed(fault)) return fault;
  *key = &TheDatabase().registrations.emplace_back(Registration{*protocol, event});
  return Status::Success;
}

}  // namespace

void ForgetRegistrations(efi::Event event) {
  TheDatabase().registrations.remove_if([event](const Registration& entry) { return entry.event == event; });
}

size_t InterfaceCount() { return TheDatabase().interfaces.size(); }

void ProvideHandles(efi::BootServices& services) {
  services.InstallProtocolInterface = Install;
  services.ReinstallProtocolInterface = Reinstall;
  services.UninstallProtocolInterface = Uninstall;
  services.HandleProtocol = [](efi::Handle handle, const Guid* protocol, void** pointer) {
    return OpenProtocol(handle, protocol, pointer, nullptr, nullptr, efi::kOpenByHandleProtocol);
  };
  services.OpenProtocol = OpenProtocol;
  services.CloseProtocol = CloseProtocol;
  services.OpenProtocolInformation = OpenProtocolInformation;
  services.ProtocolsPerHandle = ProtocolsPerHandle;
  services.RegisterProtocolNotify = RegisterProtocolNotify;
  services.LocateHandle = LocateHandle;
  services.LocateHandleBuffer = LocateHandleBuffer;
  services.LocateProtocol = LocateFirst;
  services.LocateDevicePath = LocateDevicePath;
  // Every device of the bed is connected from the moment it exists.
  services.ConnectController = [](efi::Handle, efi::Handle*, const efi::DevicePathProtocol*, efi::Boolean) {
    return Status::NotFound;
  };
  services.DisconnectController = [](efi::Handle, efi::Handle, efi::Handle) { return Status::Success; };
}

}  // namespace ovi::bed
