/*
 * Gives a disk handle block I/O and attaches a partition below it, whose device path also has a
 * short form.
 */
#include "tests/boot/partitioned_disk.h"

#include "platform/protocols.h"

namespace ovi {

// The node is declared before the partition pointer and so is initialized first. The partition's
// path is built from its bytes.
PartitionedDisk::PartitionedDisk(efi::Handle disk, uint8_t signature)
    : node_{.partition_number = 1, .signature = {signature}, .signature_type = 2},
      partition_(&bed::Drive::Attach(
          {.bus = bed::Bus::Sata, .path = DevicePath::OfHandle(disk)->With(efi::path::kHardDrive, BytesOf(node_))})) {
  (void)InstallProtocol(disk, blocks_);
  HandleProtocol<efi::BlockIoProtocol>(partition_->handle())->media->logical_partition = true;
}

DevicePath PartitionedDisk::ShortPath(std::u16string_view file) const {
  return DevicePath().With(efi::path::kHardDrive, BytesOf(node_)).WithFile(file);
}

}  // namespace ovi
