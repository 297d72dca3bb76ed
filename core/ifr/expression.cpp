#include "core/ifr/expression.h"

#include <algorithm>
#include <vector>

#include "base/scoped.h"
#include "core/ifr/ifr_accessors.h"
#include "core/ifr/operators.h"
#include "platform/protocols.h"
#include "platform/uefi/unicode_collation.h"

namespace ovi {
namespace {

using efi::IfrOpcode;
using Operands = std::span<const IfrValue>;

// Rules and maps hold expressions of their own, and a rule may refer to itself. These bound the stack and the time
// that a form set can make one evaluation take.
constexpr unsigned kMaxNesting = 16;
constexpr unsigned kMaxSteps = 20'000;

// How many values the opcode takes from the stack; nothing for an opcode that is no part of an expression.
std::optional<size_t> OperandCount(IfrOpcode code) {
  using enum IfrOpcode;
  switch (code) {
    // clang-format off
    case EqIdVal: case EqIdId: case EqIdValList: case QuestionRef1: case This: case Get: case RuleRef: case StringRef1:
    case Uint8: case Uint16: case Uint32: case Uint64: case True: case False: case Zero: case One: case Ones:
    case Undefined: case Version: case Security:
      return 0;
    case Not: case BitwiseNot: case QuestionRef2: case QuestionRef3: case StringRef2: case Set: case Map: case Dup:
    case Length: case ToLower: case ToUpper: case ToUint: case ToString: case ToBoolean:
      return 1;
    case And: case Or: case Equal: case NotEqual: case GreaterThan: case GreaterEqual: case LessThan: case LessEqual:
    case BitwiseAnd: case BitwiseOr: case ShiftLeft: case ShiftRight: case Add: case Subtract: case Multiply:
    case Divide: case Modulo: case Match: case Match2: case Catenate:
      return 2;
    case Mid: case Find: case Token: case Span: case Conditional:
      return 3;
    // clang-format on
    default:
      return std::nullopt;
  }
}

// An expression has no length of its own: it goes on until something else comes, or its owner's scope ends.
const IfrOp* ExpressionEnd(const IfrOp& owner) {
  const IfrOp* limit = owner.has_scope() ? owner.scope_end() : owner.parent()->scope_end();
  const IfrOp* op = &owner + 1;
  while (op != limit && OperandCount(op->code())) op = op->scope_end();
  return op;
}

std::optional<uint16_t> AsId(const IfrValue& value) {
  if (!value.IsInteger() || value.number() > UINT16_MAX) return std::nullopt;
  return static_cast<uint16_t>(value.number());
}

IfrValue Equality(const IfrValue& a, const IfrValue& b) {
  const std::optional<int> order = CompareHiiValues(a, b);
  return order ? IfrValue::Boolean(*order == 0) : IfrValue();
}

IfrValue ChangeCase(IfrOpcode code, const IfrValue& value) {
  auto* collation = LocateProtocol<efi::UnicodeCollationProtocol>();
  if (!collation || !value.IsString()) return {};
  std::u16string text = value.text();
  (code == IfrOpcode::ToLower ? collation->StrLwr : collation->StrUpr)(collation, text.data());
  return IfrValue::String(std::move(text));
}

IfrValue Match(const IfrValue& pattern, const IfrValue& string) {
  auto* collation = LocateProtocol<efi::UnicodeCollationProtocol>();
  if (!collation || !pattern.IsString() || !string.IsString()) return {};
  return IfrValue::Boolean(collation->MetaiMatch(collation, string.text().c_str(), pattern.text().c_str()));
}

class Evaluation {
 public:
  explicit Evaluation(ExpressionContext& context) : context_(context) {}

  IfrValue RunOwnedBy(const IfrOp& owner) { return Run(&owner + 1, ExpressionEnd(owner)); }
  // Set by a fault that makes the whole expression meaningless, not only one of its operands.
  bool failed() const { return failed_; }

 private:
  IfrValue Run(const IfrOp* op, const IfrOp* end) {
    const ScopedValue nesting(nesting_, nesting_ + 1);
    if (nesting_ > kMaxNesting) return Fail();
    std::vector<IfrValue> stack;
    while (op != end) {
      const std::optional<size_t> count = OperandCount(op->code());
      if (failed_ || !count || *count > stack.size() || ++steps_ > kMaxSteps) return Fail();
      IfrValue result = Execute(*op, Operands(stack).last(*count));
      if (!op->Is(IfrOpcode::Dup)) stack.resize(stack.size() - *count);
      stack.push_back(std::move(result));
      // Any other scope merely groups opcodes of this same expression.
      op = op->Is(IfrOpcode::Map) ? op->scope_end() : op + 1;
    }
    return stack.size() == 1 ? std::move(stack.front()) : Fail();
  }

  IfrValue Fail() {
    failed_ = true;
    return {};
  }

  IfrValue Execute(const IfrOp& op, Operands operands) {
    switch (op.code()) {
      case IfrOpcode::EqIdVal:
      case IfrOpcode::EqIdId:
      case IfrOpcode::EqIdValList:
        return CompareQuestion(op);
      case IfrOpcode::QuestionRef1:
        return context_.GetQuestionValue(op.Operand<uint16_t>());
      case IfrOpcode::QuestionRef2:
      case IfrOpcode::QuestionRef3:
        return ReferencedQuestion(op, operands[0]);
      case IfrOpcode::This:
        return context_.GetOwnValue();
      case IfrOpcode::Get:
        return context_.GetStoredValue(op.As<efi::IfrGetSet>());
      case IfrOpcode::Set:
        return IfrValue::Boolean(context_.SetStoredValue(op.As<efi::IfrGetSet>(), operands[0]));
      case IfrOpcode::StringRef1:
      case IfrOpcode::StringRef2:
        return ReferencedString(op, operands);
      case IfrOpcode::RuleRef:
        return Rule(op);
      case IfrOpcode::Map:
        return Map(op, operands[0]);
      case IfrOpcode::Dup:
        return operands[0];
      case IfrOpcode::ToLower:
      case IfrOpcode::ToUpper:
        return ChangeCase(op.code(), operands[0]);
      case IfrOpcode::Match:
        return Match(operands[0], operands[1]);
      case IfrOpcode::Security:
      case IfrOpcode::Match2:
        return Fail();
      default:
        return ApplyOperator(op, operands);
    }
  }

  IfrValue CompareQuestion(const IfrOp& op) {
    const auto fields = op.As<efi::IfrEqId>();
    const IfrValue question = context_.GetQuestionValue(fields.question_id);
    if (op.Is(IfrOpcode::EqIdId)) return Equality(question, context_.GetQuestionValue(fields.value));
    const std::optional<uint16_t> replaced = context_.ComparedValue(op);
    if (op.Is(IfrOpcode::EqIdVal)) return Equality(question, IfrValue::Number(replaced.value_or(fields.value)));

    if (!question.IsNumeric()) return {};
    const ByteSpan stored = Slice(op.After<efi::IfrEqId>(), 0, fields.value * sizeof(uint16_t));
    std::vector<uint16_t> list = ElementsOf<uint16_t>(stored);
    if (replaced && !list.empty()) list.front() = *replaced;
    return IfrValue::Boolean(std::find(list.begin(), list.end(), question.number()) != list.end());
  }

  IfrValue ReferencedQuestion(const IfrOp& op, const IfrValue& operand) {
    const std::optional<uint16_t> id = AsId(operand);
    if (!id) return {};
    const auto place = op.As<efi::IfrQuestionRef3>();
    const Guid formset = place.formset_guid;
    const bool has_path = place.device_path != 0 && place.device_path != kNoString;
    if (formset == Guid{} && !has_path) return context_.GetQuestionValue(*id);
    const std::u16string path = has_path ? context_.GetString(place.device_path).value_or(u"") : u"";
    return context_.GetForeignQuestionValue(formset, path, *id);
  }

  IfrValue ReferencedString(const IfrOp& op, Operands operands) {
    const std::optional<uint16_t> id = operands.empty() ? op.Operand<uint16_t>() : AsId(operands[0]);
    if (!id) return {};
    std::optional<std::u16string> text = context_.GetString(*id);
    if (!text && op.Is(IfrOpcode::StringRef1)) return {};
    return IfrValue::String(std::move(text).value_or(u""));
  }

  IfrValue Rule(const IfrOp& reference) {
    const IfrOp* form = &reference;
    while (form && !IfrIsForm(form)) form = form->parent();
    if (!form) return {};
    for (const IfrOp& op : form->scope()) {
      if (op.Is(IfrOpcode::Rule) && op.Operand<uint8_t>() == reference.Operand<uint8_t>()) return RunOwnedBy(op);
    }
    return {};
  }

  // The scope holds pairs of expressions: what to match, and what to give for it.
  IfrValue Map(const IfrOp& map, const IfrValue& key) {
    for (const IfrOp* match = &map + 1; match != map.scope_end();) {
      const IfrOp* result = match->scope_end();
      if (result == map.scope_end()) break;
      if (CompareHiiValues(key, Run(match, result)) == 0) return Run(result, result->scope_end());
      match = result->scope_end();
    }
    return {};
  }

  ExpressionContext& context_;
  unsigned nesting_ = 0;
  unsigned steps_ = 0;
  bool failed_ = false;
};

}  // namespace

IfrValue EvaluateExpression(const IfrOp& owner, ExpressionContext& context) {
  Evaluation evaluation(context);
  IfrValue result = evaluation.RunOwnedBy(owner);
  return evaluation.failed() ? IfrValue() : result;
}

}  // namespace ovi
