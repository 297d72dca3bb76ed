#include "gui/controls/popup_container.h"

#include "gui/controls/container_focus.h"

namespace ovi {

void PopupContainer::OnCommand(ContainerEvent event) {
  switch (event) {
    case ContainerEvent::NavLeft:
    case ContainerEvent::NavUp:
    case ContainerEvent::NavRight:
    case ContainerEvent::NavDown:
    case ContainerEvent::NavTab:
      MoveFocus(GetView(), DirectionOf(event), true);
      break;
    case ContainerEvent::Focus:
      RecordFocusInChain(GetView());
      break;
    default:
      break;
  }
}

}  // namespace ovi
