#include "core/ifr/control_defaults.h"

#include <utility>

#include "core/ifr/ifr_accessors.h"

namespace ovi {
namespace {

using efi::IfrOpcode;
using efi::IfrType;

constexpr uint16_t kStandardDefaultId = 0x0000;
// Not the standard's own id of the manufacturing class: this is the one that the platform's forms use.
constexpr uint16_t kManufacturingDefaultId = 0x0020;

// Empty when the value is of no use to the question. A number is built where it is kept, without an allocation.
ShortBytes ReadDefaultValue(const IfrOp& question, IfrType type, ByteSpan stored, const FormsetSource& source) {
  const ShortBytes value = type == IfrType::Buffer ? ShortBytes(stored) : ShortBytes::Fitted(stored, IfrTypeSize(type));
  if (value.empty()) return {};
  if (question.Is(IfrOpcode::Ref)) return type == IfrType::Ref ? value : ShortBytes();

  const size_t width = IfrGetStorageWidth(&question);
  if (type != IfrType::String || !IfrIsTextQuestion(&question)) return ShortBytes::Fitted(value, width);
  return TextToValue(source.read_string(static_cast<StringToken>(LoadUnsigned(value))), width);
}

// The constant of a DEFAULT whose VALUE expression is nothing but a number.
ShortBytes ReadConstantExpression(const IfrOp& question, const IfrOp& op, const FormsetSource& source) {
  const std::span<const IfrOp> expression = op.scope();
  if (expression.size() != 2 || !expression.front().Is(IfrOpcode::Value)) return {};
  const IfrOp& constant = expression.back();
  if (constant.code() < IfrOpcode::Uint8 || constant.code() > IfrOpcode::Uint64) return {};
  const auto type = static_cast<IfrType>(static_cast<int>(constant.code()) - static_cast<int>(IfrOpcode::Uint8));
  return ReadDefaultValue(question, type, constant.After<efi::IfrHeader>(), source);
}

void ReadDefaultOpcode(ControlRecord& control, std::vector<ExtraDefault>& extra_defaults, const IfrOp& op,
                       const FormsetSource& source) {
  const auto fields = op.As<efi::IfrDefault>();
  const bool computed = fields.type == IfrType::Other || (op.has_scope() && fields.type > IfrType::Buffer);
  ShortBytes value = computed ? ReadConstantExpression(*control.opcode, op, source)
                              : ReadDefaultValue(*control.opcode, fields.type, op.After<efi::IfrDefault>(), source);
  if (value.empty()) {
    if (computed) control.flags.Set(ControlFlag::NoUsableDefault);
    return;
  }
  if (fields.default_id == kStandardDefaultId) control.standard_default = value;
  if (fields.default_id == kManufacturingDefaultId) control.manufacturing_default = value;
  extra_defaults.push_back({fields.default_id, std::move(value)});
}

void ReadOptionDefault(ControlRecord& control, const IfrOp& op, const FormsetSource& source) {
  const auto option = op.As<efi::IfrOneOfOption>();
  if (!(option.flags & (efi::IfrOneOfOption::kDefault | efi::IfrOneOfOption::kManufacturingDefault))) return;
  // One element is no default for a whole list.
  if (control.type == ControlType::OrderedList && IfrIsOption(op)) return;
  ShortBytes value = ReadDefaultValue(*control.opcode, option.type, op.After<efi::IfrOneOfOption>(), source);
  if (option.flags & efi::IfrOneOfOption::kManufacturingDefault) control.manufacturing_default = value;
  if (option.flags & efi::IfrOneOfOption::kDefault) control.standard_default = std::move(value);
}

void ReadCheckboxDefaults(ControlRecord& control) {
  const uint8_t flags = control.opcode->As<efi::IfrCheckbox>().flags;
  const bool standard = flags & efi::IfrCheckbox::kDefault;
  const bool manufacturing = flags & efi::IfrCheckbox::kManufacturingDefault;
  if (!standard && !manufacturing) return;
  control.standard_default = ShortBytes::Fitted(BytesOf(standard), sizeof(uint8_t));
  control.manufacturing_default = ShortBytes::Fitted(BytesOf(manufacturing), sizeof(uint8_t));
}

}  // namespace

void ReadControlDefaults(ControlRecord& control, const FormsetSource& source) {
  if (control.opcode->Is(IfrOpcode::Checkbox)) ReadCheckboxDefaults(control);
  std::vector<ExtraDefault> extra_defaults;
  for (const IfrOp& op : control.opcode->scope()) {
    if (op.Is(IfrOpcode::OneOfOption)) ReadOptionDefault(control, op, source);
    if (op.Is(IfrOpcode::Default)) ReadDefaultOpcode(control, extra_defaults, op, source);
  }
  if (!extra_defaults.empty()) control.extra_defaults = std::move(extra_defaults);
}

}  // namespace ovi
