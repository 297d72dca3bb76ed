#include "gui/frontend/run/setup_control_host.h"

#include "core/message_box_record.h"
#include "gui/frontend/dialogs/confirm_box.h"
#include "gui/frontend/run/setup_run.h"

namespace ovi {

SetupControlHost::SetupControlHost(SetupRun& run) : RunComponent(run), bridge_(run.app(), run.pointer()) {}

void SetupControlHost::ShowRangeError(ItemControl& field) {
  Page& page = *display().shown_page();
  const Weak<ItemNode> item = page.root().FindByView(field.GetView());
  const MessageBoxRecord& error = message_box::kInvalidInputRange;
  run().Get<ConfirmBox>().ShowMessageBox(error.title, error.message);
  // The field may be in a popup, which the box has not returned to.
  if (item) page.Show(item.get());
}

}  // namespace ovi
