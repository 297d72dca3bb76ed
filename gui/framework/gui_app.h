#pragma once

#include <functional>

#include "gui/framework/animation.h"
#include "gui/framework/deferred_call.h"
#include "gui/framework/focus_group.h"
#include "gui/framework/keyboard.h"
#include "gui/framework/pointer_dispatcher.h"
#include "gui/framework/render_manager.h"
#include "gui/framework/screen_store.h"
#include "gui/framework/timer.h"
#include "gui/framework/view.h"

namespace ovi {

class FramedText;
class PointerReader;

// The graphical interface for the length of one setup run: the screen with its view tree, the input devices, and the
// loops that drive them. It polls; nothing here runs from a firmware event. Views, timers and animations that others
// hold must die before it does.
class GuiApp {
 public:
  // Layout tables are written for this screen.
  static constexpr int kReferenceWidth = 1024;
  static constexpr int kReferenceHeight = 768;

  // Takes the display in its current mode. Without a pointer there is only the keyboard.
  GuiApp(efi::GraphicsOutputProtocol& display, PointerReader* pointer);
  ~GuiApp();
  GuiApp(const GuiApp&) = delete;
  GuiApp& operator=(const GuiApp&) = delete;

  // The screen.

  int GetScreenWidth() const { return screen_.GetWidth(); }
  int GetScreenHeight() const { return screen_.GetHeight(); }
  // From reference pixels to those of the screen, rounding towards zero.
  int ScaleX(int length) const { return length * GetScreenWidth() / kReferenceWidth; }
  int ScaleY(int length) const { return length * GetScreenHeight() / kReferenceHeight; }
  int Scale(int length, Orientation axis) const {
    return axis == Orientation::Vertical ? ScaleY(length) : ScaleX(length);
  }

  // The root holds the page layer, the tooltip and the cursor. Pages and popups are children of the page layer.
  View& GetRootView() const { return *root_; }
  View& GetPageLayer() const { return page_layer_; }
  FramedText& GetTooltip() const { return tooltip_; }
  View& GetCursorView() const { return cursor_; }

  // The loops. A pass draws what has changed, steps the animations, handles one key and the pointer, and runs the
  // timers and the deferred calls.

  // Until Stop. After the input of each pass it also runs the main-pass task.
  void Run();
  void Stop() { main_stop_ = true; }
  void SetMainPassTask(std::function<void()> task) { main_pass_task_ = std::move(task); }
  // Until StopModalLoop. All modal loops share the one request: an inner loop takes those around it down as well, and
  // a caller that wants to stay runs its loop again.
  void RunModalLoop();
  void StopModalLoop() { modal_stop_ = true; }
  // A modal loop that stops after one pass: for code that is busy and wants its progress seen.
  void RunSinglePass();
  // For work that nothing may interrupt: draws what has changed, and throws away the keys and clicks that have come.
  void DrawAndDiscardInput();

  // Input.

  // The key being handled, or the last one.
  const KeyRecord& GetKey() const { return key_; }
  Position GetPointerPosition() const { return pointer_dispatcher_.GetPosition(); }

  void AddFocusable(View& view, bool enabled) { focus_group_.Add(view, enabled); }
  void FocusView(View* view) { focus_group_.SetFocus(view); }
  void FocusView(View& view) { focus_group_.SetFocus(&view); }
  void FocusFirst() { focus_group_.FocusFirst(); }
  // Once the main loop has been told to stop, the focused view is not blurred: leaving must not commit anything.
  void ClearFocusGroups();
  // The view of the control that last received the focus. As the news climbs, each container puts its own view here.
  View* GetFocusedItemView() const { return focused_item_view_.get(); }
  void SetFocusedItemView(View* view) { focused_item_view_ = view; }

  void ResetHover() { pointer_dispatcher_.ForgetHover(); }
  // When the page changes under a held button.
  void ResetPointerListeners() { pointer_dispatcher_.CancelPress(); }

  // False while a page slides or a drop-down list is open. Refreshing values waits for it.
  bool TransitionsSettled() const { return transitions_settled_; }
  void SetTransitionsSettled(bool settled) { transitions_settled_ = settled; }

  // The services.

  ScreenStore& GetScreenStore() { return screen_; }
  RenderManager& GetRenderManager() { return render_manager_; }
  TimerService& GetTimerService() { return timers_; }
  AnimationManager& GetAnimationManager() { return animations_; }
  DeferredCallList& GetDeferredCallList() { return deferred_calls_; }
  FocusGroup& GetFocusGroup() { return focus_group_; }
  PointerDispatcher& GetPointerDispatcher() { return pointer_dispatcher_; }

 private:
  Ref<View> CreateRootView();
  View& CreatePageLayer();

  void DrawAndPoll();
  void PollKeys();
  void PollPointer();
  void DispatchKey();

  ScreenStore screen_;
  RenderManager render_manager_;
  TimerService timers_;
  AnimationManager animations_;
  DeferredCallList deferred_calls_;
  FocusGroup focus_group_;
  Keyboard keyboard_;
  PointerReader* const pointer_;
  KeyRecord key_{};
  Weak<View> focused_item_view_;
  std::function<void()> main_pass_task_;
  bool transitions_settled_ = true;
  bool main_stop_ = false;
  bool modal_stop_ = false;

  Ref<View> root_;
  View& page_layer_;
  PointerDispatcher pointer_dispatcher_;
  FramedText& tooltip_;
  View& cursor_;
};

}  // namespace ovi
