#pragma once

#include "base/ref.h"
#include "gui/controls/control_host.h"
#include "gui/kit/geometry.h"
#include "platform/board/input_panel.h"

namespace ovi {

class ConsoleWindow;
class GuiApp;

// Shows the board's input panel in a window among our views. The panel believes that it has the display and the pointer
// to itself: the display that it is given draws into the window, and its pointer exists only over the panel.
// On a board without a panel nothing here does anything.
class ConsoleBridge final : public InputPanel {
 public:
  ConsoleBridge(GuiApp& app, efi::CursorPointerProtocol& pointer);
  ConsoleBridge(const ConsoleBridge&) = delete;
  ConsoleBridge& operator=(const ConsoleBridge&) = delete;
  ~ConsoleBridge();

  void Open(Mode mode) override;
  void Close() override;
  bool IsShown() const override { return panel_ && panel_->active; }
  bool IsBeingMoved() const override;

  // Due at every poll of the pointer. True when its buttons are the panel's.
  bool BltBridgeHitTest(int x, int y);
  // The panel stays in front of the pages, except that it makes way for those that cover it, until they have gone.
  void OnPageShown(bool covers_panel);

 private:
  // The panel calls these with nothing but the interface to tell whose they are.
  struct Display : efi::GraphicsOutputProtocol {
    ConsoleBridge* bridge;
  };
  struct Pointer : efi::CursorPointerProtocol {
    ConsoleBridge* bridge;
  };
  static ConsoleBridge& Of(efi::GraphicsOutputProtocol* self) { return *static_cast<Display*>(self)->bridge; }
  static ConsoleBridge& Of(efi::CursorPointerProtocol* self) { return *static_cast<Pointer*>(self)->bridge; }

  Status BltBridgeStart();
  void BltBridgeShow();
  void BltBridgeToggle();
  void Hide();

  kit::IntRect PanelArea() const;
  bool IsOnPanel(int x, int y) const;

  void PrepareInterfaces();
  Status BltBridgeGetPosition(int32_t& x, int32_t& y, int32_t& z);
  Status BltBridgeGetButtons(efi::PointerButton& button);

  struct Transfer;
  static Status BltBridgeBlt(efi::GraphicsOutputProtocol* self, efi::BltPixel* buffer, efi::BltOperation operation,
                             size_t source_x, size_t source_y, size_t destination_x, size_t destination_y, size_t width,
                             size_t height, size_t row_bytes);
  void BltBridgeWriteRect(Transfer transfer);
  void BltBridgeReadRect(const Transfer& transfer);

  GuiApp& app_;
  efi::CursorPointerProtocol& real_pointer_;
  efi::GraphicsOutputProtocol* real_display_ = nullptr;
  Display display_{};
  Pointer pointer_{};

  // Both are null until the panel is first asked for. The window belongs to the page layer.
  efi::InputPanelProtocol* panel_ = nullptr;
  ConsoleWindow* window_ = nullptr;

  bool window_shown_ = false;  // by a toggle, for whoever had it open before
  bool input_shown_ = false;   // for an edit box, and so only until that edit ends
  bool hidden_for_popup_ = false;
};

}  // namespace ovi
