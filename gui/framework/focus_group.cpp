#include "gui/framework/focus_group.h"

#include <algorithm>

#include "gui/framework/view.h"

namespace ovi {
namespace {

template <typename Iterator>
View* FirstView(Iterator entry, Iterator end, bool enabled_only) {
  for (; entry != end; ++entry) {
    if (entry->view && (entry->enabled || !enabled_only)) return entry->view.get();
  }
  return nullptr;
}

bool Contains(std::span<View* const> views, const View* view) {
  return std::find(views.begin(), views.end(), view) != views.end();
}

}  // namespace

FocusGroup::FocusGroup() = default;

FocusGroup::~FocusGroup() = default;

FocusGroup::Entries::const_iterator FocusGroup::Find(const View* view) const {
  if (!view) return entries_.end();
  return std::find_if(entries_.begin(), entries_.end(), [view](const Entry& entry) { return entry.view == view; });
}

bool FocusGroup::IsEnabled(const View* view) const {
  const auto entry = Find(view);
  return entry != entries_.end() && entry->enabled;
}

// A page adds its views one by one, so a new view is told by its mark, without a search. The entries of the views
// that have gone are dropped once the list has doubled since the last time, not on every addition.
void FocusGroup::Add(View& view, bool enabled) {
  if (view.focus_listed_) {
    for (Entry& entry : entries_) {
      if (entry.view != &view) continue;
      entry.enabled = enabled;
      return;
    }
  }
  if (entries_.size() >= prune_at_) {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.view; });
    prune_at_ = std::max(2 * entries_.size(), kFirstPrune);
  }
  entries_.push_back({&view, enabled});
  view.focus_listed_ = true;
}

void FocusGroup::InsertAfter(const View& anchor, std::span<View* const> views) {
  if (Find(&anchor) == entries_.end() || Contains(views, &anchor)) return;
  std::erase_if(entries_, [views](const Entry& entry) { return Contains(views, entry.view.get()); });
  auto place = Find(&anchor);
  for (View* view : views) {
    place = entries_.insert(place + 1, {view, true});
    view->focus_listed_ = true;
  }
}

void FocusGroup::RemoveViews(std::span<View* const> views) {
  std::erase_if(entries_, [views](const Entry& entry) { return Contains(views, entry.view.get()); });
  for (View* view : views) view->focus_listed_ = false;
  if (Contains(views, focused_.get())) focused_ = nullptr;
}

// In one pass over the entries, since a long list of rows gives most of them.
void FocusGroup::Reorder(std::span<View* const> views) {
  std::vector<const View*> wanted(views.begin(), views.end());
  std::sort(wanted.begin(), wanted.end());
  const auto is_wanted = [&wanted](const View* view) { return std::binary_search(wanted.begin(), wanted.end(), view); };
  Entries listed;
  for (const Entry& entry : entries_) {
    if (entry.view && is_wanted(entry.view.get())) listed.push_back(entry);
  }
  const auto by_view = [](const Entry& a, const Entry& b) { return a.view.get() < b.view.get(); };
  std::sort(listed.begin(), listed.end(), by_view);
  Entries ordered;
  ordered.reserve(listed.size());
  for (View* view : views) {
    const auto entry = std::lower_bound(listed.begin(), listed.end(), Entry{view, false}, by_view);
    if (entry != listed.end() && entry->view == view) ordered.push_back(*entry);
  }
  auto next = ordered.begin();
  for (Entry& entry : entries_) {
    if (entry.view && is_wanted(entry.view.get()) && next != ordered.end()) entry = *next++;
  }
}

void FocusGroup::Clear() {
  BlurFocusedView();
  Forget();
}

void FocusGroup::Forget() {
  for (const Entry& entry : entries_) {
    if (entry.view) entry.view->focus_listed_ = false;
  }
  entries_.clear();
  focused_ = nullptr;
}

View* FocusGroup::Navigate(Target target) const {
  const auto focused = Find(focused_.get());
  const bool has_focus = focused != entries_.end();
  switch (target) {
    case Target::Previous:
      return has_focus ? FirstView(std::make_reverse_iterator(focused), entries_.rend(), true) : nullptr;
    case Target::Next:
      return has_focus ? FirstView(focused + 1, entries_.end(), true) : nullptr;
    case Target::First:
    case Target::FirstEnabled:
      return FirstView(entries_.begin(), entries_.end(), target == Target::FirstEnabled);
    case Target::Last:
    case Target::LastEnabled:
      return FirstView(entries_.rbegin(), entries_.rend(), target == Target::LastEnabled);
    case Target::Focused:
      break;
  }
  return focused_.get();
}

// The view has lost the focus before it hears of it, so whatever its handler does cannot blur it again.
void FocusGroup::BlurFocusedView() {
  if (View* view = std::exchange(focused_, nullptr).get()) view->OnBlur();
}

void FocusGroup::SetFocus(View* view) {
  if (!IsEnabled(view)) return;
  const Weak<View> target = view;
  BlurFocusedView();
  // Leaving a field may show a message box and then the page again, with another focus and perhaps other views.
  if (!IsEnabled(target.get())) return;
  BlurFocusedView();
  focused_ = target;
  if (target) target->OnFocus();
}

void FocusGroup::DropFocus(const View& view) {
  if (focused_ == &view) BlurFocusedView();
}

void FocusGroup::FocusFirst() { SetFocus(Navigate(Target::FirstEnabled)); }

void FocusGroup::EnsureFocus() {
  if (!IsEnabled(focused_.get())) FocusFirst();
}

void FocusGroup::SetKeySink(View* view) { key_sink_ = view; }

View& FocusGroup::GetKeyTarget(View& focused) const {
  const auto entry = Find(&focused);
  if (!focused.GetKeyRouting() || entry == entries_.end()) return focused;
  View* next = FirstView(entry + 1, entries_.end(), false);
  return next ? *next : focused;
}

void FocusGroup::OnKey(BrowserAction action) {
  View* focused = focused_.get();
  if (!focused) {
    if (key_sink_) key_sink_->OnKey(action);
    return;
  }
  const KeepAlive alive(focused);
  if (GetKeyTarget(*focused).OnKey(action)) return;
  for (View* ancestor = focused->GetParent(); ancestor; ancestor = ancestor->GetParent()) {
    if (ancestor->OnKey(action)) return;
  }
}

}  // namespace ovi
