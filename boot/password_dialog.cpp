#include "boot/password_dialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "boot/graphical_post_services.h"
#include "core/hii_strings.h"
#include "core/hooks.h"
#include "platform/event.h"
#include "textui/display.h"
#include "textui/key_input.h"
#include "textui/text_drawing.h"
#include "textui/text_measure.h"

namespace ovi {
namespace {

constexpr TextAttribute kDialogAttribute = Colors(TextColor::White, TextColor::Blue);
constexpr TextAttribute kFieldAttribute = Colors(TextColor::Blue, TextColor::LightGray);

constexpr size_t kIndent = 2;
constexpr size_t kFieldMargins = 2 * kIndent;
constexpr size_t kPromptMargins = 6;
constexpr size_t kScreenMargins = 2;
constexpr size_t kRowsUnderPrompt = 4;

void ShowInField(PasswordField field, size_t width, std::u16string_view text, TextAttribute attribute) {
  TextFillRect({field.column, field.row, width, 1}, attribute);
  TextDrawStringAt(field.column, field.row, text, attribute);
  TextMarkRowsDirty(field.row, field.row);
  TextFlushLines();
}

// One key at a time: unlike the boxes, a password must not lose what is typed quickly.
KeyRecord NextKey() {
  while (efi::KeyCodeProtocol* keys = ConsoleKeyCodes()) {
    if (const Result<KeyRecord> key = ReadKeyRecord(*keys)) return *key;
    Stall(Milliseconds(1));
  }
  const efi::InputKey key = ReadConsoleKey();
  return {key.scan_code, key.character};
}

Status ReadThroughGraphics(efi::GraphicalPostServices& graphical, SecretText& text, size_t max_length,
                           PasswordField field) {
  std::vector<char16_t, WipingAllocator<char16_t>> typed(max_length + 1);
  const Status status = graphical.ReadPasswordText(typed.data(), max_length, field.column, field.row, 0);
  typed.back() = 0;
  if (Succeeded(status)) text = SecretText(typed.data());
  return status;
}

}  // namespace

PasswordField DrawPasswordDialog(StringToken prompt, size_t width) {
  if (efi::GraphicalPostServices* graphical = LinkGraphicalPostServices()) {
    PasswordField field;
    graphical->DrawPasswordDialog(prompt, width, &field.column, &field.row);
    return field;
  }

  SetConsoleScreenMode(efi::ScreenMode::Text);
  const std::optional<TextGeometry> mode = TextQueryConsoleMode();
  if (!mode) TextSetGeometry(kFallbackTextGeometry);
  if (mode && *mode != TextScreenGeometry()) TextSetDesiredMode();
  GopClearScreen();

  const std::u16string text = OwnText(prompt);
  const size_t wanted = std::max(width + kFieldMargins, TextCells(text) + kPromptMargins);
  const size_t box_width = std::min(wanted, TextColumns() - kScreenMargins);
  const size_t lines = (wanted + box_width - 1) / box_width;
  const CellRect box{.column = (TextColumns() - kScreenMargins - box_width) / 2,
                     .row = (TextRows() - kRowsUnderPrompt - 1) / 2,
                     .width = box_width,
                     .height = lines + kRowsUnderPrompt};
  TextDrawBox(box, kDialogAttribute, {.shadow = false});
  TextPrintAt({box.column + kIndent, box.row, box_width - kIndent - 1, lines}, text, kDialogAttribute);
  TextMarkRowsDirty(box.row, box.row + box.height - 1);
  TextFlushLines();
  return {box.column + kIndent, box.row + lines + 1};
}

void RedrawPasswordDialog(size_t width, StringToken message, PasswordField field, AfterMessage after) {
  const bool wait = after == AfterMessage::WaitForEnter;
  if (efi::GraphicalPostServices* graphical = LinkGraphicalPostServices()) {
    return graphical->RedrawPasswordDialog(width, message, field.column, field.row, wait);
  }

  ShowInField(field, width, OwnText(message), kDialogAttribute);
  if (!wait) return;
  const KeyboardClaim keyboard;
  while (ReadConsoleKey().character != efi::kCharEnter) {
  }
  ShowInField(field, width, {}, kDialogAttribute);
}

Status ReadPasswordText(SecretText& text, size_t max_length, PasswordField field) {
  text.Clear();
  if (efi::GraphicalPostServices* graphical = LinkGraphicalPostServices()) {
    return ReadThroughGraphics(*graphical, text, max_length, field);
  }

  const KeyboardClaim keyboard;
  while (true) {
    ShowInField(field, max_length, std::u16string(text.size(), u'*'), kFieldAttribute);
    TextPlaceCursor(field.column + std::min(text.size(), max_length - 1), field.row, kFieldAttribute);

    const KeyRecord key = NextKey();
    const bool cancelled = key.scan_code == efi::ScanCode::Escape;
    if (cancelled || key.character == efi::kCharEnter) {
      ResetConsoleInput();
      if (cancelled) text.Clear();
      return cancelled ? Status::Aborted : Status::Success;
    }
    if (key.character == efi::kCharBackspace && !text.empty()) text.Erase(text.size() - 1);
    if (IsPrintableAscii(key.character) && text.size() < max_length) text.Append(key.character);
    if (key.character == 0 && key.scan_code == efi::ScanCode::None) CallHook<HookId::KeyRefused>();
  }
}

}  // namespace ovi
