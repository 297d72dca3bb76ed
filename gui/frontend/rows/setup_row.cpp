#include "gui/frontend/rows/setup_row.h"

#include <algorithm>

#include "core/forms/callbacks.h"
#include "core/forms/question_value.h"
#include "core/ifr/ifr_accessors.h"
#include "core/model/setup_tables.h"
#include "gui/framework/gui_app.h"
#include "gui/frontend/rows/form_lookup.h"
#include "gui/frontend/rows/question_actions.h"
#include "gui/frontend/rows/question_values.h"
#include "gui/frontend/rows/row_styles.h"
#include "gui/frontend/run/setup_run.h"
#include "platform/board/cursor_pointer.h"
#include "platform/board/setup_variables.h"

namespace ovi {
namespace {

// A text statement with this prompt is drawn as a line.
constexpr std::u16string_view kSeparatorPrompt = u":--:";

// What ControlRecord::refresh is divided by to give ticks.
constexpr uint8_t kClockRefreshPerTick = 5;
constexpr uint8_t kRefreshPerTick = 10;
// For read-outs, and for the one-ofs through which the monitor form shows its sensors.
constexpr uint8_t kPollTicks = 3;
// The board suppresses by this value the hidden actions that update the row above them.
constexpr uint16_t kUpdatesRowAbove = 11;

bool IsClock(const ControlRecord& question) {
  return question.type == ControlType::Date || question.type == ControlType::Time;
}

bool IsCommand(const ControlRecord& question) {
  return question.type == ControlType::Reference || question.type == ControlType::Action ||
         question.type == ControlType::Password;
}

// Only the board's own driver knows to ask which key caused a commit. Anyone else's strings may hold a '-'.
bool IsSteppedByBoard(const ControlRecord& question) {
  const PageRecord* page = PageGetRecord(question.page);
  return question.flags.Has(ControlFlag::Interactive) && page && Tables().FormsetGuidOf(*page) == efi::kMainFormsetGuid;
}

bool IsSubtitle(const ControlRecord& question) { return question.opcode->Is(efi::IfrOpcode::Subtitle); }

// Their names are much longer than any other option.
bool ListsBootOptions(const ControlRecord& question) {
  return IsOrderVariable(question.variable) || question.variable == VariableIndex::DeleteBootOption ||
         question.variable == VariableIndex::DeleteDriverOption;
}

ItemSpec RowSpec(const ControlRecord& question) {
  using enum LayoutTypeId;
  if (question.type == ControlType::Reference) return {.type = ItemRow, .style = row_style::kLinkRow};
  if (IsSubtitle(question)) return {.type = ItemRow, .style = row_style::kSubtitleRow};
  return {.type = ItemRow, .style = question.type == ControlType::Text ? row_style::kTextRow : row_style::kRow};
}

ItemSpec PromptSpec(const ControlRecord& question) {
  using enum LayoutTypeId;
  if (question.type == ControlType::Reference) return {.type = Button, .style = row_style::kLink};
  if (IsCommand(question)) return {.type = Button, .style = row_style::kCommand};
  if (IsSubtitle(question)) return {.type = TextLabel, .style = row_style::kSubtitle};
  return {.type = TextLabel, .style = question.type == ControlType::Text ? row_style::kTextPrompt : row_style::kPrompt};
}

ItemSpec ValueSpec(const ControlRecord& question) {
  using enum LayoutTypeId;
  switch (question.type) {
    case ControlType::Text:
      return {.type = TextLabel, .style = row_style::kTextValue};
    case ControlType::Date:
      return {.type = DatePicker, .style = row_style::kClockValue};
    case ControlType::Time:
      return {.type = TimePicker, .style = row_style::kClockValue};
    case ControlType::OneOf:
      return {.type = DropDown, .style = row_style::kOneOfValue};
    case ControlType::CheckBox:
      return {.type = CheckBox, .style = row_style::kSwitchValue};
    case ControlType::Numeric:
    case ControlType::String:
      return {.type = EditBox, .value_type = QuestionValueType(question), .style = row_style::kEditValue};
    default:
      return {};
  }
}

}  // namespace

bool SetupRow::HasRow(const ControlRecord& control) {
  return control.opcode && control.type != ControlType::None && control.type != ControlType::InconsistentIf &&
         control.type != ControlType::NoSubmitIf && control.type != ControlType::Rule;
}

SetupRow::SetupRow(SetupRun& run, const ControlRecord& question)
    : ItemNode(RowSpec(question)), run_(run), question_(&question), help_(question.handle, question.help) {
  BuildItemRowNodes({question.handle, question.prompt});
}

SetupRow::SetupRow(SetupRun& run, ListedQuestion listed)
    : ItemNode(RowSpec(listed.record)),
      run_(run),
      copy_(std::move(listed.record)),
      question_(&*copy_),
      help_(std::move(listed.help)) {
  BuildItemRowNodes(std::move(listed.prompt));
}

std::u16string SetupRow::HelpText() const { return help_.Resolve(); }

void SetupRow::BuildItemRowNodes(ItemText prompt) {
  SetStateSource([this] { return condition_ = ItemComputeState(question()); });
  countdown_ = RefreshInterval();
  if (question().type == ControlType::Text && prompt.Resolve() == kSeparatorPrompt) {
    AddStyle(row_style::kSeparatorRow);
    prompt_ = &Append({.type = LayoutTypeId::Separator, .style = row_style::kSeparator});
    return;
  }
  if (question().type == ControlType::Reference) Append({.type = LayoutTypeId::Image, .style = row_style::kArrow});
  AddPrompt(std::move(prompt));
  if (!IsSubtitle(question())) AddValue();
  if (value_ && ListsBootOptions(question())) {
    prompt_->AddStyle(row_style::kShortPrompt);
    value_->AddStyle(row_style::kLongValue);
  }
}

void SetupRow::AddPrompt(ItemText text) {
  prompt_ = &AddPart(PromptSpec(question()), children().size());
  prompt_->SetText(std::move(text));
  if (IsCommand(question())) {
    prompt_->OnPress([this] { ActivateQuestion(run_, question()); });
  } else {
    prompt_->On(ItemEvent::TextClicked, [this](ItemReport&) { Focus(); });
  }
}

void SetupRow::AddValue() {
  const ItemSpec spec = ValueSpec(question());
  if (spec.type == LayoutTypeId::None) return;
  value_ = &AddPart(spec, children().size());
  value_->SetInfoSource([this] { return GetItemValueData(question()); })
      .SetValueSource([this] { return GetItemValue(question()); })
      .OnCommit([this](const ItemValue& value) { CommitQuestion(run_, question(), value); });
  if (question().type == ControlType::String)
    value_->AddStyle({{Property::TypesStepKeys, !IsSteppedByBoard(question())}});
  if (IsClock(question())) BindPicker();
}

void SetupRow::BindPicker() {
  // The clock must not move under an open picker.
  value_->On(ItemEvent::Tick, [this](ItemReport& report) {
    const bool opened = report.value == ItemValue(kPickerOpened);
    countdown_ = opened ? 0 : RefreshInterval();
    if (opened) value_->Reveal();
  });
  AddPart({.type = LayoutTypeId::Button, .style = row_style::kPickerButton}, children().size()).OnPress([this] {
    if (value_->Focus()) value_->control()->Press();
  });
}

ItemNode& SetupRow::AddPart(const ItemSpec& spec, size_t position) {
  const Ref<ItemNode> part = MakeRef<ItemNode>(spec);
  part->SetStateSource([this] { return condition_; });
  Insert(position, part);
  return *part;
}

ItemNode& SetupRow::AddReadout(const ItemSpec& spec, std::function<std::u16string()> read) {
  ItemNode& readout = AddPart(spec, children().size() - (value_ ? 1 : 0));
  readout.SetValueSource(std::move(read));
  readouts_.push_back(&readout);
  readout_countdown_ = kPollTicks;
  return readout;
}

bool SetupRow::PollsDriver() const {
  const ControlRecord& record = question();
  return record.refresh == 0 && record.type == ControlType::OneOf && record.flags.Has(ControlFlag::Interactive) &&
         PageGetRecord(record.page) == FindQuestionByKey(FormId::Monitor);
}

uint8_t SetupRow::RefreshInterval() const {
  const uint8_t refresh = question().refresh;
  if (refresh == 0) return PollsDriver() ? kPollTicks : 0;
  if (question().type == ControlType::Action) return refresh;
  return std::max(1, refresh / (IsClock(question()) ? kClockRefreshPerTick : kRefreshPerTick));
}

bool SetupRow::UserIsBusy() const {
  return !run_.app().TransitionsSettled() || run_.pointer().IsActive(&run_.pointer());
}

void SetupRow::ItemTreeRefreshTick() {
  TickReadouts();
  if (countdown_ == 0 || --countdown_ > 0) return;
  countdown_ = RefreshInterval();
  // An open list is left as it is; the value waits in the cache for the next refresh.
  if (Reread() && run_.app().TransitionsSettled()) Refresh();
}

bool SetupRow::Reread() {
  const ControlRecord& record = question();
  if (PollsDriver()) {
    if (UserIsBusy()) return false;
    PollDriverNow();
    return true;
  }
  if (record.type != ControlType::Action) return Succeeded(ReloadControlValue(record));

  if (SuppressCompareValue(record.opcode) != kUpdatesRowAbove) return false;
  if (record.flags.Has(ControlFlag::Interactive) && Failed(CallFormCallBackAction(record))) return false;
  if (ItemNode* above = previous_sibling()) above->Refresh();
  return true;
}

void SetupRow::PollDriverNow() {
  if (!PollsDriver()) return;
  countdown_ = RefreshInterval();
  SaveControlValueForCallback(nullptr);
  // The driver answers for its own question, and shows its own errors.
  (void)CallFormCallBack(question(), FormAction::Change);
}

void SetupRow::TickReadouts() {
  if (readouts_.empty() || --readout_countdown_ > 0) return;
  readout_countdown_ = kPollTicks;
  if (UserIsBusy() || !view() || !view()->IsOnScreen()) return;
  for (ItemNode* readout : readouts_) readout->Refresh();
}

}  // namespace ovi
