#pragma once

#include "gui/frontend/dialogs/confirm_actions.h"
#include "gui/frontend/items/page.h"

namespace ovi {

// What the start menu's two popups have in common: a list of devices beside its explanation, and a question on leaving.
class DeviceListPage : public Page {
 protected:
  struct Form {
    StringToken title;
    StringToken heading;
    StringToken hint;
    LayoutTypeId list_type;
    ConfirmAction on_close;
  };

  // A button for the list.
  static const ItemSpec kRow;

  DeviceListPage(SetupRun& run, const Form& form) : Page(run), form_(form) {}

  // Builds the page anew, and gives its empty list.
  ItemNode& BuildPage();

 private:
  bool OnClose() override;

  Form form_;
};

}  // namespace ovi
