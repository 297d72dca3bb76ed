#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/scoped.h"
#include "base/text.h"
#include "boot/post_boxes.h"
#include "core/hii_strings.h"
#include "platform/firmware.h"
#include "textui/action_object.h"
#include "textui/line_editor.h"
#include "textui/popup_window.h"
#include "textui/text_drawing.h"
#include "textui/text_measure.h"

namespace ovi {
namespace {

using efi::InputFilter;
using efi::PostInputField;

constexpr size_t kBorderCells = 2;
constexpr size_t kFieldIndent = 6;  // behind the widest prompt's width, counted from the frame
constexpr size_t kFieldMargins = 2 * kFieldIndent;
constexpr size_t kTitleMargins = 8;
constexpr size_t kPromptGap = 2;

// The caller's text need not end within the field's length.
std::u16string_view InitialText(const PostInputField& field) {
  return {field.value,
          static_cast<size_t>(std::find(field.value, field.value + field.max_length, u'\0') - field.value)};
}

// A box with one row per field.
class InputBox final : public PopupWindow {
 public:
  InputBox(efi::HiiHandle package, std::u16string title, std::span<PostInputField> fields,
           efi::InputFilterFunction filter)
      : filter_(filter) {
    UsePopupColors();
    title_ = std::move(title);
    size_t widest_prompt = 0;
    size_t longest_text = 0;
    for (PostInputField& field : fields) {
      rows_.push_back(
          {field, HiiText(package, field.prompt), {field.max_length, InitialText(field), field.hidden != 0}});
      widest_prompt = std::max(widest_prompt, TextCells(rows_.back().prompt));
      longest_text = std::max<size_t>(longest_text, field.max_length);
    }
    const size_t rows_width = widest_prompt + longest_text + kFieldMargins;
    SetSize(TextCells(title_) > rows_width ? TextCells(title_) + kTitleMargins : rows_width,
            rows_.size() + kBorderCells);
    field_offset_ = (area_.width - rows_width) / 2 + widest_prompt + kFieldIndent;
  }

  bool FitsScreen() const {
    return area_.width + kBorderCells <= TextColumns() && area_.height + kBorderCells <= TextRows();
  }

  // True when the box was answered.
  bool InputFieldLoop() {
    ActionObject action;
    while (focus_ < rows_.size()) {
      // Drawing goes into the screen buffer, which takes all it is given.
      (void)Draw();
      while (!action.Next() || !action.key()) {
      }
      if (action.ToBrowserAction() == BrowserAction::Escape) return false;
      // A key the box does not know leaves it open, which the loop sees.
      (void)HandleAction(action);
    }
    return true;
  }

  void StoreTexts() const {
    for (const Row& row : rows_) CopyTerminated({row.field.value, row.field.max_length + size_t{1}}, row.editor.text());
  }

 private:
  struct Row {
    PostInputField& field;
    std::u16string prompt;
    LineEditor editor;
  };

  Status Draw() override {
    // As above: the screen buffer takes all it is given.
    (void)PopupWindow::Draw();
    for (size_t i = 0; i < rows_.size(); ++i) InputFieldDraw(i);
    MarkWindowDirty();
    TextFlushLines();
    const LineEditor& editor = rows_[focus_].editor;
    const size_t cursor = std::min(TextCells(editor.Shown()), editor.max_length() - 1);
    TextPlaceCursor(area_.column + field_offset_ + cursor, area_.row + 1 + focus_, kHighlightAttribute);
    return Status::Success;
  }

  void InputFieldDraw(size_t index) const {
    const Row& row = rows_[index];
    const size_t column = area_.column + field_offset_;
    const size_t y = area_.row + 1 + index;
    const size_t width = row.editor.max_length();
    const TextAttribute colors = index == focus_ ? kHighlightAttribute : attribute();
    TextDrawAlignedAt(area_.column + 1, column - kPromptGap, y, TextAlignment::Right, row.prompt, attribute());
    TextDrawStringAt(column - 1, y, u"[", attribute());
    TextDrawStringAt(column + width, y, u"]", attribute());
    TextFillRect({column, y, width, 1}, colors);
    TextDrawStringAt(column, y, TextCut(row.editor.Shown(), width), colors);
  }

  Status HandleAction(ActionObject& action) override {
    const size_t last = rows_.size() - 1;
    switch (action.ToBrowserAction()) {
      case BrowserAction::Up:
        focus_ -= focus_ > 0 ? 1 : 0;
        break;
      case BrowserAction::Down:
      case BrowserAction::Tab:
        focus_ = std::min(focus_ + 1, last);
        break;
      case BrowserAction::Home:
        focus_ = 0;
        break;
      case BrowserAction::End:
        focus_ = last;
        break;
      case BrowserAction::Enter:
        ++focus_;
        break;
      default:
        if (PassesFilter(action.key()->character)) rows_[focus_].editor.HandleKey(*action.key());
    }
    return Status::Success;
  }

  bool PassesFilter(char16_t character) const {
    if (character == 0 || character == efi::kCharBackspace) return true;
    const Row& row = rows_[focus_];
    switch (row.field.filter) {
      case InputFilter::Digits:
        return IsDigit(character);
      case InputFilter::Letters:
        return IsLetter(character);
      case InputFilter::LettersAndDigits:
        return IsLetter(character) || IsDigit(character);
      case InputFilter::Custom:
        return !filter_ || filter_(static_cast<uint16_t>(focus_), character, row.editor.text().c_str());
      default:
        return true;
    }
  }

  efi::InputFilterFunction filter_;
  std::vector<Row> rows_;
  size_t field_offset_ = 0;
  size_t focus_ = 0;  // Past the last row once the box is answered.
};

}  // namespace

Status PostShowTextInputBoxText(efi::HiiHandle package, StringToken title, PostInputField* fields, uint16_t field_count,
                                efi::InputFilterFunction filter) {
  if (!package || title == kNoString) return Status::Unsupported;
  std::optional<std::u16string> title_text = HiiGetStringForLanguage(package, title);
  if (!title_text) return Status::Unsupported;
  const auto unusable = [](const PostInputField& field) { return !field.value || field.max_length == 0; };
  if (!fields || std::any_of(fields, fields + field_count, unusable)) return Status::InvalidParameter;

  const LoweredTpl waiting_allowed;
  const ScopeExit restore_cursor([visible = TextCursorVisible()] { TextShowCursor(visible); });
  InputBox box(package, std::move(*title_text), {fields, field_count}, filter);
  if (!box.FitsScreen()) return Status::Unsupported;
  if (!box.InputFieldLoop()) return Status::Aborted;
  box.StoreTexts();
  return Status::Success;
}

}  // namespace ovi
