#include "platform/file.h"

#include <algorithm>
#include <cstring>

#include "platform/protocols.h"

namespace ovi {
namespace {

// Fetches a record that is a header followed by a name. `fetch` takes the in/out size and the buffer.
template <typename Entry, typename Fetch>
Result<Entry> FetchNamedRecord(Fetch fetch) {
  constexpr size_t kHeaderSize = sizeof(Entry::info);
  constexpr size_t kUsualNameUnits = 260;
  std::u16string record(kHeaderSize / sizeof(char16_t) + kUsualNameUnits, 0);
  size_t size = record.size() * sizeof(char16_t);
  Status status = fetch(&size, record.data());
  if (status == Status::BufferTooSmall) {
    record.resize(std::max(record.size(), size / sizeof(char16_t) + 1));
    status = fetch(&size, record.data());
  }
  if (Failed(status)) return status;
  if (size < kHeaderSize) return Status::NotFound;
  Entry entry{{}, record.c_str() + kHeaderSize / sizeof(char16_t)};
  std::memcpy(&entry.info, record.data(), kHeaderSize);
  return entry;
}

template <typename Entry>
Result<Entry> FetchInfo(efi::FileProtocol* file) {
  return FetchNamedRecord<Entry>(
      [file](size_t* size, void* buffer) { return file->GetInfo(file, &decltype(Entry::info)::kGuid, size, buffer); });
}

}  // namespace

Result<File> File::OpenVolume(efi::Handle volume) {
  auto* file_system = HandleProtocol<efi::SimpleFileSystemProtocol>(volume);
  if (!file_system) return Status::Unsupported;
  efi::FileProtocol* root = nullptr;
  const Status status = file_system->OpenVolume(file_system, &root);
  if (Failed(status)) return status;
  return File(root);
}

Result<File> File::Open(std::u16string_view path, Mode mode) const {
  efi::FileProtocol* opened = nullptr;
  const Status status = file_->Open(file_.get(), &opened, std::u16string(path).c_str(), static_cast<uint64_t>(mode), 0);
  if (Failed(status)) return status;
  return File(opened);
}

Result<size_t> File::Read(MutableByteSpan destination) {
  size_t size = destination.size();
  const Status status = file_->Read(file_.get(), &size, destination.data());
  if (Failed(status)) return status;
  return size;
}

Result<Buffer> File::ReadAll(size_t limit) {
  const Result<FileEntry> entry = Describe();
  if (!entry) return entry.status();
  if (entry->info.file_size > limit) return Status::BadBufferSize;
  std::optional<Buffer> data = Buffer::Allocate(entry->info.file_size);
  if (!data) return Status::OutOfResources;
  if (const Status status = Seek(0); Failed(status)) return status;
  const Result<size_t> count = Read(*data);
  if (!count) return count.status();
  if (*count != data->size()) return Status::EndOfFile;
  return std::move(*data);
}

Status File::Write(ByteSpan data) {
  size_t size = data.size();
  const Status status = file_->Write(file_.get(), &size, data.data());
  return Succeeded(status) && size != data.size() ? Status::VolumeFull : status;
}

Status File::Flush() { return file_->Flush(file_.get()); }
Status File::Seek(uint64_t position) { return file_->SetPosition(file_.get(), position); }

Result<FileEntry> File::Describe() const { return FetchInfo<FileEntry>(file_.get()); }
Result<VolumeEntry> File::DescribeVolume() const { return FetchInfo<VolumeEntry>(file_.get()); }

Status File::Resize(uint64_t size) {
  Result<FileEntry> entry = Describe();
  if (!entry) return entry.status();
  entry->info.file_size = size;
  return Change(std::move(*entry));
}

Status File::Rename(std::u16string_view name) {
  Result<FileEntry> entry = Describe();
  if (!entry) return entry.status();
  entry->name = name;
  return Change(std::move(*entry));
}

Status File::Change(FileEntry entry) {
  const ByteSpan name = BytesOfElements(entry.name);
  Bytes record(sizeof(entry.info) + name.size() + sizeof(char16_t));
  entry.info.size = record.size();
  std::memcpy(record.data(), &entry.info, sizeof(entry.info));
  std::copy(name.begin(), name.end(), record.begin() + sizeof(entry.info));
  return file_->SetInfo(file_.get(), &efi::FileInfo::kGuid, record.size(), record.data());
}

Result<FileEntry> File::NextEntry() {
  return FetchNamedRecord<FileEntry>(
      [this](size_t* size, void* buffer) { return file_->Read(file_.get(), size, buffer); });
}

Status File::FlushAndClose() {
  efi::FileProtocol* file = file_.release();
  const Status flushed = file->Flush(file);
  const Status closed = file->Close(file);
  return Failed(flushed) ? flushed : closed;
}

Status File::Delete() {
  efi::FileProtocol* file = file_.release();
  const Status status = file->Delete(file);
  return status == Status::WarnDeleteFailure ? Status::AccessDenied : status;
}

}  // namespace ovi
