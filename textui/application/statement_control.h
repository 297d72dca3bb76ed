#pragma once

#include "textui/action_object.h"
#include "textui/application/host.h"
#include "textui/color_scheme.h"
#include "textui/control_base.h"

namespace ovi::text {

// What the rows of a form share: the prompt, the looks by condition, the refresh countdown and the sifting of input.
class StatementControl : public ControlBase {
 public:
  explicit StatementControl(Browser& browser);

  Status Initialize(const ControlRecord& control) override;
  Status SetFocus(bool focused) override { return SetFocusIfShown(focused); }
  size_t HeightFor(size_t width) const override;
  Status Draw() override;
  Status HandleAction(ActionObject& action) override;

 protected:
  virtual std::u16string Prompt() const;
  // A row without a value gives its prompt the whole width.
  virtual bool HasValue() const { return true; }
  virtual void DrawValue(const CellRect&, TextAttribute) {}
  // A click on the row arrives as Enter. True when the input was used.
  virtual bool HandleInput(BrowserAction meaning, ActionObject& action) = 0;
  // The refresh interval has run out. True when the row should be drawn again.
  virtual bool Refresh();

  // Cut with "..." to the value's place; `line` counts from the row's top.
  static void DrawInPlace(const CellRect& place, size_t line, std::u16string_view text, TextAttribute colors);
  static size_t LinesOf(std::u16string_view text, size_t width);
  // Takes note of an edit's outcome, and tells whether it was accepted.
  bool AfterEdit(Status status) const;

  Browser& browser_;
  const ColorScheme colors_;

 private:
  size_t PromptWidth(size_t width) const;

  unsigned ticks_to_refresh_ = 0;
};

}  // namespace ovi::text
