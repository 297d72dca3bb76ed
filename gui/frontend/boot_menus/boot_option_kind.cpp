#include "gui/frontend/boot_menus/boot_option_kind.h"

#include "boot/boot_option_list.h"
#include "gui/controls/icon_label_control.h"
#include "resources/images/boot_kinds.h"

namespace ovi {
namespace {

template <uint16_t kIcon, uint16_t kFocusedIcon>
constexpr Style kIconBeforeText = {{Property::IconPlacement, IconPlacement::BeforeText},
                                   {Property::IconSize, 32},
                                   {Property::Icon, kIcon},
                                   {Property::FocusedIcon, kFocusedIcon},
                                   {Property::HoveredFocusedIcon, kFocusedIcon}};

BootKind KindOfLegacyGroup(efi::BbsDeviceType type) {
  switch (type) {
    case efi::BbsDeviceType::Floppy:
      return BootKind::Floppy;
    case efi::BbsDeviceType::CdRom:
      return BootKind::CdRom;
    case efi::BbsDeviceType::Usb:
      return BootKind::Usb;
    default:
      return BootKind::HardDisk;
  }
}

}  // namespace

BootKind BootOptionKind(uint16_t number) {
  const BootOption* option = BootOptionFindByNumber(number);
  if (!option) return BootKind::HardDisk;
  if (const std::optional<efi::BbsDeviceType> type = option->BbsType()) return KindOfLegacyGroup(*type);
  return option->path.Find(efi::path::kCdRom) ? BootKind::CdRom : BootKind::HardDisk;
}

const Style& BootKindIcon(BootKind kind) {
  switch (kind) {
    case BootKind::Floppy:
      return kIconBeforeText<ImageId::BootFloppy, ImageId::BootFloppyFocused>;
    case BootKind::CdRom:
      return kIconBeforeText<ImageId::BootCdRom, ImageId::BootCdRomFocused>;
    case BootKind::Usb:
      return kIconBeforeText<ImageId::BootUsb, ImageId::BootUsbFocused>;
    case BootKind::HardDisk:
      break;
  }
  return kIconBeforeText<ImageId::BootHardDisk, ImageId::BootHardDiskFocused>;
}

}  // namespace ovi
