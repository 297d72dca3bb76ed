#include "gui/frontend/storage/file_replacement.h"

namespace ovi {
namespace {

constexpr char16_t kNewSuffix[] = u".~new";
constexpr char16_t kOldSuffix[] = u".~old";

// Within its folder. A folder that happens to have the name is left alone.
Status RenameFile(const StorageList& storage, std::u16string_view from, std::u16string_view to) {
  Result<File> file = storage.FileOpenOnVolume(from, File::Mode::Write);
  if (!file) return file.status();
  const Result<FileEntry> entry = file->Describe();
  if (!entry || entry->IsDirectory()) return Status::AccessDenied;
  return file->Rename(to.substr(to.rfind(u'\\') + 1));
}

void RemoveFile(const StorageList& storage, std::u16string_view path) {
  // A file that is not there, or will not go, makes the rename that follows fail, which is reported.
  if (Result<File> file = storage.FileOpenOnVolume(path, File::Mode::Write)) (void)file->Delete();
}

// A rename cannot take the place of a file, so the old one steps aside until the new one has its name.
Status SwapIn(const StorageList& storage, const std::u16string& fresh, const std::u16string& path) {
  if (storage.FileOpenOnVolume(path).status() == Status::NotFound) return RenameFile(storage, fresh, path);
  const std::u16string old = path + kOldSuffix;
  RemoveFile(storage, old);
  if (const Status status = RenameFile(storage, path, old); Failed(status)) return status;
  const Status status = RenameFile(storage, fresh, path);
  if (Failed(status)) {
    // Should this fail too, the old file keeps its other name, and the failure below is reported.
    (void)RenameFile(storage, old, path);
  } else {
    RemoveFile(storage, old);
  }
  return status;
}

}  // namespace

SaveOutcome ReplaceFile(const StorageList& storage, const std::u16string& path, ByteSpan data) {
  const std::u16string fresh = path + kNewSuffix;
  Result<File> file = storage.FileOpenOnVolume(fresh, File::Mode::Create);
  if (!file) return file.status() == Status::VolumeFull ? SaveOutcome::Failed : SaveOutcome::Unwritable;
  if (Succeeded(FileWriteAll(std::move(*file), data)) && Succeeded(SwapIn(storage, fresh, path))) {
    return SaveOutcome::Saved;
  }
  RemoveFile(storage, fresh);
  return SaveOutcome::Failed;
}

}  // namespace ovi
