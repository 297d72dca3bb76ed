// The rows that hold no value of their own: links, texts and buttons.
#pragma once

#include "textui/application/statement_control.h"

namespace ovi::text {

// A row that is all prompt, and does something on Enter.
class PressableControl : public StatementControl {
 public:
  using StatementControl::StatementControl;

 protected:
  virtual void Press() = 0;

 private:
  bool HasValue() const override { return false; }
  bool HandleInput(BrowserAction meaning, ActionObject& action) override;
  bool Refresh() override { return true; }
};

class TextRefControl final : public PressableControl {
 public:
  using PressableControl::PressableControl;
  Status Draw() override;

 private:
  void Press() override;
};

// A statement's prompt, or one of the driver's own texts.
class TextPromptControl final : public PressableControl {
 public:
  using PressableControl::PressableControl;
  TextPromptControl(Browser& browser, StringToken prompt, StringToken help);

 private:
  void Press() override {}
};

class TextActionButton final : public PressableControl {
 public:
  using PressableControl::PressableControl;

 private:
  void Press() override;
  bool Refresh() override;
};

class TextResetButton final : public PressableControl {
 public:
  using PressableControl::PressableControl;

 private:
  void Press() override;
};

// A prompt and a second text, which its driver may change at any time.
class TextPromptPair final : public StatementControl {
 public:
  explicit TextPromptPair(Browser& browser);
  Status SetFocus(bool) override { return Status::Unsupported; }
  size_t HeightFor(size_t width) const override;

 private:
  std::u16string SecondText() const;
  void DrawValue(const CellRect& place, TextAttribute colors) override;
  bool HandleInput(BrowserAction, ActionObject&) override { return false; }
  bool Refresh() override { return true; }
};

}  // namespace ovi::text
