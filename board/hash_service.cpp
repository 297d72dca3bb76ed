#include "board/hash_service.h"

#include <algorithm>

#include "base/bytes.h"
#include "board/sha256.h"
#include "platform/protocols.h"

namespace ovi::board {
namespace {

Status Hash(efi::HashServiceProtocol*, const Guid* algorithm, size_t count, const uint8_t* const* pieces,
            const size_t* sizes, uint8_t* digest) {
  if (!algorithm || !pieces || !sizes || !digest) return Status::InvalidParameter;
  if (*algorithm != efi::kSha256Algorithm) return Status::Unsupported;
  ByteWriter message;
  for (size_t i = 0; i < count; ++i) message.Append({pieces[i], sizes[i]});
  std::ranges::copy(Sha256(message.bytes()), digest);
  return Status::Success;
}

}  // namespace

Status InstallHashService() {
  static efi::HashServiceProtocol service = {.reserved = {}, .Hash = Hash};
  return InstallProtocol(service);
}

}  // namespace ovi::board
