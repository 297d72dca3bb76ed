#pragma once

#include "platform/board/cursor_pointer.h"
#include "platform/uefi/graphics_output.h"

namespace ovi::efi {

enum class PanelInputMode : uint32_t { None = 0, Decimal = 1, Text = 3 };

// The board's on-screen keyboard. It draws itself through the display that it is given, reads the pointer that it is
// given, and types into the console. The entries without a type are ones that this driver never calls.
struct InputPanelProtocol {
  static constexpr Guid kGuid = MakeGuid("96FD60F3-0BC8-4A11-84F1-2EB1CB5BA5A3");
  using Self = InputPanelProtocol;

  Status (*Start)(Self* self);
  void* slots_1_and_2[2];
  Status (*Show)(Self* self);
  Status (*Hide)(Self* self);
  void* slots_5_and_6[2];
  Status (*SetInputMode)(Self* self, PanelInputMode mode);
  Status (*GetSize)(Self* self, uint32_t* width, uint32_t* height);
  // Of its top left corner on the screen. `reserved` is 0.
  Status (*SetOrigin)(Self* self, uint32_t reserved, uint32_t y, uint32_t x);
  Status (*GetOrigin)(Self* self, uint32_t reserved, uint32_t* y, uint32_t* x);
  // Null while the pointer is not the panel's.
  Status (*SetPointer)(Self* self, CursorPointerProtocol* pointer);
  void* slot_12;
  Status (*Release)(Self* self);
  Status (*SetGraphicsOutput)(Self* self, GraphicsOutputProtocol* display, Boolean redirected);
  void* slot_15;
  // Fills a buffer of the panel's size.
  Status (*GetPixels)(Self* self, BltPixel* pixels);

  // Set by the panel while it is shown.
  Boolean active;
};
static_assert(offsetof(InputPanelProtocol, SetInputMode) == 7 * 8 && offsetof(InputPanelProtocol, GetPixels) == 16 * 8);

}  // namespace ovi::efi
