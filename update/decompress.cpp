#include "update/decompress.h"

#include <lzma.h>

#include "base/bytes.h"
#include "base/scoped.h"
#include "platform/protocols.h"
#include "platform/uefi/sections.h"

namespace ovi {
namespace {

// Nearly all of it is the dictionary, whose size the data chooses.
constexpr uint64_t kLzmaMemoryLimit = uint64_t{65} << 20;

}  // namespace

Result<Buffer> DecompressStandard(ByteSpan packed, size_t limit) {
  auto* decompressor = LocateProtocol<efi::DecompressProtocol>();
  if (!decompressor) return Status::NotFound;
  const auto packed_size = static_cast<uint32_t>(packed.size());
  uint32_t size = 0;
  uint32_t scratch_size = 0;
  Status status = decompressor->GetInfo(decompressor, packed.data(), packed_size, &size, &scratch_size);
  if (Failed(status)) return status;
  if (size > limit) return Status::BadBufferSize;

  std::optional<Buffer> output = Buffer::Allocate(size);
  std::optional<Buffer> scratch = Buffer::Allocate(scratch_size);
  if (!output || !scratch) return Status::OutOfResources;
  status = decompressor->Decompress(decompressor, packed.data(), packed_size, output->data(), size, scratch->data(),
                                    scratch_size);
  if (Failed(status)) return status;
  return std::move(*output);
}

Result<Buffer> DecompressLzma(ByteSpan packed, size_t limit) {
  if (packed.size() <= sizeof(efi::LzmaHeader)) return Status::InvalidParameter;
  const auto size = static_cast<uint32_t>(ReadAt<efi::LzmaHeader>(packed)->unpacked_size);
  if (size > limit) return Status::BadBufferSize;
  std::optional<Buffer> output = Buffer::Allocate(size);
  if (!output) return Status::OutOfResources;

  lzma_stream stream{};
  const ScopeExit end_stream([&stream] { lzma_end(&stream); });
  if (lzma_alone_decoder(&stream, kLzmaMemoryLimit) != LZMA_OK) return Status::OutOfResources;
  stream.next_in = packed.data();
  stream.avail_in = packed.size();
  stream.next_out = output->data();
  stream.avail_out = output->size();
  const lzma_ret result = lzma_code(&stream, LZMA_FINISH);
  if (result == LZMA_MEM_ERROR) return Status::OutOfResources;
  if (result != LZMA_STREAM_END || stream.avail_out != 0) return Status::VolumeCorrupted;
  return std::move(*output);
}

}  // namespace ovi
