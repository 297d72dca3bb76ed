#pragma once

#include "gui/frontend/items/page.h"
#include "gui/frontend/run/page_roles.h"
#include "gui/frontend/start_menu/layout_order.h"

namespace ovi {

// Where the user lands on leaving the pages without saving: five large buttons, which can be dragged into any order.
class StartMenu final : public Page, public ToolRole {
 public:
  explicit StartMenu(SetupRun& run);

  void Open() override;

 private:
  bool CoversInputPanel() const override { return true; }
  void OnSaved() override;

  void FrontPageBuild();
  void Press(StartButton button);
  void FrontPageEnterSetup();
  void FrontPageLaunchShell();

  ItemOrder order_;
};

}  // namespace ovi
