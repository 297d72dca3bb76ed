#pragma once

#include "platform/uefi/types.h"

namespace ovi::efi {

// The names stay the driver's. The first version has the same layout, but takes three-letter language codes.
struct ComponentNameProtocol {
  static constexpr Guid kGuid = MakeGuid("6A7A5CFF-E8D9-4F70-BADA-75AB3025CE14");
  static constexpr Guid kFirstVersionGuid = MakeGuid("107A772C-D5E1-11D4-9A46-0090273FC14D");
  using Self = ComponentNameProtocol;

  Status (*GetDriverName)(Self* self, const char* language, const char16_t** name);
  Status (*GetControllerName)(Self* self, Handle controller, Handle child, const char* language, const char16_t** name);
  const char* supported_languages;
};

}  // namespace ovi::efi
