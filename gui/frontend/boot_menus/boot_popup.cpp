#include "gui/frontend/boot_menus/boot_popup.h"

#include "boot/boot_option_list.h"
#include "gui/frontend/boot_menus/boot_order_list.h"
#include "gui/frontend/run/edited_boot_order.h"
#include "gui/frontend/run/setup_run.h"
#include "resources/strings/menus.h"

namespace ovi {

BootPopup::BootPopup(SetupRun& run)
    : DeviceListPage(run, {.title = StringId::BootPopupTitle,
                           .heading = StringId::BootOrderTitle,
                           .hint = StringId::BootOrderHint,
                           .list_type = LayoutTypeId::ScrollList,
                           .on_close = ConfirmAction::WriteBootOrder}) {}

void BootPopup::Open() {
  // Only what the list shows may be saved from it.
  run().Get<EditedBootOrder>().Set({});
  FillBootOrderList(BuildPage(), kRow, BootOptions().StoredOrder());
  Show();
}

}  // namespace ovi
