#pragma once

#include "gui/controls/list_container.h"

namespace ovi {

class ListAdaptor;

// A row of items that may be wider than the container: a tab bar, or a row of buttons.
class CHorizontalListContainer final : public ListContainer {
 public:
  static constexpr ClassTag kClassTag{u"CHorizontalListContainer"};

  explicit CHorizontalListContainer(View& view);

  bool HandleCommand(BrowserAction action) override;
  void OnCommand(ContainerEvent event) override;

 private:
  void ApplyProperty(const PropertyRecord& record) override;
  void OnPropertiesApplied() override;

  int GetSpacing() const;
  bool StepFocus(Edge towards);

  ListAdaptor& adaptor_;
  bool activate_on_focus_ = false;
  bool stop_at_ends_ = false;
};

}  // namespace ovi
