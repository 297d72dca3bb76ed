#include "board/on_screen_keyboard.h"

#include <algorithm>
#include <optional>

#include "base/bytes.h"
#include "base/text.h"
#include "board/key_code.h"
#include "board/main_formset/varstores.h"
#include "board/stroke_font.h"
#include "platform/board/input_panel.h"
#include "platform/protocols.h"

namespace ovi::board {
namespace {

using efi::BltPixel;
using Protocol = efi::InputPanelProtocol;

constexpr uint32_t kRows = 4;
using Layout = std::string_view[kRows];
constexpr Layout kDigits = {"789", "456", "123", "\b0\r"};
constexpr Layout kLetters = {"1234567890\b", "qwertyuiop-", "asdfghjkl_\r", "^zxcvbnm.  "};

// Each key has the gap above it and to its left, and the panel one more at its far edges.
constexpr uint32_t kGap = 3;
constexpr uint32_t kKeyWidth = 37;
constexpr uint32_t kKeyHeight = 29;
// A key is an odd number of pixels wide and high, so its glyph centres on its middle pixel.
static_assert(kKeyWidth % 2 == 1 && kKeyHeight % 2 == 1);
constexpr uint32_t kKeyMiddleX = kKeyWidth / 2;
constexpr uint32_t kKeyMiddleY = kKeyHeight / 2;
constexpr uint32_t kColumnPitch = kKeyWidth + kGap;
constexpr uint32_t kRowPitch = kKeyHeight + kGap;
constexpr uint32_t kHeight = kRows * kRowPitch + kGap;
// From the edges of the screen, for the frame that setup puts around the panel.
constexpr uint32_t kMargin = 2;

constexpr BltPixel kBackground{0x16, 0x14, 0x12, 0};
constexpr BltPixel kCap{0x43, 0x40, 0x3C, 0};
constexpr BltPixel kLitCap{0xFE, 0xEC, 0x1C, 0};
constexpr BltPixel kInk{0xED, 0xEA, 0xE8, 0};

BltPixel Mix(BltPixel under, BltPixel over, float share) {
  const auto mix = [share](uint8_t from, uint8_t to) { return static_cast<uint8_t>(from + (to - from) * share); };
  return {mix(under.blue, over.blue), mix(under.green, over.green), mix(under.red, over.red), 0};
}

class OnScreenKeyboard {
 public:
  struct Point {
    uint32_t x;
    uint32_t y;
  };

  uint32_t Width() const { return static_cast<uint32_t>(layout()[0].size()) * kColumnPitch + kGap; }

  void SetDisplay(efi::GraphicsOutputProtocol* display) { display_ = display; }
  void SetMode(efi::PanelInputMode mode) {
    digits_only_ = mode == efi::PanelInputMode::Decimal;
    shifted_ = false;
    held_ = std::nullopt;
  }
  void MoveTo(Point origin) { origin_ = origin; }

  // At the foot of the screen until the user moves it. The wide layout may not fit where the narrow one was left.
  Point Origin() const {
    if (!display_) return {};
    const efi::GraphicsModeInfo& screen = *display_->mode->info;
    const Point last{screen.width - Width() - kMargin, screen.height - kHeight - kMargin};
    return origin_ ? Point{std::min(origin_->x, last.x), std::min(origin_->y, last.y)} : Point{last.x / 2, last.y};
  }

  void Paint(BltPixel* pixels) const {
    for (uint32_t y = 0; y < kHeight; ++y) {
      for (uint32_t x = 0; x < Width(); ++x) *pixels++ = PixelAt({x, y});
    }
  }

  // A key types when it is let go. Enter closes the panel, and a button still held then would press what lay under it.
  void ReadPointer(efi::CursorPointerProtocol* pointer) {
    int32_t x = 0, y = 0;
    efi::PointerButton button = efi::PointerButton::None;
    std::optional<char> pointed;
    if (pointer && Succeeded(pointer->GetPosition(pointer, &x, &y, nullptr)) &&
        Succeeded(pointer->GetButtons(pointer, &button))) {
      pointed = KeyAt({static_cast<uint32_t>(x) - Origin().x, static_cast<uint32_t>(y) - Origin().y});
    }
    const std::optional<char> before =
        std::exchange(held_, button == efi::PointerButton::Left ? pointed : std::nullopt);
    if (before == held_) return;
    if (before && before == pointed) Type(*before);
    Redraw();
  }

 private:
  const Layout& layout() const { return digits_only_ ? kDigits : kLetters; }

  std::optional<char> KeyAt(Point point) const {
    const uint32_t row = point.y / kRowPitch;
    const uint32_t column = point.x / kColumnPitch;
    if (row >= kRows || column >= layout()[row].size() || point.y % kRowPitch < kGap) return std::nullopt;
    const std::string_view keys = layout()[row];
    const bool continues_wide_key = column > 0 && keys[column - 1] == keys[column];
    if (point.x % kColumnPitch < kGap && !continues_wide_key) return std::nullopt;
    return keys[column];
  }

  BltPixel PixelAt(Point point) const {
    const std::optional<char> key = KeyAt(point);
    if (!key) return kBackground;
    const float ink = InkAt(*key, static_cast<float>(point.x % kColumnPitch) - kGap - kKeyMiddleX,
                            static_cast<float>(point.y % kRowPitch) - kGap - kKeyMiddleY);
    const bool lit = key == held_ || (key == kShiftGlyph && shifted_);
    return lit ? Mix(kLitCap, kBackground, ink) : Mix(kCap, kInk, ink);
  }

  // Shift holds for one key.
  void Type(char key) {
    const bool shifted = std::exchange(shifted_, key == kShiftGlyph && !shifted_);
    const auto character = static_cast<char16_t>(key);
    if (key != kShiftGlyph) InjectKey(shifted ? ToUpper(character) : character);
  }

  void Redraw() const {
    if (!display_) return;
    std::vector<BltPixel> pixels(Width() * kHeight);
    Paint(pixels.data());
    // A display that refuses shows the keyboard as it was last drawn.
    (void)display_->Blt(display_, pixels.data(), efi::BltOperation::BufferToVideo, 0, 0, Origin().x, Origin().y,
                        Width(), kHeight, 0);
  }

  efi::GraphicsOutputProtocol* display_ = nullptr;
  std::optional<Point> origin_;
  std::optional<char> held_;
  bool digits_only_ = false;
  bool shifted_ = false;
};

OnScreenKeyboard keyboard;

Status SetActive(Protocol* self, bool active) {
  self->active = active;
  return Status::Success;
}

Status SetInputMode(Protocol*, efi::PanelInputMode mode) {
  keyboard.SetMode(mode);
  return Status::Success;
}

Status GetSize(Protocol*, uint32_t* width, uint32_t* height) {
  *width = keyboard.Width();
  *height = kHeight;
  return Status::Success;
}

Status SetOrigin(Protocol*, uint32_t, uint32_t y, uint32_t x) {
  keyboard.MoveTo({x, y});
  return Status::Success;
}

Status GetOrigin(Protocol*, uint32_t, uint32_t* y, uint32_t* x) {
  *x = keyboard.Origin().x;
  *y = keyboard.Origin().y;
  return Status::Success;
}

// Setup calls this after every poll of the pointer, so the panel misses no click and needs no timer.
Status SetPointer(Protocol* self, efi::CursorPointerProtocol* pointer) {
  if (self->active) keyboard.ReadPointer(pointer);
  return Status::Success;
}

Status SetGraphicsOutput(Protocol*, efi::GraphicsOutputProtocol* display, efi::Boolean) {
  keyboard.SetDisplay(display);
  return Status::Success;
}

Status GetPixels(Protocol*, BltPixel* pixels) {
  keyboard.Paint(pixels);
  return Status::Success;
}

Protocol protocol = {
    .Start = [](Protocol* self) { return SetActive(self, false); },
    .Show = [](Protocol* self) { return SetActive(self, true); },
    .Hide = [](Protocol* self) { return SetActive(self, false); },
    .SetInputMode = SetInputMode,
    .GetSize = GetSize,
    .SetOrigin = SetOrigin,
    .GetOrigin = GetOrigin,
    .SetPointer = SetPointer,
    .Release = [](Protocol* self) { return SetActive(self, false); },
    .SetGraphicsOutput = SetGraphicsOutput,
    .GetPixels = GetPixels,
};

}  // namespace

Status InstallOnScreenKeyboard() {
  const Bytes setup = ReadVariable(store::kSetup.variable).value_or({});
  const bool wanted = ReadAt<uint8_t>(setup, BOARD_FIELD(on_screen_keyboard).offset).value_or(0) != 0;
  return wanted ? InstallProtocol(protocol) : Status::Success;
}

}  // namespace ovi::board
