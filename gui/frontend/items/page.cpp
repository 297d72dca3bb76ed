#include "gui/frontend/items/page.h"

#include "gui/controls/edit_box_control.h"
#include "gui/framework/gui_app.h"
#include "gui/frontend/run/setup_run.h"

namespace ovi {

namespace {

// A key that opens another page must find the typed value stored, or its error already told: losing the focus would do
// either only while that page is being shown.
void FinishTyping(GuiApp& app) {
  View* const focused = app.GetFocusGroup().GetFocusedView();
  const KeepAlive alive(focused);
  if (auto* field = ControlAs<EditBoxControl>(focused)) field->CommitOnLeaving();
}

}  // namespace

Page::~Page() { DropTree(); }

void Page::Show(ItemNode* focus) { display().ShowPage(*this, focus); }

void Page::Enter(ItemNode* focus) {
  display().SetCurrentPage(*this);
  Show(focus);
}

bool Page::IsShown() const { return root_ && display().IsInFront(*root_); }

bool Page::IsCurrent() const { return display().current_page() == this; }

ItemNode* Page::FocusedItem() const {
  const View* focused = IsShown() ? run().app().GetFocusGroup().GetFocusedView() : nullptr;
  return focused ? root_->FindByView(*focused) : nullptr;
}

void Page::Build(const ItemSpec& table) {
  DropTree();
  root_ = MakeRef<ItemNode>(table);
  root_->page_ = this;
}

void Page::OnUnusedEvent(ItemReport& report) {
  // The root's own timer is no key, and neither is a list's notice that it goes to an end.
  if (report.event == ItemEvent::Tick || report.event == ItemEvent::ListEnd) return;
  const KeyRecord key = run().app().GetKey();
  if (key.scan_code != efi::ScanCode::None) FinishTyping(run().app());
  const bool taken = report.event == ItemEvent::Cancel ? OnClose() : OnKey(key);
  if (!taken) run().hot_keys().HotKeyTableDispatch(key, display().PopupModalActive());
  report.handled = true;
}

// A handler that is running may still hold the tree, so it is cut loose rather than left to its destructor.
void Page::DropTree() {
  if (!root_) return;
  root_->DropWidgets();
  root_->page_ = nullptr;
  root_ = nullptr;
  last_focus_ = nullptr;
}

void PopupPage::PopupClose() {
  if (display().PopupModalActive()) {
    run().app().StopModalLoop();
  } else {
    display().ReturnToCurrentPage();
  }
}

bool PopupPage::OnClose() {
  PopupClose();
  return true;
}

}  // namespace ovi
