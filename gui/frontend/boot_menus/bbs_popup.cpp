#include "gui/frontend/boot_menus/bbs_popup.h"

#include "boot/boot_menu.h"
#include "boot/boot_now.h"
#include "boot/launch.h"
#include "gui/frontend/boot_menus/boot_option_kind.h"
#include "gui/frontend/run/boot_from_setup.h"
#include "resources/strings/menus.h"

namespace ovi {

BbsPopup::BbsPopup(SetupRun& run)
    : DeviceListPage(run, {.title = StringId::BbsMenuTitle,
                           .heading = StringId::BootDevicesTitle,
                           .hint = StringId::BbsMenuHint,
                           .list_type = LayoutTypeId::VerticalList,
                           .on_close = ConfirmAction::StartMenu}) {}

void BbsPopup::Open() {
  ItemNode& list = BuildPage();
  for (const BootMenuEntry& entry : BootMenuEntries(EntryOrder::BootOrder)) {
    const std::optional<std::u16string> name = entry.Name();
    if (!name) continue;
    ItemNode& row = list.Append(kRow).AddStyle(BootKindIcon(BootOptionKind(entry.option->number)));
    row.SetText(*name).OnPress([this, position = entry.position] {
      BootOverrideIndex() = position;
      // A device that does not boot returns the user to setup, where the boot path has said why.
      (void)BootFromSetup(run(), [position] { return BootMenuBootEntry(position); });
    });
  }
  Show();
}

}  // namespace ovi
