#pragma once

#include <variant>
#include <vector>

#include "platform/pool.h"
#include "platform/status.h"
#include "platform/uefi/firmware_volume.h"

namespace ovi {

// Finds a section in the firmware volumes of an image that nobody vouches for. What it finds lies either in the image
// or in memory that the search has unpacked, so the search must outlive its result.
class ImageSearch {
 public:
  // Of volumes within files and sections within sections, counted together.
  static constexpr size_t kMaxNesting = 8;
  // Of everything that one search unpacks.
  static constexpr size_t kMaxUnpackedSize = size_t{128} << 20;

  // The data of the file's first section of that type. NotFound when there is none, VolumeCorrupted when something on
  // the way does not fit into what encloses it, and SecurityViolation when a section on the way fails authentication.
  Result<ByteSpan> FvFindSection(ByteSpan image, const Guid& file, efi::SectionType type);

 private:
  struct VolumeFile;
  struct Section;

  Result<VolumeFile> FvFindVolume(ByteSpan image, const Guid& name);
  Result<VolumeFile> FindFile(ByteSpan volume, const Guid& name);
  Result<ByteSpan> FindInStream(ByteSpan stream, efi::SectionType type);

  // Each gives the stream of sections within.
  Result<ByteSpan> Unpack(const Section& section);
  Result<ByteSpan> FvDecompressSection(const Section& section);
  Result<ByteSpan> Extract(const Section& section);

  std::vector<std::variant<Buffer, PoolBytes>> unpacked_;
  size_t unpacked_room_ = kMaxUnpackedSize;
  size_t nesting_ = 0;
};

}  // namespace ovi
