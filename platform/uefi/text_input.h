#pragma once

#include "platform/uefi/types.h"

namespace ovi::efi {

enum class ScanCode : uint16_t {
  None = 0,
  Up,
  Down,
  Right,
  Left,
  Home,
  End,
  Insert,
  Delete,
  PageUp,
  PageDown,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Escape,
};

inline constexpr char16_t kCharBackspace = u'\b';
inline constexpr char16_t kCharTab = u'\t';
inline constexpr char16_t kCharEnter = u'\r';

inline constexpr uint32_t kShiftStateValid = 0x80000000;
inline constexpr uint32_t kRightShift = 0x01;
inline constexpr uint32_t kLeftShift = 0x02;
inline constexpr uint32_t kRightControl = 0x04;
inline constexpr uint32_t kLeftControl = 0x08;
inline constexpr uint32_t kRightAlt = 0x10;
inline constexpr uint32_t kLeftAlt = 0x20;
inline constexpr uint32_t kRightLogo = 0x40;
inline constexpr uint32_t kLeftLogo = 0x80;
inline constexpr uint32_t kMenuKey = 0x100;
inline constexpr uint32_t kSysReqKey = 0x200;
inline constexpr uint32_t kEitherShift = kRightShift | kLeftShift;
inline constexpr uint32_t kEitherControl = kRightControl | kLeftControl;
inline constexpr uint32_t kEitherAlt = kRightAlt | kLeftAlt;
inline constexpr uint32_t kEitherLogo = kRightLogo | kLeftLogo;

inline constexpr uint8_t kToggleStateValid = 0x80;
inline constexpr uint8_t kKeyStateExposed = 0x40;
inline constexpr uint8_t kCapsLockActive = 0x04;

struct InputKey {
  ScanCode scan_code;
  char16_t character;
};

struct KeyData {
  InputKey key;
  uint32_t shift_state;
  uint8_t toggle_state;
};
static_assert(sizeof(KeyData) == 12);

struct SimpleTextInputProtocol {
  static constexpr Guid kGuid = MakeGuid("387477C1-69C7-11D2-8E39-00A0C969723B");

  Status (*Reset)(SimpleTextInputProtocol* self, Boolean extended_verification);
  Status (*ReadKeyStroke)(SimpleTextInputProtocol* self, InputKey* key);
  Event wait_for_key;
};

struct SimpleTextInputExProtocol {
  static constexpr Guid kGuid = MakeGuid("DD9E7534-7762-4698-8C14-F58517A625AA");

  Status (*Reset)(SimpleTextInputExProtocol* self, Boolean extended_verification);
  Status (*ReadKeyStrokeEx)(SimpleTextInputExProtocol* self, KeyData* key);
  Event wait_for_key;
  Status (*SetState)(SimpleTextInputExProtocol* self, const uint8_t* toggle_state);
  Status (*RegisterKeyNotify)(SimpleTextInputExProtocol* self, const KeyData* key, Status (*notify)(KeyData*),
                              void** registration);
  Status (*UnregisterKeyNotify)(SimpleTextInputExProtocol* self, void* registration);
};
static_assert(sizeof(SimpleTextInputExProtocol) == 48);

}  // namespace ovi::efi
