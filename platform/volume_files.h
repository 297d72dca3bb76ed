#pragma once

#include "platform/pool.h"
#include "platform/uefi/firmware_volume.h"

namespace ovi {

// One section of a file in the firmware volume on `volume`.
Result<PoolBytes> ReadVolumeSection(efi::Handle volume, const Guid& file, efi::SectionType type, size_t instance = 0);

// The first section of that type from the first firmware volume that holds the file.
Result<PoolBytes> FvReadFileByGuid(const Guid& file, efi::SectionType type = efi::SectionType::Raw);

}  // namespace ovi
