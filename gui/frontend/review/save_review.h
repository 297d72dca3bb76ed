#pragma once

#include "gui/frontend/review/change_list_popup.h"
#include "gui/frontend/run/page_roles.h"

namespace ovi {

// "Save & reset": lists what has changed since setup was first entered in this boot. Ok saves, logs and resets.
class SaveReview final : public ChangeListPopup, public ToolRole {
 public:
  explicit SaveReview(SetupRun& run);

  void Open() override;

 private:
  void SaveReviewOk();

  std::vector<std::u16string> changes_;
  efi::Time reviewed_at_{};
};

}  // namespace ovi
