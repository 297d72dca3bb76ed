#pragma once

#include "core/forms/package_changes.h"
#include "gui/frontend/run/run_component.h"

namespace ovi {

// Follows the form sets that drivers add, update and remove during a run.
class FormWatcher final : public RunComponent, private FormsObserver {
 public:
  explicit FormWatcher(SetupRun& run);
  ~FormWatcher() override;

  // Rows made in an earlier generation may no longer match their records.
  uint32_t generation() const { return generation_; }

 private:
  std::optional<PageIndex> ShownPage() const override;
  void OnPageRemoved(const PageRecord& page) override;
  void OnPageAdded(const PageRecord& page) override;
  void LinkQuestionsToItems() override;
  void OnShownPageReplaced(PageIndex page) override;

  uint32_t generation_ = 0;
};

}  // namespace ovi
