#pragma once

#include "gui/controls/page_container.h"

namespace ovi {

// The body of the Advanced page. Left and Right anywhere in it move along its tab bar, the first horizontal list among
// its children. It reports FocusedSetting whenever the focus lands within a page container among them.
class CTarvSetupPageContainer final : public CPageContainer {
 public:
  static constexpr ClassTag kClassTag{u"CTarvSetupPageContainer"};

  explicit CTarvSetupPageContainer(View& view);

  bool HandleCommand(BrowserAction) override { return false; }
  void OnCommand(ContainerEvent event) override;

 private:
  void SendToTabBar(BrowserAction action);
  void ReportFocusedSetting();

  bool sending_to_tab_bar_ = false;
};

}  // namespace ovi
