#pragma once

#include "gui/framework/item_value.h"
#include "gui/frontend/run/run_component.h"
#include "platform/status.h"

namespace ovi {

// The order into which the user has dragged boot options, until it is applied or overtaken by other values. The options
// that the list showed change places among themselves; hidden and disabled ones stay where they are.
class EditedBootOrder final : public RunComponent {
 public:
  using RunComponent::RunComponent;

  // The option numbers that a list reported.
  void Set(ItemOrder options) { options_ = std::move(options); }

  // Both apply the order once, to the cached or to the stored "BootOrder", and do nothing when there is none.
  void OviSyncBootOrder();
  Status WriteBootOrder();

 private:
  void OnSaving() override { OviSyncBootOrder(); }
  void OnChangesDiscarded() override { options_.clear(); }
  void OnDefaultsLoaded() override { options_.clear(); }
  void OnUserDefaultsRestored() override { options_.clear(); }

  ItemOrder options_;
};

}  // namespace ovi
