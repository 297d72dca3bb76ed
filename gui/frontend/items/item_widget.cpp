// An item's dealings with its control: making it, keeping it up to date, and hearing from it.
#include <algorithm>

#include "gui/controls/control_factory.h"
#include "gui/framework/gui_app.h"
#include "gui/frontend/items/item_node.h"
#include "gui/frontend/items/page.h"
#include "gui/frontend/run/setup_run.h"

namespace ovi {
namespace {

void RevealView(View& view) {
  // Lists learn of their new sizes through deferred calls.
  view.GetApp().GetDeferredCallList().RunPending();
  view.GetApp().SetFocusedItemView(&view);
  view.SendCommandToControlAncestor(ContainerEvent::RevealFocused);
}

}  // namespace

ItemNode& ItemNode::AddStyle(Style style) {
  MergeStyle(style, properties_);
  if (control()) {
    ApplyStyle();
    // Controls size themselves and choose their look when they are given these.
    shown_value_.reset();
    shown_state_.reset();
    UpdateWidget();
  }
  return *this;
}

void ItemNode::Refresh() {
  if (!CanBeSeen()) return;
  const Ref<ItemNode> self = this;
  // Children must get their controls in order, so a new one is left to its parent.
  (view_ || !parent_ ? this : parent_)->RefreshSubtree();
}

bool ItemNode::Focus() {
  if (!view_ && parent_) parent_->MakeNow(*this);
  if (!view_ || !page() || !page()->IsShown() || shown_state_ != ControlState::Normal) return false;
  if (!view_->GetFocusable()) {
    for (const Ref<ItemNode>& child : children_) {
      if (child->Focus()) return true;
    }
    return false;
  }
  const Ref<View> view = view_;
  GuiApp& app = view->GetApp();
  app.FocusView(*view);
  if (app.GetFocusGroup().GetFocusedView() == view.get()) RevealView(*view);
  return true;
}

void ItemNode::Reveal() {
  if (!view_ && parent_) parent_->MakeNow(*this);
  if (const Ref<View> view = view_) RevealView(*view);
}

void ItemNode::OnChanged() {
  if (!view_ || !CanBeSeen()) return;
  const bool was_hidden = shown_state_ == ControlState::Hidden;
  UpdateWidget();
  if (was_hidden) RefreshSubtree();
}

void ItemNode::OnReport(ItemReport& report) {
  // Handlers refer to the items around them, which they may also take out of the tree.
  std::vector<Ref<ItemNode>> lineage;
  for (ItemNode* node = this; node; node = node->parent_) lineage.emplace_back(node);

  // The control already shows what was entered, whether or not it is accepted.
  const bool entered = report.event == ItemEvent::Commit && !std::holds_alternative<std::monostate>(report.value);
  if (entered) shown_value_.reset();

  if (!HandleEvent(report)) {
    // A list box keeps Esc from the page around it.
    const bool for_page = page_ || (type_ == LayoutTypeId::ListBox && report.event == ItemEvent::Cancel);
    if (for_page && page()) page()->OnUnusedEvent(report);
  }
  if (entered && !shown_value_ && control()) UpdateWidget();
}

bool ItemNode::CanBeSeen() const {
  if (!parent_) return page_ != nullptr;
  return parent_->view_ && parent_->shown_state_ != ControlState::Hidden && parent_->CanBeSeen();
}

void ItemNode::RefreshSubtree() {
  if (!view_) CreateWidgetForItem();
  if (!view_) return;
  UpdateWidget();
  if (shown_state_ == ControlState::Hidden) return;
  PrepareChildren();
  // Controls made together, such as the rows of a form, are drawn once when the last of them stands in place.
  const bool makes_controls =
      std::any_of(children_.begin(), children_.end(), [](const auto& child) { return !child->view_; });
  std::optional<ChangeBatch> batch;
  if (makes_controls) batch.emplace(control() ? control()->GetContentView() : *view_);
  for (const Ref<ItemNode>& child : children_) {
    if (child->view_ || !LeavesForLater(*child)) child->RefreshSubtree();
  }
  if (!shown_value_) UpdateWidget();
  if (!batch) return;
  batch.reset();
  if (control()) control()->OnContentBuilt();
}

void ItemNode::MakeChildren(std::span<ItemNode* const> children) {
  if (!view_ || children.empty()) return;
  const Ref<ItemNode> self = this;
  {
    const ChangeBatch batch(control() ? control()->GetContentView() : *view_);
    for (ItemNode* child : children) {
      if (!child->view_) child->RefreshSubtree();
    }
  }
  if (control()) control()->OnContentBuilt();
}

void ItemNode::CreateWidgetForItem() {
  SetupRun& run = page()->run();
  View* holder = &run.app().GetPageLayer();
  if (parent_) holder = parent_->control() ? &parent_->control()->GetContentView() : parent_->view();
  view_ = CreateWidget(type_, *holder, run.control_host());
  if (parent_ && view_) parent_->OnChildMade(*this);
  // A scroll list's value names the items that it has when it is given.
  if (parent_ && parent_->type_ == LayoutTypeId::ScrollList) parent_->shown_value_.reset();
  if (!control()) return;
  ApplyStyle();
  if (page_) {
    // A page stays out of sight until it is shown.
    UpdateWidget();
    view_->SetVisible(false);
  }
}

void ItemNode::DropWidgets() {
  if (!view_) return;
  // Off the screen first, so that the children go without disturbing any layout that can be seen.
  std::exchange(view_, nullptr)->RemoveFromParent();
  for (const Ref<ItemNode>& child : children_) child->DropWidgets();
  shown_value_.reset();
  shown_info_.reset();
  shown_state_.reset();
}

void ItemNode::ApplyStyle() { control()->ApplyProperties(BuildAttributeList(properties_, view_->GetApp())); }

void ItemNode::UpdateWidget() {
  ItemControl* widget = control();
  if (!widget) return;

  const bool listens = has_handlers() || page_ || view_->GetFocusable();
  if (listens && !widget->HasCallback()) {
    widget->SetCallback([node = Weak<ItemNode>(this)](ItemReport& report) {
      if (node) node->OnReport(report);
    });
  }

  const ControlState current = state();
  if (current != ControlState::Hidden) UpdateValue(*widget);
  if (shown_state_ == current) return;
  shown_state_ = current;
  widget->SetState(current);
  if (page() && page()->IsShown()) RegisterFocusables(CanBeSeen());
}

void ItemNode::UpdateValue(ItemControl& widget) {
  if (QuestionInfo limits = info(); shown_info_ != limits) {
    shown_info_ = limits;
    shown_value_.reset();
    if (!std::holds_alternative<std::monostate>(limits)) widget.SetQuestionInfo(std::move(limits));
    widget.SetValueType(value_type_);
  }
  if (ItemValue current = value(); shown_value_ != current) {
    shown_value_ = current;
    if (!std::holds_alternative<std::monostate>(current)) widget.SetValue(std::move(current));
  }
}

void ItemNode::RegisterFocusables(bool reachable) {
  if (!view_) return;
  if (view_->GetFocusable()) view_->GetApp().AddFocusable(*view_, reachable && shown_state_ == ControlState::Normal);
  const bool open = reachable && shown_state_ != ControlState::Hidden;
  for (const Ref<ItemNode>& child : children_) child->RegisterFocusables(open);
}

}  // namespace ovi
