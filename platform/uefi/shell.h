#pragma once

#include "platform/uefi/types.h"

namespace ovi::efi {

// The firmware file of the board's own shell.
inline constexpr Guid kBuiltInShellFile = MakeGuid("C57AD6B7-0515-40A8-9D21-551652854E37");

// A shell installs one of the two when it starts.
inline constexpr Guid kShellInterfaceGuid = MakeGuid("47C7B223-C42A-11D2-8E57-00A0C969723B");
inline constexpr Guid kShellProtocolGuid = MakeGuid("6302D008-7F9B-4F30-87AC-60C9FEF5DA4E");

}  // namespace ovi::efi
