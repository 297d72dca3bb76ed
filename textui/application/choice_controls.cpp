#include "textui/application/choice_controls.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/format.h"
#include "core/forms/question_value.h"
#include "core/hii_strings.h"
#include "core/variables/variable_cache.h"
#include "textui/selection_list.h"

namespace ovi::text {
namespace {

using Options = std::vector<OneOfOption>;

std::optional<size_t> PositionOf(const Options& options, const Result<uint64_t>& value) {
  const auto found = std::find_if(options.begin(), options.end(),
                                  [&](const OneOfOption& option) { return value && option.value == *value; });
  return found == options.end() ? std::nullopt : std::optional<size_t>(found - options.begin());
}

std::u16string Bracketed(const OneOfOptions& list, size_t position) {
  return Format(u"[%s]", HiiText(list.package, list.options[position].text));
}

bool IsOptionOrder(VariableIndex variable) {
  return variable == VariableIndex::BootOrder || variable == VariableIndex::DriverOrder;
}

// Shows the options in a popup until one is chosen or Esc is pressed. `intercept` sees each action before the list.
std::optional<size_t> Choose(std::u16string title, const OneOfOptions& options, size_t selected, ActionObject& action,
                             const std::function<bool(SelectionList&)>& intercept = {}) {
  std::vector<std::u16string> texts;
  for (const OneOfOption& option : options.options) texts.push_back(HiiText(options.package, option.text));
  SelectionList list;
  list.InitFromTexts(std::move(title), texts);
  list.Select(selected);
  bool open = true;
  std::optional<size_t> choice;
  list.SetCallback([&](std::optional<size_t> position) {
    open = false;
    choice = position;
  });
  while (open) {
    // Drawing goes into the screen buffer, which takes all it is given.
    (void)list.Draw();
    TextFlushLines();
    // The list takes the keys it knows and leaves the others; either way the loop reads the next.
    if (action.Next() && !(intercept && intercept(list))) (void)list.HandleAction(action);
  }
  return choice;
}

}  // namespace

size_t TextOneOfControl::SelectedOption(const Options& options) {
  const ControlRecord& question = *control_;
  if (const std::optional<size_t> stored = PositionOf(options, GetControlNumber(question))) return *stored;
  if (IsOptionOrder(question.variable)) return 0;
  const auto smallest = std::min_element(options.begin(), options.end(),
                                         [](const OneOfOption& a, const OneOfOption& b) { return a.value < b.value; });
  const size_t position = PositionOf(options, VarGetNumber(question.variable, question.var_offset,
                                                           ControlValueWidth(question), ValueSource::StandardDefaults))
                              .value_or(smallest - options.begin());
  // The option is shown as chosen even where the question has no storage to keep it in.
  (void)SetControlValue(question, BytesOf(options[position].value));
  return position;
}

void TextOneOfControl::DrawValue(const CellRect& place, TextAttribute colors) {
  const OneOfOptions list = GetOneOfOptions(*control_);
  if (!list.options.empty()) DrawInPlace(place, 0, Bracketed(list, SelectedOption(list.options)), colors);
}

// Choosing an entry for its neighbour's place swaps the two.
void TextOneOfControl::MoveInOrder(bool up, uint64_t number) {
  constexpr size_t kEntrySize = sizeof(uint16_t);
  if (up && control_->var_offset < kEntrySize) return;
  const size_t neighbour = up ? control_->var_offset - kEntrySize : control_->var_offset + kEntrySize;
  AfterEdit(VarSetNumber(control_->variable, neighbour, kEntrySize, number));
}

bool TextOneOfControl::HandleInput(BrowserAction meaning, ActionObject& action) {
  const bool steps = meaning == BrowserAction::Plus || meaning == BrowserAction::Minus;
  const OneOfOptions list = GetOneOfOptions(*control_);
  const size_t count = list.options.size();
  if (count == 0 || (!steps && meaning != BrowserAction::Enter)) return false;

  const size_t selected = SelectedOption(list.options);
  if (steps && (IsOptionOrder(control_->variable) || control_->variable == VariableIndex::LegacyDevOrder)) {
    MoveInOrder(meaning == BrowserAction::Plus, list.options[selected].value);
    return true;
  }
  const size_t chosen = steps ? (selected + (meaning == BrowserAction::Plus ? 1 : count - 1)) % count
                              : Choose(Prompt(), list, selected, action).value_or(selected);
  if (chosen != selected) AfterEdit(EditControlNumber(*control_, list.options[chosen].value));
  return true;
}

OneOfOptions TextOrderedList::EntriesInStoredOrder() const {
  OneOfOptions list = GetOneOfOptions(*control_);
  const size_t element_size = GetOptionValueSize(*control_);
  const Bytes stored = GetControlValue(*control_).value_or({});
  size_t placed = 0;
  for (ByteReader in(stored); element_size != 0 && !in.AtEnd();) {
    const std::optional<size_t> position = PositionOf(list.options, LoadUnsigned(in.Take(element_size)));
    if (position && *position >= placed) std::swap(list.options[placed++], list.options[*position]);
  }
  return list;
}

size_t TextOrderedList::HeightFor(size_t width) const {
  return std::max(StatementControl::HeightFor(width), GetOneOfOptions(*control_).options.size());
}

void TextOrderedList::DrawValue(const CellRect& place, TextAttribute colors) {
  const OneOfOptions list = EntriesInStoredOrder();
  for (size_t line = 0; line < list.options.size(); ++line) DrawInPlace(place, line, Bracketed(list, line), colors);
}

void TextOrderedList::Commit(const Options& entries) {
  ByteWriter value;
  for (const OneOfOption& entry : entries) value.Append(Slice(BytesOf(entry.value), 0, GetOptionValueSize(*control_)));
  AfterEdit(EditControlValue(*control_, value.bytes()));
}

bool TextOrderedList::HandleInput(BrowserAction meaning, ActionObject& action) {
  const OneOfOptions stored = EntriesInStoredOrder();
  Options entries = stored.options;
  if (entries.empty()) return false;
  // Gives the place to which the entry has moved.
  const auto move = [&entries](size_t from, BrowserAction key) {
    const size_t to =
        key == BrowserAction::Plus ? from - std::min<size_t>(from, 1) : std::min(from + 1, entries.size() - 1);
    std::swap(entries[from], entries[to]);
    return to;
  };
  const auto moves = [](BrowserAction key) { return key == BrowserAction::Plus || key == BrowserAction::Minus; };
  const auto move_in_list = [&](SelectionList& list) {
    if (!moves(action.ToBrowserAction())) return false;
    const size_t to = move(list.selected(), action.ToBrowserAction());
    list.SwapItems(list.selected(), to);
    list.Select(to);
    return true;
  };

  if (moves(meaning)) {
    move(0, meaning);
  } else if (meaning != BrowserAction::Enter) {
    return false;
  } else if (!Choose(Prompt(), stored, 0, action, move_in_list)) {
    return true;
  }
  if (entries != stored.options) Commit(entries);
  return true;
}

}  // namespace ovi::text
