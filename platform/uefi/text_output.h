#pragma once

#include "platform/uefi/types.h"

namespace ovi::efi {

enum class TextColor : uint8_t {
  Black,
  Blue,
  Green,
  Cyan,
  Red,
  Magenta,
  Brown,
  LightGray,
  DarkGray,
  LightBlue,
  LightGreen,
  LightCyan,
  LightRed,
  LightMagenta,
  Yellow,
  White,
};

// Only the first eight colours can be a background.
constexpr uint8_t TextAttribute(TextColor foreground, TextColor background) {
  return static_cast<uint8_t>(static_cast<uint8_t>(foreground) | static_cast<uint8_t>(background) << 4);
}

struct TextOutputMode {
  int32_t max_mode;
  int32_t mode;
  int32_t attribute;
  int32_t cursor_column;
  int32_t cursor_row;
  Boolean cursor_visible;
};

struct SimpleTextOutputProtocol {
  static constexpr Guid kGuid = MakeGuid("387477C2-69C7-11D2-8E39-00A0C969723B");

  Status (*Reset)(SimpleTextOutputProtocol* self, Boolean extended_verification);
  Status (*OutputString)(SimpleTextOutputProtocol* self, const char16_t* text);
  Status (*TestString)(SimpleTextOutputProtocol* self, const char16_t* text);
  Status (*QueryMode)(SimpleTextOutputProtocol* self, size_t mode, size_t* columns, size_t* rows);
  Status (*SetMode)(SimpleTextOutputProtocol* self, size_t mode);
  Status (*SetAttribute)(SimpleTextOutputProtocol* self, size_t attribute);
  Status (*ClearScreen)(SimpleTextOutputProtocol* self);
  Status (*SetCursorPosition)(SimpleTextOutputProtocol* self, size_t column, size_t row);
  Status (*EnableCursor)(SimpleTextOutputProtocol* self, Boolean visible);
  TextOutputMode* mode;
};
static_assert(sizeof(SimpleTextOutputProtocol) == 80);

}  // namespace ovi::efi
