#pragma once

#include "base/device_path.h"
#include "platform/uefi/block_io.h"
#include "platform/uefi/device_path_nodes.h"
#include "tests/bed/drive.h"

namespace ovi {

// A whole disk on an existing handle, with one partition that holds a file system.
class PartitionedDisk {
 public:
  PartitionedDisk(efi::Handle disk, uint8_t signature);

  bed::Drive& partition() { return *partition_; }
  // As an operating system's installer writes it.
  DevicePath ShortPath(std::u16string_view file) const;

 private:
  efi::HardDriveNode node_;
  efi::BlockIoMedia media_{.present = true, .block_size = 512};
  efi::BlockIoProtocol blocks_{.media = &media_};
  bed::Drive* partition_;
};

}  // namespace ovi
