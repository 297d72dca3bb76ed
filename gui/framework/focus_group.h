#pragma once

#include <span>
#include <vector>

#include "base/ref.h"
#include "textui/browser_action.h"

namespace ovi {

class View;

// The views of the shown page that can take the keyboard focus, in order, and the one that has it. A view that dies
// drops out.
class FocusGroup {
 public:
  enum class Target : uint8_t {
    Previous,  // the nearest enabled view before the focused one
    Next,
    First,  // enabled or not
    Last,
    LastEnabled,
    FirstEnabled,
    Focused,
  };

  FocusGroup();
  ~FocusGroup();

  // Appends the view, or only updates `enabled` when it is there. The focus does not move.
  void Add(View& view, bool enabled);
  void InsertAfter(const View& anchor, std::span<View* const> views);
  // A focused view among them loses the focus without being told.
  void RemoveViews(std::span<View* const> views);
  // The given views take the places that they hold between them in this order.
  void Reorder(std::span<View* const> views);
  // Blurs the focused view and empties the group.
  void Clear();
  // The same without the blur.
  void Forget();

  // Only looks; null when there is no such view.
  View* Navigate(Target target) const;
  View* GetFocusedView() const { return focused_.get(); }
  // Nothing for null, or for a view that is not an enabled member.
  void SetFocus(View* view);
  void DropFocus(const View& view);
  void FocusFirst();
  // Focuses the first enabled view unless an enabled one has the focus.
  void EnsureFocus();

  // The view that receives the keys while none has the focus.
  void SetKeySink(View* view);
  // Offers the key to the focused view, then to its ancestors until one uses it.
  void OnKey(BrowserAction action);

 private:
  struct Entry {
    Weak<View> view;
    bool enabled;
  };
  using Entries = std::vector<Entry>;

  Entries::const_iterator Find(const View* view) const;
  bool IsEnabled(const View* view) const;
  View& GetKeyTarget(View& focused) const;
  void BlurFocusedView();

  static constexpr size_t kFirstPrune = 64;

  Entries entries_;
  size_t prune_at_ = kFirstPrune;
  Weak<View> focused_;
  Weak<View> key_sink_;
};

}  // namespace ovi
