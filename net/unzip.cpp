#include "net/unzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>

#include "base/bytes.h"
#include "base/text.h"

namespace ovi {
namespace {

constexpr size_t kMaxImageSize = size_t{64} << 20;
constexpr size_t kMaxNameLength = 127;

struct __attribute__((packed)) LocalHeader {
  static constexpr uint32_t kSignature = 0x04034B50;
  static constexpr uint16_t kEncrypted = 0x0001;
  static constexpr uint16_t kDeflated = 8;

  uint32_t signature;
  uint16_t version;
  uint16_t flags;
  uint16_t method;
  uint32_t modified;
  uint32_t crc;
  uint32_t compressed_size;
  uint32_t size;
  uint16_t name_length;
  uint16_t extra_length;
};
static_assert(sizeof(LocalHeader) == 30);

// The name goes on to be created on the user's drives, so it must not be able to lead anywhere but the root.
std::optional<std::u16string> LastComponent(ByteSpan stored) {
  std::string_view name(reinterpret_cast<const char*>(stored.data()), stored.size());
  name.remove_prefix(name.find_last_of("/\\:") + 1);
  const bool has_control = std::any_of(name.begin(), name.end(), [](uint8_t character) { return character < ' '; });
  if (name.size() > kMaxNameLength || name.find_first_not_of(". ") == name.npos || has_control) return std::nullopt;
  return ToUtf16(name);
}

// True when the stream ends exactly where `output` does.
bool Inflate(ByteSpan input, MutableByteSpan output) {
  z_stream stream{.next_in = input.data(),
                  .avail_in = static_cast<uInt>(input.size()),
                  .next_out = output.data(),
                  .avail_out = static_cast<uInt>(output.size())};
  // A negative window size asks for a stream without a wrapper.
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
  const bool complete = inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_out == 0;
  inflateEnd(&stream);
  return complete;
}

}  // namespace

Result<NamedFile> UnzipRom(ByteSpan archive) {
  ByteReader in(archive);
  const auto header = in.Read<LocalHeader>();
  const std::optional<std::u16string> name = LastComponent(in.Take(header.name_length));
  const ByteSpan compressed = in.Skip(header.extra_length).Take(header.compressed_size);
  if (in.Failed() || !name || header.signature != LocalHeader::kSignature || header.method != LocalHeader::kDeflated ||
      (header.flags & LocalHeader::kEncrypted) || header.size == 0 || header.size > kMaxImageSize) {
    return Status::CrcError;
  }
  std::optional<Buffer> image = Buffer::Allocate(header.size);
  if (!image) return Status::OutOfResources;
  if (!Inflate(compressed, *image) || crc32(0, image->data(), header.size) != header.crc) return Status::CrcError;
  return NamedFile{*name, std::move(*image)};
}

}  // namespace ovi
