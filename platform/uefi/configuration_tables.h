#pragma once

#include "platform/uefi/types.h"

namespace ovi::efi {

inline constexpr Guid kAcpi1TableGuid = MakeGuid("EB9D2D30-2D88-11D3-9A16-0090273FC14D");
inline constexpr Guid kAcpi2TableGuid = MakeGuid("8868E871-E4F1-11D3-BC22-0080C73C8881");
inline constexpr Guid kSmbiosTableGuid = MakeGuid("EB9D2D31-2D88-11D3-9A16-0090273FC14D");

inline constexpr size_t kAcpi1RootPointerSize = 20;
inline constexpr size_t kAcpi2RootPointerSize = 36;
inline constexpr size_t kSmbiosEntryPointSize = 31;

}  // namespace ovi::efi
