#pragma once

#include "platform/uefi/types.h"

namespace ovi::efi {

// Texts that identify the firmware.
struct PlatformVersionProtocol {
  static constexpr Guid kGuid = MakeGuid("17843A87-5EC9-4AD4-BE5E-E9EEEA706525");

  // "M.mm.bbbb.yyyy": the major and minor version, the build and the year.
  static constexpr size_t kVersionItem = 18;

  void* reserved[3];
  // The text is terminated ASCII, and stays the protocol's.
  Status (*GetItem)(size_t item, const char** text);
};

}  // namespace ovi::efi
