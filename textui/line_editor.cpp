#include "textui/line_editor.h"

#include "core/hooks.h"

namespace ovi {

bool LineEditor::HandleKey(const KeyRecord& key) {
  switch (CallHook<HookId::KeyToAction>(key)) {
    case BrowserAction::Left:
    case BrowserAction::Right:
    case BrowserAction::Up:
    case BrowserAction::Down:
    case BrowserAction::Tab:
    case BrowserAction::ShiftTab:
    case BrowserAction::Enter:
    case BrowserAction::Escape:
      return false;
    case BrowserAction::Backspace:
      if (text_.empty()) return false;
      text_.Erase(text_.size() - 1);
      return true;
    default:
      break;
  }

  const bool acceptable = IsPrintableAscii(key.character) || (!hidden_ && key.character != 0 && key.character != u'\r');
  if (acceptable && text_.size() < max_length_) {
    text_.Append(key.character);
    return true;
  }
  if (!IsSilentKey(key)) CallHook<HookId::KeyRefused>();
  return false;
}

std::u16string LineEditor::Shown() const {
  return hidden_ ? std::u16string(text_.size(), u'*') : std::u16string(text_.view());
}

}  // namespace ovi
