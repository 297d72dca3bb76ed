#pragma once

#include <string_view>

#include "base/ref.h"
#include "gui/framework/view.h"

namespace ovi {

class ItemControl;

// The identity of a control class; its address is what counts.
struct ClassTag {
  std::u16string_view name;
};

// The delegate of one view: it paints the view and receives its events. Build one with View::Add. It lives exactly as
// long as its view: to remember it use a Weak, and to keep it hold the view (see KeepAlive).
class Control : public Trackable {
 public:
  // `view` is the control's own, new view.
  explicit Control(View& view);
  virtual ~Control() = default;

  View& GetView() const { return view_; }
  GuiApp& GetApp() const { return view_.GetApp(); }

  // This control as a T, for a class that tags itself with `SetOwner(T::kClassTag)`.
  template <typename T>
  T* As() {
    return IsOwner(T::kClassTag) ? static_cast<T*>(this) : nullptr;
  }
  bool IsOwner(const ClassTag& tag) const { return owner_ == &tag; }
  virtual ItemControl* AsItemControl() { return nullptr; }

  // Called when the view is about to be seen after an Invalidate. It must not change the tree.
  virtual void Paint(PaintTarget&) {}

  // These hand the event to the parent view unless overridden.
  virtual void OnLeftDown(const PointerInfo& pointer);
  virtual void OnLeftUp(const PointerInfo& pointer);
  // The view has the focus and a press on another one has ended; that one's click follows.
  virtual void OnReleaseElsewhere(const PointerInfo& pointer);
  virtual void OnClick(const PointerInfo& pointer);
  virtual void OnThirdButton(const PointerInfo& pointer);
  // For every move over the view, not only the first.
  virtual void OnPointerEnter(const PointerInfo& pointer);
  virtual void OnPointerLeave(const PointerInfo& pointer);

  virtual void OnDrag(const PointerInfo&) {}
  // A key. True when it was used; otherwise the ancestors are asked.
  virtual bool HandleCommand(BrowserAction) { return false; }
  virtual void OnCommand(ContainerEvent) {}
  virtual void OnFocus() {}
  virtual void OnBlur() {}
  // The view's HasFocus mark has changed.
  virtual void QueryContentState() {}
  virtual void OnTimer() {}

  virtual void OnXChanged() {}
  virtual void OnYChanged() {}
  virtual void OnWidthChanged() {}
  virtual void OnHeightChanged() {}

 protected:
  void SetOwner(const ClassTag& tag) { owner_ = &tag; }
  // To the nearest control above.
  void PassUp(ContainerEvent event) { view_.SendCommandToControlAncestor(event); }

 private:
  View& view_;
  const ClassTag* owner_ = nullptr;
};

// The view's control as a T, or null. The view may be null too.
template <typename T>
T* ControlAs(const View* view) {
  return view && view->GetControl() ? view->GetControl()->As<T>() : nullptr;
}

}  // namespace ovi
