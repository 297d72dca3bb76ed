// The rows whose value is made of options.
#pragma once

#include "core/forms/options.h"
#include "textui/application/statement_control.h"

namespace ovi::text {

// A one-of question or a check box.
class TextOneOfControl final : public StatementControl {
 public:
  using StatementControl::StatementControl;

 private:
  void DrawValue(const CellRect& place, TextAttribute colors) override;
  bool HandleInput(BrowserAction meaning, ActionObject& action) override;

  // Puts a stored value that matches no option right.
  size_t SelectedOption(const std::vector<OneOfOption>& options);
  void MoveInOrder(bool up, uint64_t number);
};

class TextOrderedList final : public StatementControl {
 public:
  using StatementControl::StatementControl;
  size_t HeightFor(size_t width) const override;

 private:
  void DrawValue(const CellRect& place, TextAttribute colors) override;
  bool HandleInput(BrowserAction meaning, ActionObject& action) override;

  OneOfOptions EntriesInStoredOrder() const;
  void Commit(const std::vector<OneOfOption>& entries);
};

}  // namespace ovi::text
