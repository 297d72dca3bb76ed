#include "update/method_popup.h"

#include "gui/frontend/run/setup_run.h"
#include "resources/images/flash.h"
#include "resources/strings/flash.h"
#include "update/flash_page.h"
#include "update/online_update_role.h"

namespace ovi {

void FlashMethodPopup::Open() {
  FlashPage& utility = run().Get<FlashPage>();
  OnlineUpdateRole* online = utility.online_update();
  const Action go_online = [online] {
    if (online->NetStackEnsureEnabled()) online->NetUpdateStart();
  };
  BeginStep();
  AddHeading(StringId::FlashMethodTitle, StringId::FlashMethodPrompt);
  AddTiles({{StringId::FlashViaStorage, ImageId::FlashDrive, [&utility] { utility.ShowDrives(); }},
            {StringId::FlashViaInternet, ImageId::FlashGlobe, go_online, online != nullptr}});
  AddButtons({{StringId::Next, [this] { TakeSelectedTile(); }}});
  Show();
}

}  // namespace ovi
