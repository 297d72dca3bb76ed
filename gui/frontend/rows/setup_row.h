#pragma once

#include <functional>
#include <optional>

#include "core/model/records.h"
#include "gui/frontend/items/item_node.h"
#include "gui/frontend/rows/repeated_questions.h"

namespace ovi {

class SetupRun;

// One statement or question of a form: its prompt, and the control that shows or edits its value.
class SetupRow final : public ItemNode {
 public:
  // False for the records that only hold a check or a rule.
  static bool HasRow(const ControlRecord& control);

  // The first refers to the model's record; the second keeps the copy.
  SetupRow(SetupRun& run, const ControlRecord& question);
  SetupRow(SetupRun& run, ListedQuestion listed);

  const ControlRecord& question() const { return *question_; }
  std::u16string HelpText() const;

  ItemNode& prompt() const { return *prompt_; }
  // Null for a subtitle, a separator, a link, an action and a password.
  ItemNode* value_item() const { return value_; }

  // Puts a live reading of the board between the prompt and the value. Narrow the prompt to make room for it.
  ItemNode& AddReadout(const ItemSpec& spec, std::function<std::u16string()> read);

  // Once a second: reads the value again when its refresh interval is over, and the read-outs every third time.
  void ItemTreeRefreshTick();
  // When its form is shown again: a reading that the driver is asked for would otherwise show what it was at the last
  // poll, which on the first visit is the moment setup began.
  void PollDriverNow();

 private:
  void BuildItemRowNodes(ItemText prompt);
  void AddPrompt(ItemText text);
  void AddValue();
  void BindPicker();
  ItemNode& AddPart(const ItemSpec& spec, size_t position);

  bool PollsDriver() const;
  uint8_t RefreshInterval() const;
  bool UserIsBusy() const;
  bool Reread();
  void TickReadouts();

  SetupRun& run_;
  std::optional<ControlRecord> copy_;
  const ControlRecord* question_;
  ItemText help_;
  ControlState condition_ = ControlState::Normal;  // as the row's last refresh found it

  ItemNode* prompt_ = nullptr;
  ItemNode* value_ = nullptr;
  std::vector<ItemNode*> readouts_;
  uint8_t countdown_ = 0;
  uint8_t readout_countdown_ = 0;
};

}  // namespace ovi
