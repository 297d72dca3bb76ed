// Packs firmware images for the virtual board, and the capsules around them.
#pragma once

#include <optional>

#include "board/release_stamp.h"
#include "platform/uefi/sections.h"
#include "tools/common/volume.h"

namespace ovi::tools {

// A compression section around these.
VolumeSection CompressSections(const std::vector<VolumeSection>& sections, efi::CompressionType type);

// The file of an image's flash driver, as a plain section unless a compression is given. No dispatcher starts it.
VolumeFile FlashDriverFile(Bytes program, std::optional<efi::CompressionType> compression = {});

// A sealed volume of the stamp and the files.
Bytes PackImage(const board::ReleaseStamp& stamp, std::vector<VolumeFile> files);

Bytes PackCapsule(ByteSpan image);

}  // namespace ovi::tools
