#pragma once

#include <string>

#include "platform/memory.h"
#include "platform/uefi/file_system.h"

namespace ovi {

struct FileEntry {
  efi::FileInfo info;
  std::u16string name;

  bool IsDirectory() const { return (info.attributes & efi::kFileDirectory) != 0; }
};

struct VolumeEntry {
  efi::FileSystemInfo info;
  std::u16string label;
};

// An open file or directory, closed with its owner.
class File {
 public:
  enum class Mode : uint64_t {
    Read = efi::kFileModeRead,
    Write = efi::kFileModeRead | efi::kFileModeWrite,
    Create = efi::kFileModeRead | efi::kFileModeWrite | efi::kFileModeCreate,
  };

  // The root directory of the file system on `volume`.
  static Result<File> OpenVolume(efi::Handle volume);
  Result<File> Open(std::u16string_view path, Mode mode = Mode::Read) const;

  // The count of bytes read, which is short at the end of the file.
  Result<size_t> Read(MutableByteSpan destination);
  // BadBufferSize for a file larger than `limit`.
  Result<Buffer> ReadAll(size_t limit);
  // Succeeds only when every byte was written.
  Status Write(ByteSpan data);
  Status Flush();
  Status Seek(uint64_t position);

  Result<FileEntry> Describe() const;
  Result<VolumeEntry> DescribeVolume() const;
  Status Resize(uint64_t size);
  Status Rename(std::u16string_view name);

  // A directory's next entry; NotFound after the last.
  Result<FileEntry> NextEntry();

  // For a writer, who must know that the data reached the medium. Both leave the file closed.
  Status FlushAndClose();
  Status Delete();

 private:
  struct Closer {
    // Close always closes the handle; a writer that must know the data arrived uses FlushAndClose.
    void operator()(efi::FileProtocol* file) const { (void)file->Close(file); }
  };

  explicit File(efi::FileProtocol* file) : file_(file) {}
  Status Change(FileEntry entry);

  std::unique_ptr<efi::FileProtocol, Closer> file_;
};

}  // namespace ovi
