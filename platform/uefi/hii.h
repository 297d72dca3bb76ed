// The HII database: packages, and the protocols that store them and serve their strings.
#pragma once

#include "platform/string_token.h"
#include "platform/uefi/types.h"

namespace ovi::efi {

using HiiHandle = void*;

// As a protocol: the list that the image loader finds in an image's resources.
struct HiiPackageListHeader {
  static constexpr Guid kGuid = MakeGuid("6A1EE763-D47A-43B4-AABE-EF1DE2AB56FC");

  Guid list_guid;
  uint32_t length;
};
static_assert(sizeof(HiiPackageListHeader) == 20);

enum class HiiPackageType : uint8_t {
  All = 0x00,
  Guid = 0x01,
  Forms = 0x02,
  Strings = 0x04,
  Fonts = 0x05,
  Images = 0x06,
  SimpleFonts = 0x07,
  DevicePath = 0x08,
  End = 0xDF,
};

struct __attribute__((packed)) HiiPackageHeader {
  uint32_t length_and_type;

  static constexpr HiiPackageHeader Make(HiiPackageType type, size_t length) {
    return {static_cast<uint32_t>(length) | static_cast<uint32_t>(type) << 24};
  }
  // Includes this header.
  constexpr uint32_t length() const { return length_and_type & 0xFFFFFF; }
  constexpr HiiPackageType type() const { return static_cast<HiiPackageType>(length_and_type >> 24); }
};

// Followed by the terminated ASCII language code, then the blocks.
struct __attribute__((packed)) HiiStringPackageHeader {
  HiiPackageHeader header;
  uint32_t header_size;
  uint32_t blocks_offset;
  char16_t language_window[16];
  StringToken language_name;
};
static_assert(sizeof(HiiStringPackageHeader) == 46);

enum class HiiStringBlock : uint8_t { End = 0x00, Ucs2 = 0x14, Skip2 = 0x21, Skip1 = 0x22 };

enum class HiiNotifyType : size_t { NewPack = 1, RemovePack = 2, ExportPack = 4, AddPack = 8 };
using HiiPackageNotify = Status (*)(HiiPackageType type, const Guid* guid, const HiiPackageHeader* package,
                                    HiiHandle handle, HiiNotifyType what);

struct HiiDatabaseProtocol {
  static constexpr Guid kGuid = MakeGuid("EF9FC172-A1B2-4693-B327-6D32FC416042");
  using Self = HiiDatabaseProtocol;

  Status (*NewPackageList)(Self* self, const HiiPackageListHeader* list, Handle driver, HiiHandle* handle);
  Status (*RemovePackageList)(Self* self, HiiHandle handle);
  Status (*UpdatePackageList)(Self* self, HiiHandle handle, const HiiPackageListHeader* list);
  Status (*ListPackageLists)(Self* self, HiiPackageType type, const Guid* guid, size_t* size, HiiHandle* handles);
  Status (*ExportPackageLists)(Self* self, HiiHandle handle, size_t* size, HiiPackageListHeader* lists);
  Status (*RegisterPackageNotify)(Self* self, HiiPackageType type, const Guid* guid, HiiPackageNotify notify,
                                  HiiNotifyType what, Handle* registration);
  Status (*UnregisterPackageNotify)(Self* self, Handle registration);
  void* FindKeyboardLayouts;
  void* GetKeyboardLayout;
  void* SetKeyboardLayout;
  Status (*GetPackageListHandle)(Self* self, HiiHandle handle, Handle* driver);
};
static_assert(sizeof(HiiDatabaseProtocol) == 88);

struct FontInfo {
  uint32_t style;
  uint16_t size;
  char16_t name[1];
};

struct HiiStringProtocol {
  static constexpr Guid kGuid = MakeGuid("0FD96974-23AA-4CDC-B9CB-98D17750322A");
  using Self = HiiStringProtocol;

  Status (*NewString)(Self* self, HiiHandle handle, StringToken* id, const char* language,
                      const char16_t* language_name, const char16_t* text, const FontInfo* font);
  Status (*GetString)(Self* self, const char* language, HiiHandle handle, StringToken id, char16_t* text, size_t* size,
                      FontInfo** font);
  Status (*SetString)(Self* self, HiiHandle handle, StringToken id, const char* language, const char16_t* text,
                      const FontInfo* font);
  Status (*GetLanguages)(Self* self, HiiHandle handle, char* languages, size_t* size);
  Status (*GetSecondaryLanguages)(Self* self, HiiHandle handle, const char* primary, char* languages, size_t* size);
};

}  // namespace ovi::efi
