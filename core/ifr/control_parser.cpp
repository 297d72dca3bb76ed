#include "core/ifr/control_parser.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/ifr/control_defaults.h"
#include "core/ifr/ifr_accessors.h"

namespace ovi {
namespace {

using efi::IfrOpcode;

constexpr Guid kMarkedCheckBoxGuid = MakeGuid("7FDE1BF0-D936-4E50-AEF6-56A16D461CB6");

constexpr unsigned kRefreshPerSecond = 5;
// An action under a SUPPRESS_IF that compares with this value is refreshed as often as can be.
constexpr uint16_t kPolledActionMark = 11;
constexpr uint8_t kFastestRefresh = 1;
constexpr size_t kOpcodeCodes = 256;

// The control that each opcode makes, by its code; the opcodes that make none are left empty. A table rather than a
// switch, so that the answer is one load that the walk can use at once.
constexpr std::array<std::optional<ControlType>, kOpcodeCodes> kControlTypes = [] {
  std::array<std::optional<ControlType>, kOpcodeCodes> types{};
  const auto set = [&](IfrOpcode code, ControlType type) { types[static_cast<uint8_t>(code)] = type; };
  set(IfrOpcode::Ref, ControlType::Reference);
  set(IfrOpcode::Text, ControlType::Text);
  set(IfrOpcode::Date, ControlType::Date);
  set(IfrOpcode::Time, ControlType::Time);
  set(IfrOpcode::OneOf, ControlType::OneOf);
  set(IfrOpcode::Subtitle, ControlType::Subtitle);
  set(IfrOpcode::InconsistentIf, ControlType::InconsistentIf);
  set(IfrOpcode::Checkbox, ControlType::CheckBox);
  set(IfrOpcode::Numeric, ControlType::Numeric);
  set(IfrOpcode::Password, ControlType::Password);
  set(IfrOpcode::OrderedList, ControlType::OrderedList);
  set(IfrOpcode::String, ControlType::String);
  set(IfrOpcode::NoSubmitIf, ControlType::NoSubmitIf);
  set(IfrOpcode::Action, ControlType::Action);
  set(IfrOpcode::ResetButton, ControlType::ResetButton);
  set(IfrOpcode::Rule, ControlType::Rule);
  set(IfrOpcode::Locked, ControlType::None);
  set(IfrOpcode::ModalTag, ControlType::None);
  return types;
}();

std::optional<ControlType> ControlTypeOf(const IfrOp& op) {
  // What a check box holds decides which kind it is.
  if (op.Is(IfrOpcode::Checkbox)) return CheckboxControlType(op);
  return kControlTypes[static_cast<uint8_t>(op.code())];
}

const IfrOp* OutermostCondition(const IfrOp& op) {
  const IfrOp* outermost = nullptr;
  for (const IfrOp* scope = op.parent(); scope; scope = scope->parent()) {
    if (IfrIsCondition(scope)) outermost = scope;
  }
  return outermost;
}

void ReadQuestionHeader(ControlRecord& control) {
  const IfrOp* op = control.opcode;
  const auto question = op->As<efi::IfrQuestion>();
  control.question_id = question.question_id;
  if (question.flags & efi::IfrQuestion::kResetRequired) control.flags.Set(ControlFlag::ResetRequired);
  if (question.flags & efi::IfrQuestion::kReadOnly) control.flags.Set(ControlFlag::ReadOnly);
  if (question.flags & efi::IfrQuestion::kCallback) control.flags.Set(ControlFlag::Interactive);

  if (op->Is(IfrOpcode::Ref)) {
    control.target_question = op->As<efi::IfrRef>().question_id;
  } else if (op->Is(IfrOpcode::Action)) {
    if (SuppressCompareValue(op) == kPolledActionMark) control.refresh = kFastestRefresh;
  } else if (op->Is(IfrOpcode::Date) || op->Is(IfrOpcode::Time)) {
    if (IfrGetClockStorage(op) == efi::IfrClockStorage::RealTimeClock) control.refresh = kRefreshPerSecond;
  }
}

void ParseQuestionScope(ControlRecord& control, PageFlags page_flags) {
  for (const IfrOp& op : control.opcode->scope()) {
    switch (op.code()) {
      case IfrOpcode::Locked:
        control.flags.Set(ControlFlag::ReadOnly);
        break;
      case IfrOpcode::Refresh:
        control.refresh =
            static_cast<uint8_t>(std::min<unsigned>(op.Operand<uint8_t>() * kRefreshPerSecond, UINT8_MAX));
        break;
      case IfrOpcode::RefreshId:
        control.flags.Set(ControlFlag::RefreshGroup);
        break;
      case IfrOpcode::VarstoreDevice:
        if (control.device_path == 0) control.device_path = op.Operand<uint16_t>();
        break;
      case IfrOpcode::Map:
      case IfrOpcode::Read:
      case IfrOpcode::Write:
        if (page_flags.Has(PageFlag::StandardForm)) control.flags.Set(ControlFlag::ReadWriteExpressions);
        break;
      default:
        break;
    }
  }
}

class FormWalk {
 public:
  FormWalk(const FormsetSource& source, PageFlags page_flags, StableList<ControlRecord>& controls)
      : source_(source), page_flags_(page_flags), controls_(controls) {}

  size_t Run(const IfrOp& form) {
    for (const IfrOp* op = &form + 1; op != form.scope_end();) {
      const std::optional<ControlType> type = ControlTypeOf(*op);
      if (op->Is(IfrOpcode::Locked)) locked_ = true;
      // A subtitle may hold the statements that it heads, and these are controls of their own.
      const bool owns_scope = type && type != ControlType::None && type != ControlType::Subtitle;
      if (IfrIsCheck(op)) {
        AddCheck(*op);
      } else if (type) {
        AddStatement(*op, *type, owns_scope);
      }
      op = owns_scope ? op->scope_end() : op + 1;
    }
    return added_;
  }

 private:
  // A record is made where it is kept, and so is written once.
  ControlRecord& Add(ControlType type) {
    ControlRecord& control = controls_.emplace_back();
    control.handle = source_.handle;
    control.ifr = source_.ifr;
    control.type = type;
    control.key = static_cast<uint16_t>(added_++);
    if (locked_) control.flags.Set(ControlFlag::ReadOnly);
    return control;
  }

  void AddCheck(const IfrOp& check) { Add(*ControlTypeOf(check)).condition = &check; }

  void AddStatement(const IfrOp& op, ControlType type, bool owns_scope) {
    ControlRecord& control = Add(type);
    control.opcode = &op;
    control.condition = OutermostCondition(op);
    control.help = IfrGetHelpToken(&op);
    if (type == ControlType::Rule) {
      control.question_id = op.Operand<uint8_t>();
    } else if (type != ControlType::None) {
      control.prompt = op.As<efi::IfrStatement>().prompt;
    }
    if (type == ControlType::ResetButton) control.question_id = op.As<efi::IfrResetButton>().default_id;
    if (IfrIsQuestion(&op)) {
      ReadQuestionHeader(control);
      ReadControlDefaults(control, source_);
    }
    if (!owns_scope) return;

    ParseQuestionScope(control, page_flags_);
    for (const IfrOp& inner : op.scope()) {
      if (IfrIsCheck(&inner)) AddCheck(inner);
    }
  }

  const FormsetSource& source_;
  const PageFlags page_flags_;
  bool locked_ = false;  // A LOCKED outside any question holds for the rest of the form.
  StableList<ControlRecord>& controls_;
  size_t added_ = 0;
};

}  // namespace

size_t ParseFormControls(const FormsetSource& source, const IfrOp& form, PageFlags page_flags,
                         StableList<ControlRecord>& controls) {
  return FormWalk(source, page_flags, controls).Run(form);
}

ControlType CheckboxControlType(const IfrOp& checkbox) {
  for (const IfrOp& op : checkbox.scope()) {
    if (op.Is(IfrOpcode::Guid) && kMarkedCheckBoxGuid == op.As<efi::IfrGuid>().guid) return ControlType::MarkedCheckBox;
  }
  return ControlType::CheckBox;
}

}  // namespace ovi
