#include "gui/frontend/run/form_watcher.h"

#include "core/forms/current_form.h"
#include "gui/frontend/run/setup_run.h"

namespace ovi {

FormWatcher::FormWatcher(SetupRun& run) : RunComponent(run) { SetFormsObserver(this); }

FormWatcher::~FormWatcher() { SetFormsObserver(nullptr); }

std::optional<PageIndex> FormWatcher::ShownPage() const {
  FormsPageRole* forms = run().roles().advanced_page;
  return forms && forms->CurrentRows() ? std::optional(CurrentForm()) : std::nullopt;
}

void FormWatcher::OnPageRemoved(const PageRecord& page) {
  ++generation_;
  run().Announce(&RunComponent::OnFormRemoved, page);
}

void FormWatcher::OnPageAdded(const PageRecord&) { ++generation_; }

void FormWatcher::LinkQuestionsToItems() { ++generation_; }

void FormWatcher::OnShownPageReplaced(PageIndex page) {
  if (FormsPageRole* forms = run().roles().advanced_page) forms->GoToForm(page);
}

}  // namespace ovi
