#pragma once

#include "platform/uefi/types.h"

namespace ovi::efi {

enum class ScreenMode : uint32_t { Text, Graphics };

// In graphics mode, text written to the console no longer reaches the display.
struct ConsoleControlProtocol {
  static constexpr Guid kGuid = MakeGuid("F42F7782-012E-4C12-9956-49F94304F721");

  Status (*GetMode)(ConsoleControlProtocol* self, ScreenMode* mode, Boolean* graphics_exists, Boolean* input_locked);
  Status (*SetMode)(ConsoleControlProtocol* self, ScreenMode mode);
  Status (*LockStdIn)(ConsoleControlProtocol* self, const char16_t* password);
};

}  // namespace ovi::efi
