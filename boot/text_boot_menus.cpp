#include "boot/text_boot_menus.h"

#include <algorithm>

#include "boot/boot_flow.h"
#include "boot/boot_now.h"
#include "core/hooks.h"
#include "platform/firmware.h"
#include "textui/box_characters.h"
#include "textui/display.h"
#include "textui/key_input.h"
#include "textui/text_drawing.h"
#include "textui/text_screen.h"

namespace ovi {
namespace {

constexpr CellRect kTitleFrame = {.column = 17, .row = 7, .width = 35, .height = 3};
constexpr size_t kTitleColumn = 30;
constexpr size_t kListFrameRow = 9;
constexpr size_t kFirstRow = kListFrameRow + 1;
constexpr size_t kNameColumn = 20;
constexpr size_t kArrowColumn = 50;
constexpr size_t kMaxVisibleRows = 8;
constexpr size_t kMaxNameLength = 28;
constexpr std::u16string_view kEllipsis = u"...";

std::u16string Shortened(std::u16string name) {
  if (name.size() > kMaxNameLength) name.replace(kMaxNameLength - kEllipsis.size(), name.npos, kEllipsis);
  return name;
}

void DrawCharacter(size_t column, size_t row, char16_t character) {
  TextDrawStringAt(column, row, {&character, 1}, kPlainAttribute);
}

// A window of rows that scrolls over the boot-now list.
class BbsMenu {
 public:
  // Nothing for Esc.
  std::optional<uint16_t> Run() {
    for (;;) {
      Draw();
      const efi::InputKey key = ReadConsoleKey();
      if (key.scan_code == efi::ScanCode::Escape) return std::nullopt;
      if (key.character == efi::kCharEnter && count_ > 0) return static_cast<uint16_t>(current_);
      if (key.scan_code == efi::ScanCode::Up && current_ > 0) --current_;
      if (key.scan_code == efi::ScanCode::Down && current_ + 1 < count_) ++current_;
      if (current_ < top_) --top_;
      if (current_ >= top_ + kMaxVisibleRows) ++top_;
    }
  }

 private:
  void DrawFrames() const {
    const CellRect list_frame = {kTitleFrame.column, kListFrameRow, kTitleFrame.width, visible_ + 2};
    TextFillRect(list_frame, kPlainAttribute);
    TextDrawBorder(kTitleFrame);
    TextDrawBorder(list_frame);
    TextDrawRule(kTitleFrame.column, kListFrameRow, kTitleFrame.width, glyph::kLeftJunction, glyph::kRightJunction);
    TextDrawStringAt(kTitleColumn, kTitleFrame.row + 1, u"BBS MENU", kHighlightAttribute);
  }

  void Draw() const {
    DrawFrames();
    for (size_t row = 0; row < visible_; ++row) {
      TextDrawStringAt(kNameColumn, kFirstRow + row, Shortened(BootNowList()[top_ + row].value_or(u"")),
                       top_ + row == current_ ? kHighlightAttribute : kPlainAttribute);
    }
    if (top_ > 0) DrawCharacter(kArrowColumn, kFirstRow, glyph::kUpTriangle);
    if (count_ > visible_) DrawCharacter(kArrowColumn, kFirstRow + visible_, glyph::kDownTriangle);
    TextMarkRowsDirty(kTitleFrame.row, kFirstRow + visible_);
    TextFlushLines();
  }

  const size_t count_ = BootNowList().size();
  const size_t visible_ = std::min(count_, kMaxVisibleRows);
  size_t top_ = 0;
  size_t current_ = 0;
};

}  // namespace

void BbsMenuPopup() {
  if (!SystemTable().con_out || !SystemTable().con_in) return;
  SetConsoleScreenMode(efi::ScreenMode::Text);
  TextSetDesiredMode();
  GopClearScreen();
  TextClearScreen();
  BootOverrideIndex() = BbsMenu().Run();
  if (!BootOverrideIndex()) CallHook<HookId::BeforeBoot>();
}

void ShowPostBootMenu() {
  TextClearScreen();
  TextSetGeometry(kFullTextGeometry);
  if (ChooseFromBootNowList() == Status::Aborted) CallHook<HookId::BeforeBoot>();
  PendingBootFlow() = BootFlowCode::Normal;
  WriteBootFlowVariable(BootFlowCode::Normal);
}

}  // namespace ovi
