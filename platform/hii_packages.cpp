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
  // The export writes the whole list, so the buffer is not zero-filled first: for a large form set that would be a
  // second pass over memory as large as the list.
  return Buffer::AllocateFilled(size, [&](MutableByteSpan bytes) -> std::optional<size_t> {
    size_t written = bytes.size();
    auto* header = reinterpret_cast<efi::HiiPackageListHeader*>(bytes.data());
    if (Failed(database->ExportPackageLists(database, handle, &written, header))) return std::nullopt;
    return written;
  });
}

}  // namespace ovi
