#include "gui/framework/gui_app.h"

#include "core/hooks.h"
#include "core/pass_texts.h"
#include "gui/framework/clock.h"
#include "gui/framework/framed_text.h"
#include "gui/framework/icon_control.h"
#include "textui/pointer_reader.h"

namespace ovi {

GuiApp::GuiApp(efi::GraphicsOutputProtocol& display, PointerReader* pointer)
    : screen_(display),
      render_manager_(screen_),
      timers_(GetTimeMs()),
      pointer_(pointer),
      root_(CreateRootView()),
      page_layer_(CreatePageLayer()),
      pointer_dispatcher_(page_layer_, focus_group_),
      tooltip_(root_->Add<FramedText>()),
      cursor_(root_->Add<IconControl>().GetView()) {
  cursor_.SetPosition({GetScreenWidth() / 2, GetScreenHeight() / 2});
  cursor_.SetVisible(pointer != nullptr);
  render_manager_.SetRootView(root_.get());
  render_manager_.InvalidateScreen();
}

// The views go first, while every service that they have registered with is still there.
GuiApp::~GuiApp() {
  render_manager_.SetRootView(nullptr);
  root_ = nullptr;
}

Ref<View> GuiApp::CreateRootView() {
  Ref<View> root = MakeRef<View>(*this);
  root->SetSize(GetScreenWidth(), GetScreenHeight());
  return root;
}

// Its plain control is where the events that climb out of a page end.
View& GuiApp::CreatePageLayer() {
  View& layer = root_->Add<Control>().GetView();
  layer.SetSize(GetScreenWidth(), GetScreenHeight());
  return layer;
}

void GuiApp::Run() {
  main_stop_ = false;
  do {
    DrawAndPoll();
    if (main_pass_task_) main_pass_task_();
    deferred_calls_.RunPending();
    if (pointer_) pointer_->protocol().Service(&pointer_->protocol());
  } while (!main_stop_);
}

void GuiApp::RunModalLoop() {
  modal_stop_ = false;
  do {
    DrawAndPoll();
    deferred_calls_.RunPending();
  } while (!modal_stop_);
}

void GuiApp::RunSinglePass() {
  DrawAndPoll();
  deferred_calls_.RunPending();
  modal_stop_ = true;
}

void GuiApp::DrawAndDiscardInput() {
  KeyRecord discarded;
  while (keyboard_.Read(discarded)) {
  }
  if (pointer_) {
    if (const Result<PointerState> state = pointer_->PointerGetState()) cursor_.SetPosition({state->x, state->y});
  }
  deferred_calls_.RunPending();
  animations_.Tick();
  render_manager_.Render();
}

void GuiApp::DrawAndPoll() {
  const TextPass pass;
  // A page that was built just before the loop began has not finished its layout.
  deferred_calls_.RunPending();
  render_manager_.Render();
  animations_.Tick();
  PollKeys();
  PollPointer();
  timers_.RunDueTicks(GetTimeMs());
}

void GuiApp::PollKeys() {
  if (keyboard_.Read(key_)) DispatchKey();
}

// Also a key that means no action: the hot keys are told by the key record alone.
void GuiApp::DispatchKey() { focus_group_.OnKey(CallHook<HookId::KeyToAction>(key_)); }

void GuiApp::PollPointer() {
  if (!pointer_) return;
  const Result<PointerState> state = pointer_->PointerGetState();
  if (!state) return;
  if (state->scroll_up || state->scroll_down) {
    key_ = {.scan_code = state->scroll_up ? efi::ScanCode::Up : efi::ScanCode::Down};
    return DispatchKey();
  }
  // First, since a click may not return before a whole dialog has been answered.
  cursor_.SetPosition({state->x, state->y});
  pointer_dispatcher_.Dispatch(*state);
}

void GuiApp::ClearFocusGroups() { main_stop_ ? focus_group_.Forget() : focus_group_.Clear(); }

}  // namespace ovi
