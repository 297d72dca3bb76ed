#include "gui/controls/setup_page_container.h"

#include "gui/controls/container_focus.h"
#include "gui/controls/horizontal_list_container.h"

namespace ovi {

CTarvSetupPageContainer::CTarvSetupPageContainer(View& view) : CPageContainer(view) { SetOwner(kClassTag); }

void CTarvSetupPageContainer::OnCommand(ContainerEvent event) {
  switch (event) {
    case ContainerEvent::NavLeft:
      return SendToTabBar(BrowserAction::Left);
    case ContainerEvent::NavRight:
      return SendToTabBar(BrowserAction::Right);
    case ContainerEvent::NavTab:
      return PassUp(event);
    case ContainerEvent::Focus:
      RecordFocusInChain(GetView());
      return ReportFocusedSetting();
    default:
      return;
  }
}

void CTarvSetupPageContainer::SendToTabBar(BrowserAction action) {
  // A tab bar that stops at its ends hands Left back up.
  if (sending_to_tab_bar_) return;
  for (const Ref<View>& child : GetView().GetChildren()) {
    if (!ControlAs<CHorizontalListContainer>(child.get())) continue;
    sending_to_tab_bar_ = true;
    child->OnKey(action);
    sending_to_tab_bar_ = false;
    return;
  }
}

void CTarvSetupPageContainer::ReportFocusedSetting() {
  if (!ControlAs<CPageContainer>(GetView().GetFocusChild())) return;
  if (ItemControl* setting = ItemControlOf(GetView().GetDeepestFocusChild())) {
    Notify({.event = ItemEvent::FocusedSetting, .subject = setting});
  }
}

}  // namespace ovi
