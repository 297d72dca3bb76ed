#include "gui/frontend/review/save_review.h"

#include "gui/frontend/dialogs/confirm_actions.h"
#include "gui/frontend/review/change_log.h"
#include "gui/frontend/review/settings_diff.h"
#include "gui/frontend/run/setup_run.h"
#include "platform/firmware.h"
#include "resources/strings/boxes.h"

namespace ovi {

SaveReview::SaveReview(SetupRun& run) : ChangeListPopup(run) { run.roles().save_review = this; }

void SaveReview::Open() {
  changes_ = SettingsDiffCollect(ChangeSnapshot());
  // A clock that cannot be read dates the log at zero, and the log is still written.
  (void)RuntimeServices().GetTime(&reviewed_at_, nullptr);
  ShowChanges(StringId::SaveAndReset, StringId::SaveAndResetQuestion, changes_, [this] { SaveReviewOk(); });
}

// The settings go first, so that the log never tells of a save that was refused. They count for more than the log, too:
// a log that cannot be stored does not hold up the reset. The review closes first, since a box that tells of a failure
// is smaller than it, and is answered on the page.
void SaveReview::SaveReviewOk() {
  PopupClose();
  if (!SaveAndLeave(run(), AfterSaving::Reset)) return;
  // The settings are stored by now; see above.
  if (!changes_.empty()) (void)WriteChangeLog(reviewed_at_, changes_);
  run().Announce(&RunComponent::OnReviewSaved);
}

}  // namespace ovi
