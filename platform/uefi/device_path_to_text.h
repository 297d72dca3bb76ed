#pragma once

#include "platform/uefi/device_path.h"

namespace ovi::efi {

// The caller frees the texts.
struct DevicePathToTextProtocol {
  static constexpr Guid kGuid = MakeGuid("8B843E20-8132-4852-90CC-551A4E4A7F1C");

  char16_t* (*ConvertDeviceNodeToText)(const DevicePathProtocol* node, Boolean display_only, Boolean allow_shortcuts);
  char16_t* (*ConvertDevicePathToText)(const DevicePathProtocol* path, Boolean display_only, Boolean allow_shortcuts);
};

}  // namespace ovi::efi
