#pragma once

#include "platform/uefi/types.h"

namespace ovi::efi {

enum class PointerButton : uint32_t { None = 0, Right = 1, Third = 4, Left = 6, WheelUp = 7, WheelDown = 10 };

// Who shows the cursor.
enum class CursorMode : uint32_t { Hidden = 0, DrawnByCaller = 2 };

enum class PointerResolution : uint32_t { Finest = 3 };

// The board's absolute pointer. The entries without a type are ones that this driver never calls.
struct CursorPointerProtocol {
  static constexpr Guid kGuid = MakeGuid("C7A7030C-C3D8-45EE-BED9-5D9E76762953");
  using Self = CursorPointerProtocol;

  void* slot_0;
  // Takes in the device's next report, which GetPosition and GetButtons then give.
  Status (*Poll)(Self* self);
  Status (*SetRange)(Self* self, int32_t left, int32_t top, int32_t right, int32_t bottom);
  Status (*Start)(Self* self);
  Status (*Stop)(Self* self);
  void* slot_5;
  Status (*GetPosition)(Self* self, int32_t* x, int32_t* y, int32_t* z);
  void* slot_7;
  Status (*SetResolution)(Self* self, PointerResolution resolution);
  Status (*GetButtons)(Self* self, PointerButton* button);
  void* slots_10_and_11[2];
  // Ends the cursor's display and forgets the reports that wait.
  Status (*Release)(Self* self);
  void* slots_13_to_15[3];
  Status (*SetCursorMode)(Self* self, CursorMode mode);
  void* slots_17_and_18[2];
  // Whether the user is moving or pressing just now.
  Boolean (*IsActive)(Self* self);
  // Due once in every pass of the caller's loop.
  void (*Service)(Self* self);
};
static_assert(offsetof(CursorPointerProtocol, GetPosition) == 6 * 8);
static_assert(offsetof(CursorPointerProtocol, SetCursorMode) == 16 * 8 && sizeof(CursorPointerProtocol) == 21 * 8);

}  // namespace ovi::efi
