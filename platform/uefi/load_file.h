#pragma once

#include "platform/uefi/device_path.h"

namespace ovi::efi {

struct LoadFileProtocol {
  static constexpr Guid kGuid = MakeGuid("56EC3091-954C-11D2-8E3F-00A0C969723B");

  // Without a buffer, or with one that is too small, gives BufferTooSmall and the file's size.
  Status (*LoadFile)(LoadFileProtocol* self, const DevicePathProtocol* path, Boolean boot_policy, size_t* size,
                     void* buffer);
};

}  // namespace ovi::efi
