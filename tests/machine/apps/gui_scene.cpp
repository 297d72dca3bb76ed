// Runs the graphical framework's main loop over a square that swings to and fro, and marks each click with a dot.
#include "core/hooks.h"
#include "gui/framework/control.h"
#include "gui/framework/gui_app.h"
#include "platform/firmware.h"
#include "platform/protocols.h"
#include "platform/uefi/graphics_output.h"
#include "textui/key_input.h"
#include "textui/pointer_reader.h"

namespace ovi {
namespace {

// test_gui_scene.py knows these.
constexpr kit::Color kBackground = 0xFF202040;
constexpr kit::Color kSquare = 0xFF00FF00;
constexpr kit::Color kDot = 0xFFFF0000;
constexpr int kSquareSize = 40;
constexpr int kDotSize = 9;

// The square and the dots are child views of the scene's own view, which covers the screen. The
// animation moves the square, clicks add dots, and Space stops the swing.
class Scene final : public Control {
 public:
  explicit Scene(View& view)
      : Control(view),
        square_(AddSquare(kSquareSize, kSquare)),
        swing_(GetApp().GetAnimationManager(), {.duration_ms = 2000,
                                                .repeat = Animation::Repeat::PingPong,
                                                .on_step = [this](double progress) { Swing(progress); }}) {
    view.SetSize(GetApp().GetScreenWidth(), GetApp().GetScreenHeight());
    view.SetBackgroundColor(kBackground);
    view.SetAcceptsPointer(true);
    // Started after the view has its size, from which Swing works out how far the square can go.
    swing_.Start();
  }

  void OnClick(const PointerInfo& pointer) override {
    // Centres the dot on the click: 9 / 2 is 4, so a click at x = 100 covers 96 to 104.
    AddSquare(kDotSize, kDot).SetPosition({pointer.x - kDotSize / 2, pointer.y - kDotSize / 2});
  }

  bool HandleCommand(BrowserAction action) override {
    if (action == BrowserAction::Space) swing_.Stop();
    // Claims each command as handled, though only Space does something.
    return true;
  }

 private:
  View& AddSquare(int size, kit::Color color) {
    View& square = GetView().CreateChild();
    square.SetSize(size, size);
    square.SetBackgroundColor(color);
    return square;
  }

  // In a view 800 wide, x runs from 0 to 760, so the square stays wholly inside.
  void Swing(double progress) { square_.SetX(Interpolate(0, GetView().GetWidth() - kSquareSize, progress)); }

  // Declared before swing_, and so set before the animation that moves it is made and still valid
  // when that is destroyed.
  View& square_;
  Animation swing_;
};

Status ShowScene() {
  auto* display = LocateProtocol<efi::GraphicsOutputProtocol>();
  auto* pointer = LocateProtocol<efi::CursorPointerProtocol>();
  if (!display || !pointer) return Status::NotFound;
  // HandleCommand takes actions, not keys, so the translation is registered before the app runs.
  Hook<HookId::KeyToAction>().Register({KeyToAction});
  const OpenImageFile images;
  // Declared before the app, which gets its address, and so destroyed after it.
  PointerReader reader(*pointer);
  GuiApp app(*display, &reader);
  (void)pointer->SetRange(pointer, 0, 0, app.GetScreenWidth(), app.GetScreenHeight());
  // As the key sink, the scene's view is where Space arrives.
  app.GetFocusGroup().SetKeySink(&app.GetPageLayer().Add<Scene>().GetView());
  app.Run();
  return Status::Success;
}

}  // namespace
}  // namespace ovi

extern "C" ovi::Status ImageMain(ovi::efi::Handle, ovi::efi::SystemTable*) { return ovi::ShowScene(); }
