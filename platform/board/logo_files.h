// The firmware files that hold the images of POST, each a BMP or JPEG in a raw section.
#pragma once

#include "platform/guid.h"

namespace ovi::efi {

inline constexpr Guid kBootLogoFile = MakeGuid("7BB28B99-61BB-11D5-9A5D-0090273FC14D");
inline constexpr Guid kTextScreenLogoFile = MakeGuid("63819805-67BB-46EF-AA8D-1524A19A01E4");
inline constexpr Guid kLargeDisplayImageFile = MakeGuid("88EAB212-C64F-4DE0-B83C-0DBE614EEACC");

}  // namespace ovi::efi
