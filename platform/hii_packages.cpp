#include "platform/hii_packages.h"

#include "platform/protocols.h"

namespace ovi {

std::vector<efi::HiiHandle> ListPackageLists(efi::HiiPackageType type) {
  auto* database = LocateProtocol<efi::HiiDatabaseProtocol>();
  size_t size = 0;
  const auto list = [&](efi::HiiHandle* handles) {
    return database->ListPackageLists(database, type, nullptr, &size, handles);
  };
  if (!database || list(nullptr) != Status::BufferTooSmall) return {};
  std::vector<efi::HiiHandle> handles(size / sizeof(efi::HiiHandle));
  if (Failed(list(handles.data()))) return {};
  return handles;
}

std::optional<Buffer> ExportPackageList(efi::HiiHandle handle) {
  auto* database = LocateProtocol<efi::HiiDatabaseProtocol>();
  size_t size = 0;
  if (!database || database->ExportPackageLists(database, handle, &size, nullptr) != Status::BufferTooSmall) {
    return std::nullopt;
  }
  std::optional<Buffer> list = Buffer::Allocate(size);
  if (!list) return std::nullopt;
  auto* header = reinterpret_cast<efi::HiiPackageListHeader*>(list->data());
  if (Failed(database->ExportPackageLists(database, handle, &size, header))) return std::nullopt;
  return list;
}

}  // namespace ovi
