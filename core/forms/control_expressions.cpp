#include "core/forms/control_expressions.h"

#include "core/forms/call_context.h"
#include "core/forms/control_template.h"
#include "core/forms/formset_list.h"
#include "core/forms/question_value.h"
#include "core/hii_strings.h"
#include "core/ifr/expression.h"
#include "core/ifr/ifr_accessors.h"
#include "core/model/setup_tables.h"
#include "core/variables/variable_cache.h"

namespace ovi {
namespace {

using efi::IfrOpcode;

IfrValue ValueOf(const ControlRecord* question) {
  if (!question) return {};
  const efi::IfrType type = IfrGetValueType(question->opcode);
  // Buttons and links have no value, yet forms do compare them with numbers.
  if (type == efi::IfrType::Undefined) return IfrValue::Number(0);
  const Result<Bytes> value = GetControlValue(*question);
  return value ? IfrValue::FromStorage(type, *value) : IfrValue();
}

// A check has no opcode of its own; it follows the question in whose scope it lies.
const ControlRecord* OwnQuestion(const ControlRecord& control) {
  if (IfrIsQuestion(control.opcode)) return &control;
  const IfrOp* owner = control.condition;
  while (owner && !IfrIsQuestion(owner)) owner = owner->parent();
  const PageRecord* page = PageGetRecord(control.page);
  if (!owner || !page) return nullptr;
  for (const ControlRecord* candidate : page->controls) {
    if (candidate->opcode == owner) return candidate;
  }
  return nullptr;
}

class ControlContext final : public ExpressionContext {
 public:
  explicit ControlContext(const ControlRecord& control) : control_(control) {}

  IfrValue GetQuestionValue(uint16_t question_id) override { return ValueOf(FindQuestion(control_.page, question_id)); }

  IfrValue GetForeignQuestionValue(const Guid& formset, std::u16string_view device_path, uint16_t id) override {
    const FormsetEntry* match = nullptr;
    for (const FormsetEntry& entry : Formsets()) {
      if (entry.pages.empty()) continue;
      if (formset != Guid{}) {
        if (entry.id.guid == formset) return ValueOf(FindQuestion(entry.pages.front(), id));
      } else if (!device_path.empty() && DevicePathTextOf(entry.handle) == device_path) {
        if (match) return {};
        match = &entry;
      }
    }
    return match ? ValueOf(FindQuestion(match->pages.front(), id)) : IfrValue();
  }

  IfrValue GetOwnValue() override { return ValueOf(OwnQuestion(control_)); }

  IfrValue GetStoredValue(const efi::IfrGetSet& place) override {
    const std::optional<Field> field = FindField(place);
    if (!field) return {};
    Bytes stored(field->width);
    if (Failed(VarGetValue(field->variable, field->offset, stored))) return {};
    if (place.type != efi::IfrType::String || field->holds_text) return IfrValue::FromStorage(place.type, stored);
    std::optional<std::u16string> text = GetString(static_cast<StringToken>(LoadUnsigned(stored)));
    return text ? IfrValue::String(std::move(*text)) : IfrValue();
  }

  bool SetStoredValue(const efi::IfrGetSet& place, const IfrValue& value) override {
    const std::optional<Field> field = FindField(place);
    if (!field || value.IsString() != field->holds_text) return false;
    const std::optional<Bytes> stored = value.ToStorage(place.type, field->width);
    return stored && Succeeded(VarSetValue(field->variable, field->offset, *stored));
  }

  std::optional<std::u16string> GetString(StringToken id) override { return HiiGetStringForLanguage(Package(), id); }

  std::optional<uint16_t> ComparedValue(const IfrOp& comparison) override {
    if (!control_.list_position) return std::nullopt;
    const std::optional<ControlTemplate> pattern = FindConditionOpcode(control_);
    return pattern && pattern->comparison == &comparison ? control_.list_position : std::nullopt;
  }

 private:
  struct Field {
    VariableIndex variable;
    size_t offset;
    size_t width;
    bool holds_text;  // Otherwise a string is stored as its id.
  };

  // A row made at run time may have moved to another package, but its expressions have not.
  efi::HiiHandle Package() const {
    const PageRecord* page = PageGetRecord(control_.page);
    return page && page->handle ? page->handle : control_.handle;
  }

  std::optional<Field> FindField(const efi::IfrGetSet& place) {
    const std::deque<VariableRecord>& variables = Tables().variables;
    for (size_t position = 0; place.varstore_id != 0 && position < variables.size(); ++position) {
      const VariableRecord& record = variables[position];
      if (record.handle != Package() || record.varstore_id != place.varstore_id) continue;
      if (!record.flags.Has(VariableFlag::NameValue)) {
        return Field{VariableAt(position), place.varstore_info, IfrTypeSize(place.type), false};
      }
      if (GetString(place.varstore_info) == record.name) {
        return Field{VariableAt(position), 0, record.size, record.flags.Has(VariableFlag::Text)};
      }
    }
    return std::nullopt;
  }

  const ControlRecord& control_;
};

std::span<const IfrOp> ReadWriteScope(const ControlRecord& control) {
  if (!control.opcode || !control.flags.Has(ControlFlag::ReadWriteExpressions)) return {};
  return control.opcode->scope();
}

}  // namespace

IfrValue EvaluateForControl(const ControlRecord& control, const IfrOp& owner) {
  const EngineStep step;
  ControlContext context(control);
  return EvaluateExpression(owner, context);
}

void RunReadExpressions(const ControlRecord& control) {
  for (const IfrOp& op : ReadWriteScope(control)) {
    if (!op.Is(IfrOpcode::Read)) continue;
    const std::optional<Bytes> value =
        EvaluateForControl(control, op).ToStorage(IfrGetValueType(control.opcode), IfrGetStorageWidth(control.opcode));
    // Looking at a question must not count as changing it.
    // A question without storage keeps no computed value, and then shows its expression's result afresh each time.
    if (value && GetControlValue(control).value_or({}) != *value) (void)SetControlValue(control, *value);
  }
}

void RunWriteExpressions(const ControlRecord& control) {
  for (const IfrOp& op : ReadWriteScope(control)) {
    if (op.Is(IfrOpcode::Write)) EvaluateForControl(control, op);
  }
}

}  // namespace ovi
