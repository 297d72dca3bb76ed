#include "gui/controls/console_bridge.h"

#include <algorithm>
#include <bit>

#include "gui/controls/console_window.h"
#include "gui/framework/gui_app.h"
#include "platform/protocols.h"

namespace ovi {
namespace {

// The panel's numbers may be anything. Beyond this they are off every screen, and below it their sums fit an int.
int Bounded(size_t number) { return static_cast<int>(std::min<size_t>(number, size_t{1} << 24)); }

// A Blt pixel is laid out as ours are, with nothing in the place of the alpha.
kit::Pixel Opaque(kit::Pixel pixel) { return pixel | kit::kBlack; }

}  // namespace

// One rectangle of the screen, and where it lies in the panel's buffer.
struct ConsoleBridge::Transfer {
  efi::BltPixel* first_pixel;
  size_t row_pixels;
  kit::IntRect on_screen;

  // Pairs the buffer's pixels with those of an image at `area`, as far as the rectangle lies within the image.
  template <typename Copy>
  void ForEachPixel(kit::Bitmap& image, const kit::IntRect& area, Copy copy) const {
    const kit::IntRect whole = on_screen.Offset(-area.left, -area.top);
    const kit::IntRect clipped = whole.Intersection(image.bounds());
    for (int y = clipped.top; y < clipped.bottom; ++y) {
      efi::BltPixel* row = first_pixel + static_cast<size_t>(y - whole.top) * row_pixels;
      for (int x = clipped.left; x < clipped.right; ++x) copy(row[x - whole.left], image.Row(y)[x]);
    }
  }
};

ConsoleBridge::ConsoleBridge(GuiApp& app, efi::CursorPointerProtocol& pointer) : app_(app), real_pointer_(pointer) {}

ConsoleBridge::~ConsoleBridge() {
  if (!panel_) return;
  Close();
  // The panel is let go whatever it answers; there is nothing left to do with it.
  (void)panel_->Hide(panel_);
  (void)panel_->SetPointer(panel_, nullptr);
  (void)panel_->Release(panel_);
  (void)panel_->SetGraphicsOutput(panel_, nullptr, false);
  window_->GetView().RemoveFromParent();
}

Status ConsoleBridge::BltBridgeStart() {
  if (panel_) return Status::Success;
  real_display_ = LocateProtocol<efi::GraphicsOutputProtocol>();
  if (real_display_) panel_ = LocateProtocol<efi::InputPanelProtocol>();
  if (!panel_) return Status::NotFound;

  window_ = &app_.GetPageLayer().Add<ConsoleWindow>([this](Position origin) {
    // A panel that will not move stays where it is, under the window's old place.
    (void)panel_->SetOrigin(panel_, 0, static_cast<uint32_t>(origin.y), static_cast<uint32_t>(origin.x));
  });
  PrepareInterfaces();
  // The panel reports its own failure to start below; these only hand it what it draws with.
  (void)panel_->SetPointer(panel_, &pointer_);
  (void)panel_->SetGraphicsOutput(panel_, &display_, true);
  return panel_->Start(panel_);
}

void ConsoleBridge::PrepareInterfaces() {
  display_.bridge = this;
  display_.QueryMode = [](efi::GraphicsOutputProtocol* self, uint32_t mode, size_t* size,
                          efi::GraphicsModeInfo** info) {
    return Of(self).real_display_->QueryMode(Of(self).real_display_, mode, size, info);
  };
  display_.SetMode = [](efi::GraphicsOutputProtocol* self, uint32_t mode) {
    return Of(self).real_display_->SetMode(Of(self).real_display_, mode);
  };
  display_.Blt = BltBridgeBlt;
  display_.mode = real_display_->mode;

  pointer_ = {real_pointer_, this};
  pointer_.GetPosition = [](efi::CursorPointerProtocol* self, int32_t* x, int32_t* y, int32_t* z) {
    if (!x || !y) return Status::InvalidParameter;
    int32_t unwanted = 0;
    return Of(self).BltBridgeGetPosition(*x, *y, z ? *z : unwanted);
  };
  pointer_.GetButtons = [](efi::CursorPointerProtocol* self, efi::PointerButton* button) {
    return button ? Of(self).BltBridgeGetButtons(*button) : Status::InvalidParameter;
  };
}

// Showing and hiding.

void ConsoleBridge::Open(Mode mode) {
  if (Failed(BltBridgeStart())) return;
  // A panel without that mode keeps its current one, and the keys still arrive.
  (void)panel_->SetInputMode(panel_, mode == Mode::Decimal ? efi::PanelInputMode::Decimal : efi::PanelInputMode::Text);
  // A panel may have closed itself since it was toggled on.
  window_shown_ = window_shown_ && IsShown();
  input_shown_ = !window_shown_;
  if (input_shown_) BltBridgeShow();
  window_->GetView().Raise();
}

void ConsoleBridge::Close() {
  if (!panel_) return;
  if (input_shown_) Hide();
  // As above.
  (void)panel_->SetInputMode(panel_, efi::PanelInputMode::None);
}

void ConsoleBridge::OnPageShown(bool covers_panel) {
  // Had the page been another one, the edit would have ended: the field is on this very page.
  if (covers_panel && !input_shown_) {
    if (!IsShown()) return;
    BltBridgeToggle();
    hidden_for_popup_ = true;
  } else if (std::exchange(hidden_for_popup_, false) && !IsShown()) {
    BltBridgeToggle();
  } else if (IsShown()) {
    window_->GetView().Raise();
  }
}

void ConsoleBridge::BltBridgeToggle() {
  if (IsShown()) return Hide();
  BltBridgeShow();
  window_->GetView().Raise();
  window_shown_ = true;
}

void ConsoleBridge::BltBridgeShow() {
  // What the panel draws is read back below, and a panel that is not shown draws nothing.
  (void)panel_->Show(panel_);
  window_->GetView().SetVisible(true);
  window_->Refresh(PanelArea());
  const std::span<kit::Pixel> pixels = window_->image().pixels();
  if (pixels.empty()) return;
  // Pixels that cannot be read stay as they were drawn last.
  (void)panel_->GetPixels(panel_, reinterpret_cast<efi::BltPixel*>(pixels.data()));
  std::transform(pixels.begin(), pixels.end(), pixels.begin(), Opaque);
  window_->OnImageChanged();
}

void ConsoleBridge::Hide() {
  // A panel that stays shown is drawn over by the page.
  (void)panel_->Hide(panel_);
  window_->GetView().SetVisible(false);
  window_shown_ = input_shown_ = false;
}

// The pointer.

bool ConsoleBridge::IsBeingMoved() const { return window_ && window_->IsDragging(); }

kit::IntRect ConsoleBridge::PanelArea() const {
  uint32_t x = 0, y = 0, width = 0, height = 0;
  // A panel that cannot say has no area, which nothing hits.
  (void)panel_->GetOrigin(panel_, 0, &y, &x);
  (void)panel_->GetSize(panel_, &width, &height);
  return kit::IntRect::FromXYWH(Bounded(x), Bounded(y), Bounded(width), Bounded(height));
}

bool ConsoleBridge::IsOnPanel(int x, int y) const {
  if (!IsShown() || IsBeingMoved()) return false;
  const kit::IntRect area = PanelArea();
  return x > area.left && x < area.right && y > area.top && y < area.bottom;
}

bool ConsoleBridge::BltBridgeHitTest(int x, int y) {
  if (!panel_) return false;
  const bool hit = IsOnPanel(x, y);
  // A panel that keeps the pointer merely shows it where it is.
  (void)panel_->SetPointer(panel_, hit ? &pointer_ : nullptr);
  return hit;
}

Status ConsoleBridge::BltBridgeGetPosition(int32_t& x, int32_t& y, int32_t& z) {
  if (!IsShown()) return Status::Unsupported;
  if (Succeeded(real_pointer_.GetPosition(&real_pointer_, &x, &y, &z)) && IsOnPanel(x, y)) return Status::Success;
  x = y = z = 0;
  return Status::NotReady;
}

Status ConsoleBridge::BltBridgeGetButtons(efi::PointerButton& button) {
  button = efi::PointerButton::None;
  int32_t x = 0, y = 0, z = 0;
  // Whether the panel is hidden or the pointer elsewhere, the panel's buttons are not pressed.
  if (Failed(BltBridgeGetPosition(x, y, z))) return Status::NotReady;
  return real_pointer_.GetButtons(&real_pointer_, &button);
}

// The display.

Status ConsoleBridge::BltBridgeBlt(efi::GraphicsOutputProtocol* self, efi::BltPixel* buffer,
                                   efi::BltOperation operation, size_t source_x, size_t source_y, size_t destination_x,
                                   size_t destination_y, size_t width, size_t height, size_t row_bytes) {
  const auto transfer = [&](size_t buffer_x, size_t buffer_y, size_t screen_x, size_t screen_y) {
    const size_t row_pixels = row_bytes != 0 ? row_bytes / sizeof(*buffer) : width;
    return Transfer{buffer + buffer_y * row_pixels + buffer_x, row_pixels,
                    kit::IntRect::FromXYWH(Bounded(screen_x), Bounded(screen_y), Bounded(width), Bounded(height))};
  };
  ConsoleBridge& bridge = Of(self);
  if (operation == efi::BltOperation::VideoToBuffer) {
    if (!buffer) return Status::InvalidParameter;
    if (bridge.window_->image().empty()) return Status::NotFound;
    bridge.BltBridgeReadRect(transfer(destination_x, destination_y, source_x, source_y));
  } else if (operation == efi::BltOperation::BufferToVideo) {
    // Writing nothing is how the panel takes itself off the screen.
    bridge.window_->GetView().SetVisible(buffer != nullptr);
    if (buffer) bridge.BltBridgeWriteRect(transfer(source_x, source_y, destination_x, destination_y));
  }
  return Status::Success;
}

void ConsoleBridge::BltBridgeWriteRect(Transfer transfer) {
  const kit::IntRect area = PanelArea();
  window_->Refresh(area);
  // The whole panel is the whole panel, wherever it is said to go.
  kit::IntRect& rect = transfer.on_screen;
  if (rect.width() == area.width() && rect.height() == area.height()) rect = area;
  transfer.ForEachPixel(window_->image(), area, [](const efi::BltPixel& theirs, kit::Pixel& ours) {
    ours = Opaque(std::bit_cast<kit::Pixel>(theirs));
  });
  window_->OnImageChanged();
}

void ConsoleBridge::BltBridgeReadRect(const Transfer& transfer) {
  transfer.ForEachPixel(window_->image(), PanelArea(),
                        [](efi::BltPixel& theirs, kit::Pixel ours) { theirs = std::bit_cast<efi::BltPixel>(ours); });
}

}  // namespace ovi
