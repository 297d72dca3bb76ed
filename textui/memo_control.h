#pragma once

#include <string>
#include <utility>

#include "textui/control_base.h"
#include "textui/text_drawing.h"

namespace ovi {

// A text wrapped to the control's width. In the help frame the keys 'k' and 'm' scroll it.
class MemoControl final : public ControlBase {
 public:
  MemoControl();

  // Shows the title of a form or form set, or a subtitle, read again at every draw because its driver may change it.
  Status Initialize(const ControlRecord& control) override;
  // Shows a text of the owner's instead.
  void SetText(std::u16string text) { text_ = std::move(text); }
  // InvalidParameter for a value that is no alignment.
  Status SetAlignment(TextAlignment alignment);

  Status Draw() override;
  // Success only when the refresh interval has run out and the owner should redraw.
  Status HandleAction(ActionObject& action) override;
  size_t HeightFor(size_t width) const override;

 private:
  std::u16string Text() const;

  std::optional<std::u16string> text_;
  TextAlignment alignment_ = TextAlignment::Left;
  size_t scroll_offset_ = 0;
  unsigned ticks_to_refresh_ = 0;
};

}  // namespace ovi
