// The variables of the boot manager: load options, their orders and their hot keys.
#pragma once

#include "platform/uefi/runtime_services.h"
#include "platform/variables.h"

namespace ovi::efi {

enum class LoadOptionFlag : uint32_t { Active = 0x1, Hidden = 0x8 };

// A terminated description, the device paths and the optional data follow.
struct __attribute__((packed)) LoadOptionHeader {
  uint32_t attributes;
  uint16_t path_list_size;
};
static_assert(sizeof(LoadOptionHeader) == 6);

// Up to three key codes follow.
struct __attribute__((packed)) KeyOptionHeader {
  static constexpr uint32_t kShift = 1 << 8;
  static constexpr uint32_t kControl = 1 << 9;
  static constexpr uint32_t kAlt = 1 << 10;
  static constexpr uint32_t kLogo = 1 << 11;
  static constexpr uint32_t kMenu = 1 << 12;
  static constexpr uint32_t kSysReq = 1 << 13;
  static constexpr unsigned kKeyCountShift = 30;

  uint32_t key_data;
  uint32_t boot_option_crc;
  uint16_t boot_option;
};
static_assert(sizeof(KeyOptionHeader) == 10);

inline constexpr uint32_t kBootOptionSupportsKeys = 0x1;

inline constexpr VariableName kBootOrderVariable{u"BootOrder", kGlobalVariableGuid};
inline constexpr VariableName kDriverOrderVariable{u"DriverOrder", kGlobalVariableGuid};
inline constexpr VariableName kBootNextVariable{u"BootNext", kGlobalVariableGuid};
inline constexpr VariableName kBootCurrentVariable{u"BootCurrent", kGlobalVariableGuid};
inline constexpr VariableName kBootOptionSupportVariable{u"BootOptionSupport", kGlobalVariableGuid};
// The seconds that the boot manager waits for a key.
inline constexpr VariableName kTimeoutVariable{u"Timeout", kGlobalVariableGuid};

inline constexpr std::u16string_view kRemovableMediaLoader = u"\\EFI\\BOOT\\BOOTX64.EFI";

}  // namespace ovi::efi
