#pragma once

#include <array>

#include "platform/uefi/types.h"

namespace ovi::efi {

inline constexpr Guid kSha256Algorithm = MakeGuid("51AA59DE-FDF2-4EA3-BC63-875FB7842EE9");
using Sha256Digest = std::array<uint8_t, 32>;

struct HashServiceProtocol {
  static constexpr Guid kGuid = MakeGuid("5F87BA17-957D-433D-9E15-C0E7C8798899");

  void* reserved[2];
  // The digest of all the pieces, one after the other.
  Status (*Hash)(HashServiceProtocol* self, const Guid* algorithm, size_t count, const uint8_t* const* pieces,
                 const size_t* sizes, uint8_t* digest);
};

}  // namespace ovi::efi
