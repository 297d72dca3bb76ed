// The pages and tools that every setup run has from its start, in the order in which they hear of its events: one
// `run.Get<Page>();` each. A popup that only other pages open needs no line.
#include "driver/wiring.h"
#include "gui/frontend/advanced/advanced_page.h"
#include "gui/frontend/board_info/board_info.h"
#include "gui/frontend/boot_menus/boot_menu_popup.h"
#include "gui/frontend/capture/screen_capture.h"
#include "gui/frontend/dialogs/menu_popup.h"
#include "gui/frontend/fan/fan_page.h"
#include "gui/frontend/favorites/favorites_page.h"
#include "gui/frontend/hardware_monitor/monitor_panel.h"
#include "gui/frontend/ovi_page/ovi_page.h"
#include "gui/frontend/password/password_popup.h"
#include "gui/frontend/profiles/oc_profile_page.h"
#include "gui/frontend/review/save_review.h"
#include "gui/frontend/run/setup_run.h"
#include "gui/frontend/start_menu/start_menu.h"
#include "update/flash_page.h"
#include "update/online_update.h"

namespace ovi {

void InstallSetupPages(SetupRun& run) {
  run.Get<BoardInfo>();
  run.Get<OviPage>();
  run.Get<AdvancedPage>();
  run.Get<FavoritesPage>();
  run.Get<MonitorPanel>();
  run.Get<SaveReview>();
  run.Get<FanPage>();
  run.Get<MenuPopup>();
  run.Get<OcProfilePage>();
  run.Get<PasswordPopup>();
  run.Get<ScreenCapture>();
  run.Get<FlashPage>();
  run.Get<OnlineUpdate>();
  run.Get<StartMenu>();
  run.Get<BootMenuPopup>();
}

}  // namespace ovi
