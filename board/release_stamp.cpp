/*
 * Builds the stamp that names an image, reads it back from a volume, and seals the volume with a
 * digest. SealVolume comes last, when every other byte is final, and IsSealIntact computes the
 * digest again to compare. The digest's own bytes are left out, so writing it does not alter what
 * it covers.
 */
#include "board/release_stamp.h"

#include "base/bytes.h"
#include "base/format.h"
#include "base/text.h"
#include "board/sha256.h"
#include "platform/settings.h"

namespace ovi::board {
namespace {

// A version is its two-digit major number followed by its minor one, as "4603".
constexpr size_t kMajorDigits = 2;
constexpr size_t kDigestOffset = ReleaseStamp::kOffset + offsetof(ReleaseStamp, digest);

template <size_t kSize>
void SetField(char (&field)[kSize], std::string_view text) {
  // Longer text is cut. No terminator is written: the last byte is 0 because MakeReleaseStamp
  // starts from a zeroed stamp.
  text.copy(field, kSize - 1);
}

template <size_t kSize>
bool IsTerminated(const char (&field)[kSize]) {
  return field[kSize - 1] == 0;
}

efi::Sha256Digest DigestOf(ByteSpan volume) {
  // The parts before and behind the digest are hashed separately, then their two results together.
  // The volume must reach past the digest.
  const efi::Sha256Digest halves[] = {Sha256(volume.first(kDigestOffset)),
                                      Sha256(volume.subspan(kDigestOffset + sizeof(efi::Sha256Digest)))};
  return Sha256(BytesOf(halves));
}

}  // namespace

ReleaseStamp MakeReleaseStamp(std::string_view model, std::string_view version, std::string_view date) {
  ReleaseStamp stamp{};
  SetField(stamp.model, model);
  // "4603" becomes "46" and "03". A version of fewer than two characters would put the second
  // substr out of range.
  SetField(stamp.version_major, version.substr(0, kMajorDigits));
  SetField(stamp.version_minor, version.substr(kMajorDigits));
  SetField(stamp.date, date);
  return stamp;
}

ReleaseStamp StampOfThisBuild() {
  const std::u16string version = Format(u"%s%s", settings::kVersionMajor, settings::kVersionMinor);
  return MakeReleaseStamp(ToAscii(settings::kBoardModel), ToAscii(version), ToAscii(settings::kBuildDate));
}

std::optional<ReleaseStamp> ReadReleaseStamp(ByteSpan volume) {
  const std::optional<ReleaseStamp> stamp = ReadAt<ReleaseStamp>(volume, ReleaseStamp::kOffset);
  // The first file's name follows the volume header directly; without this check any volume of
  // sufficient length would pass for a stamped one.
  if (!stamp || ReadAt<Guid>(volume, efi::kPlainVolumeHeaderSize) != ReleaseStamp::kFile) return std::nullopt;
  const bool terminated = IsTerminated(stamp->model) && IsTerminated(stamp->version_major) &&
                          IsTerminated(stamp->version_minor) && IsTerminated(stamp->date);
  return terminated ? stamp : std::nullopt;
}

void SealVolume(MutableByteSpan volume) { WriteAt(volume, kDigestOffset, DigestOf(volume)); }

bool IsSealIntact(ByteSpan volume) {
  return SameBytes(Slice(volume, kDigestOffset, sizeof(efi::Sha256Digest)), BytesOf(DigestOf(volume)));
}

}  // namespace ovi::board
