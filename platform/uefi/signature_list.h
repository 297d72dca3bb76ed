// The contents of the secure-boot key variables.
#pragma once

#include "platform/uefi/types.h"

namespace ovi::efi {

inline constexpr Guid kImageSecurityDatabaseGuid = MakeGuid("D719B2CB-3D3A-4596-A3BC-DAD00E67656F");

inline constexpr Guid kCertSha256 = MakeGuid("C1C41626-504C-4092-ACA9-41F936934328");
inline constexpr Guid kCertRsa2048 = MakeGuid("3C5766E8-269C-4E34-AA14-ED776E85B3B6");
inline constexpr Guid kCertRsa2048Sha1 = MakeGuid("67F8444F-8743-48F1-A328-1EAAB8736080");
inline constexpr Guid kCertRsa2048Sha256 = MakeGuid("E2B36190-879B-4A3D-AD8D-F2E7BBA32784");
inline constexpr Guid kCertX509 = MakeGuid("A5C059A1-94E4-4AA7-87B5-AB155C2BF072");
inline constexpr Guid kCertX509Sha256 = MakeGuid("3BD2A492-96C0-4079-B420-FCF98EF103ED");
inline constexpr Guid kCertX509Sha384 = MakeGuid("7076876E-80C2-4EE6-AAD2-28B349A6865B");
inline constexpr Guid kCertX509Sha512 = MakeGuid("446DBF63-2502-4CDA-BCFA-2465D2B0FE9D");
inline constexpr Guid kCertExternalManagement = MakeGuid("452E8CED-DFFF-4B8C-AE01-5118862E682C");

// A header of `header_size` bytes follows, and then the signatures, each of which starts with its owner's GUID.
struct SignatureListHeader {
  Guid type;
  uint32_t list_size;
  uint32_t header_size;
  uint32_t signature_size;
};
static_assert(sizeof(SignatureListHeader) == 28);

}  // namespace ovi::efi
