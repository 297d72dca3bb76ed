#pragma once

#include <optional>
#include <string_view>

#include "platform/pool.h"
#include "platform/uefi/firmware_volume.h"

namespace ovi {

// A section, or else all, of the first file in the volume that has this user-interface name or whose GUID starts with
// it. Letter case does not count, nor do the dashes of a GUID.
Result<PoolBytes> ReadNamedFirmwareFile(efi::Handle volume, std::u16string_view name,
                                        std::optional<efi::SectionType> section);

// Where a memory-mapped firmware volume lies.
Result<ByteSpan> MappedVolume(efi::Handle volume);

}  // namespace ovi
