// How the virtual board's images say what they are. An image is one firmware volume whose first file holds the stamp.
#pragma once

#include <optional>
#include <string_view>

#include "platform/board/hash_service.h"
#include "platform/memory.h"
#include "platform/uefi/firmware_volume.h"

namespace ovi::board {

struct ReleaseStamp {
  static constexpr Guid kFile = MakeGuid("3D5E7A91-C64B-4F20-8A17-B92E60D4F3C8");
  // In the volume: the data of the file's one section.
  static constexpr size_t kOffset = efi::kPlainVolumeHeaderSize + sizeof(efi::FileHeader) + sizeof(efi::SectionHeader);

  // Every text is terminated.
  char model[32];
  char version_major[4];
  char version_minor[4];
  char date[12];
  // Of all other bytes of the volume. It shows damage; it does not show who made the image.
  efi::Sha256Digest digest;
};
static_assert(sizeof(ReleaseStamp) == 84);

// Without a digest. `version` has four digits.
ReleaseStamp MakeReleaseStamp(std::string_view model, std::string_view version, std::string_view date);
// Of the build that this code belongs to.
ReleaseStamp StampOfThisBuild();

// The volume's first page is enough for this one.
std::optional<ReleaseStamp> ReadReleaseStamp(ByteSpan volume);
// Both need a volume with a stamp.
void SealVolume(MutableByteSpan volume);
bool IsSealIntact(ByteSpan volume);

}  // namespace ovi::board
