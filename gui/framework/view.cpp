// The view's place in the tree, and its observers.
#include "gui/framework/view.h"

#include <algorithm>

#include "gui/framework/control.h"
#include "gui/framework/gui_app.h"

namespace ovi {

View::View(GuiApp& app) : app_(app) {}

// The control and the layout refer to the children, so they go first.
View::~View() {
  control_.reset();
  layout_.reset();
  // Children that someone else still holds outlive this view, so their pointer to it has to be
  // cleared.
  for (const Ref<View>& child : children_) child->parent_ = nullptr;
  // The subtree of a surviving child may have cached this view as its holder or top, and a new
  // epoch makes those copies be worked out again.
  if (!children_.empty()) MarkReachStale();
}

View& View::CreateChild() {
  const Ref<View> child = MakeRef<View>(app_);
  child->color_ = color_;
  AddChild(child);
  return *child;
}

void View::AddChild(Ref<View> child) {
  // The parameter keeps the child alive when its old parent lets go. A child already in this view
  // moves to the end and gets a new serial.
  child->RemoveFromParent();
  // What a new view learns from its parent holds for no other view, unless it brings a subtree.
  if (child->children_.empty()) {
    // The epoch starts at 1 and only rises, so 0 matches none and this one cache is worked out
    // anew.
    child->reach_at_ = 0;
  } else {
    MarkReachStale();
  }
  child->parent_ = this;
  child->index_in_parent_ = children_.size();
  // The counter does not go back after a removal, so serials keep the order of adding whatever
  // Raise and Lower do to children_.
  child->added_serial_ = next_child_serial_++;
  if (!child->position_reference_ && !child->attach_to_parent_itself_) child->position_reference_ = content_container_;
  // Most views that have children have a few: room for them at once, rather than one by one.
  constexpr size_t kUsualChildren = 4;
  if (children_.empty()) children_.reserve(kUsualChildren);
  children_.push_back(child);
  MarkPositionsStale();
  app_.GetRenderManager().OnCompositesMayReturn();
  child->InvalidateRect();
}

void View::RemoveChild(View& child) {
  if (child.parent_ != this) return;
  // Erasing from children_ may drop the last other reference, and the child is still used further
  // down, by the layout among others.
  const Ref<View> removed = &child;
  child.InvalidateRect();
  const size_t index = child.index_in_parent_;
  children_.erase(children_.begin() + static_cast<ptrdiff_t>(index));
  // Only those behind it move, so that a long list is emptied from its end in one pass.
  for (size_t i = index; i < children_.size(); ++i) children_[i]->index_in_parent_ = i;
  child.parent_ = nullptr;
  MarkReachStale();
  child.position_reference_ = nullptr;
  MarkPositionsStale();
  app_.GetRenderManager().OnCompositesMayReturn();
  if (layout_) layout_->OnChildRemoved(child);
  OnChildSetChanged();
}

// With siblings A, S, B, N, where N takes the place of S, the place noted is 1, the removal leaves
// A, B, N, and the move gives A, N, B. The serial is copied first, because the removal can already
// arrange the parent by added order.
void View::TakePlaceOf(View& stand_in) {
  if (!parent_ || stand_in.parent_ != parent_ || &stand_in == this) return;
  const Ref<View> self = this;
  added_serial_ = stand_in.added_serial_;
  View& parent = *parent_;
  const size_t place = stand_in.index_in_parent_;
  // Which arranges the parent again.
  parent.RemoveChild(stand_in);
  MoveInParent(place);
}

void View::RemoveFromParent() {
  if (parent_) parent_->RemoveChild(*this);
}

void View::RenumberChildren() {
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->index_in_parent_ = i;
}

std::vector<View*> View::GetChildrenInAddedOrder() const {
  std::vector<View*> order(children_.size());
  std::transform(children_.begin(), children_.end(), order.begin(), [](const Ref<View>& child) { return child.get(); });
  const auto earlier = [](const View* a, const View* b) { return a->added_serial_ < b->added_serial_; };
  if (!std::is_sorted(order.begin(), order.end(), earlier)) std::sort(order.begin(), order.end(), earlier);
  return order;
}

View* View::GetFirstChild() const { return children_.empty() ? nullptr : children_.front().get(); }

View* View::GetLastChild() const { return children_.empty() ? nullptr : children_.back().get(); }

View* View::GetNextSibling() const {
  if (!parent_ || index_in_parent_ + 1 == parent_->children_.size()) return nullptr;
  return parent_->children_[index_in_parent_ + 1].get();
}

View* View::GetPrevSibling() const {
  return parent_ && index_in_parent_ > 0 ? parent_->children_[index_in_parent_ - 1].get() : nullptr;
}

// Searches depth first, so of several views with the same id the first in drawing order is found.
// An id of 0 matches a view whose id was never set.
View* View::FindById(uint32_t id) {
  if (id_ == id) return this;
  for (const Ref<View>& child : children_) {
    if (View* found = child->FindById(id)) return found;
  }
  return nullptr;
}

View* View::FindControlAncestor() const {
  View* ancestor = parent_;
  while (ancestor && !ancestor->control_) ancestor = ancestor->parent_;
  return ancestor;
}

View& View::GetWindow() const {
  View* ancestor = parent_;
  while (ancestor && !ancestor->window_root_) ancestor = ancestor->parent_;
  return ancestor ? *ancestor : app_.GetRootView();
}

bool View::IsDescendantOf(const View& ancestor) const {
  const View* above = parent_;
  while (above && above != &ancestor) above = above->parent_;
  return above != nullptr;
}

void View::Raise() {
  if (parent_) MoveInParent(parent_->children_.size() - 1);
  NotifyObservers(ViewChange::Raised);
}

void View::Lower() {
  if (parent_) MoveInParent(0);
}

// The callers make sure that there is a parent. The index is the place after the move: in A, B, C,
// D, moving B to 3 first leaves A, C, D and then gives A, C, D, B. Between the two steps children_
// does not hold the view, but self does.
void View::MoveInParent(size_t index) {
  if (index == index_in_parent_) return;
  const Ref<View> self = this;
  std::vector<Ref<View>>& siblings = parent_->children_;
  siblings.erase(siblings.begin() + static_cast<ptrdiff_t>(index_in_parent_));
  siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(index), self);
  parent_->RenumberChildren();
  InvalidateRect();
}

// With children A, B, C, D and the order D, B, the places 3 and 1 are sorted to 1 and 3, which
// gives A, D, C, B. Each view must be a child of this one and be named once, or another child
// would be overwritten. The copy in before also keeps the children alive while their slots are
// reassigned.
void View::ReorderChildren(std::span<View* const> order) {
  const std::vector<Ref<View>> before = children_;
  std::vector<size_t> places;
  for (const View* child : order) places.push_back(child->index_in_parent_);
  std::sort(places.begin(), places.end());
  for (size_t i = 0; i < order.size(); ++i) children_[places[i]] = order[i];
  RenumberChildren();
  if (children_ != before) InvalidateRect();
}

void View::RelinkChildren() {
  if (!layout_ || !layout_->KeepsAddedOrder()) return;
  ReorderChildren(GetChildrenInAddedOrder());
  Arrange();
}

// The list holds the call weakly, so dropping the result ends the observation. Dead entries are
// skipped when a change is announced, and swept out when the next observer is added.
Ref<DeferredCall> View::AddObserver(ViewChange change, std::function<void()> run) {
  std::erase_if(observers_, [](const Observer& observer) { return !observer.call; });
  Ref<DeferredCall> call = MakeRef<DeferredCall>(app_.GetDeferredCallList(), std::move(run));
  observers_.push_back({call, change});
  return call;
}

void View::NotifyEachObserver(ViewChange change) {
  for (const Observer& observer : observers_) {
    if (observer.call && Overlap(observer.change, change)) observer.call->Post();
  }
}

KeepAlive::KeepAlive(View* view) {
  // Enough for any page, so that one allocation does.
  constexpr size_t kUsualDepth = 32;
  if (view) chain_.reserve(kUsualDepth);
  for (; view; view = view->GetParent()) chain_.push_back(view);
}

}  // namespace ovi
