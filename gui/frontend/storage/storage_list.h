// The drives that the tools read and write, and their files by paths such as fs1:\folder\name.
#pragma once

#include <string>
#include <vector>

#include "platform/file.h"

namespace ovi {

struct StorageVolume {
  efi::Handle handle;
  std::u16string name;  // "fs2:\", with which every path on the volume begins
  // Only for showing. The number in the label of UsbVolumes() is not the one in the name.
  std::u16string label;
  std::optional<uint64_t> size_in_mib;
  bool is_usb;
};

using FolderListing = std::vector<FileEntry>;

// The file systems as they were when the list was made. Each tool keeps a list of its own, so that the numbers in its
// paths stay what they were.
class StorageList {
 public:
  static StorageList Enumerate();

  bool empty() const { return volumes_.empty(); }
  const std::vector<StorageVolume>& volumes() const { return volumes_; }
  // Labelled "fs0:\ [USB 512 MB]" and counted among themselves. An optical drive is not one of them.
  std::vector<StorageVolume> UsbVolumes() const;

  Result<File> FileOpenOnVolume(std::u16string_view path, File::Mode mode = File::Mode::Read) const;

  // In the order of the drive and without ".": the folders, and the files with either pattern anywhere in their names.
  Result<FolderListing> FolderListFiltered(std::u16string_view folder, std::u16string_view pattern,
                                           std::u16string_view other_pattern) const;

 private:
  std::vector<StorageVolume> volumes_;
};

// The N of a path that begins with fsN:, which is 0 when it has no digits and all ones when it has too many.
uint64_t StorageVolumeIndexOfPath(std::u16string_view path);

// Makes the data the whole content of the file, and closes it. Succeeds only when all of it has reached the drive.
// (The counterpart is File::ReadAll.)
Status FileWriteAll(File file, ByteSpan data);

}  // namespace ovi
