// The rows whose value is typed.
#pragma once

#include "textui/application/statement_control.h"

namespace ovi::text {

// A text that is typed in the row itself.
class TextEntryControl : public StatementControl {
 public:
  using StatementControl::StatementControl;

 protected:
  virtual std::u16string StoredText() const = 0;
  virtual size_t Capacity() const = 0;
  virtual bool Accepts(char16_t character) const = 0;
  virtual void Commit(std::u16string_view text) = 0;

  bool HandleInput(BrowserAction meaning, ActionObject& action) override;

 private:
  void DrawValue(const CellRect& place, TextAttribute colors) override;
  void FinishEdit();

  std::u16string typed_;  // while editing
};

class TextNumeric final : public TextEntryControl {
 public:
  using TextEntryControl::TextEntryControl;
  Status Draw() override;

 private:
  std::u16string StoredText() const override;
  size_t Capacity() const override;
  bool Accepts(char16_t character) const override;
  void Commit(std::u16string_view text) override;
  bool HandleInput(BrowserAction meaning, ActionObject& action) override;

  // Wide enough for every signed and every unsigned value of a question.
  __extension__ using Number = __int128;
  bool IsSigned() const;
  bool IsHexadecimal() const;
  Number FromStored(uint64_t bits) const;
  Number Minimum() const;
  Number Maximum() const;
  Number Value() const;
  std::optional<Number> Parse(std::u16string_view text) const;
  bool Step(bool up);
};

// A text that is typed in a popup.
class StringControl final : public StatementControl {
 public:
  using StatementControl::StatementControl;

 private:
  std::u16string StoredText() const;
  void DrawValue(const CellRect& place, TextAttribute colors) override;
  bool HandleInput(BrowserAction meaning, ActionObject& action) override;
};

// Shows "Invalid Input Range" unless the text's length suits the string or password question.
bool CheckTextLength(const ControlRecord& question, std::u16string_view text);

}  // namespace ovi::text
