/*
 * Formats each new value into the label and refits the control to it, and reports clicks while the
 * item is active.
 */
#include "gui/controls/text_item_control.h"

#include "gui/controls/value_text.h"
#include "gui/framework/label_control.h"

namespace ovi {

TextItemControl::TextItemControl(View& view) : LabeledControl(view) {
  SetOwner(kClassTag);
  label_.SetVerticalAlignment(VerticalAlignment::Top);
}

void TextItemControl::SetValue(ItemValue value) {
  // `value` is moved away here, so the text below is made from GetValue.
  ItemControl::SetValue(std::move(value));
  if (const auto text = FormatItemValue(GetValue(), GetValueType())) label_.SetText(*text);
  FitToShownText();
}

void TextItemControl::OnClick(const PointerInfo&) {
  if (!IsActive()) return;
  UpdateVisualState();
  Notify(ItemEvent::TextClicked);
}

}  // namespace ovi
