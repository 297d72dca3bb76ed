// The one evaluator of IFR expressions: conditions, checks, rules, computed defaults, and READ and WRITE.
#pragma once

#include <optional>
#include <string>

#include "core/ifr/ifr_package.h"
#include "core/ifr/ifr_value.h"
#include "platform/string_token.h"

namespace ovi {

// What an expression can reach outside itself. Whatever does not exist gives the undefined value.
class ExpressionContext {
 public:
  virtual IfrValue GetQuestionValue(uint16_t question_id) = 0;
  // A question of the form set with that GUID or, when it is all zeros, of the driver with that device path.
  virtual IfrValue GetForeignQuestionValue(const Guid& formset, std::u16string_view device_path, uint16_t id) = 0;
  // The question that the expression belongs to.
  virtual IfrValue GetOwnValue() = 0;
  virtual IfrValue GetStoredValue(const efi::IfrGetSet& place) = 0;
  virtual bool SetStoredValue(const efi::IfrGetSet& place, const IfrValue& value) = 0;
  virtual std::optional<std::u16string> GetString(StringToken id) = 0;
  // The constant that an EQ_ID_VAL, or the first that an EQ_ID_VAL_LIST, is to compare with in place of its own.
  virtual std::optional<uint16_t> ComparedValue(const IfrOp& comparison) = 0;

 protected:
  ~ExpressionContext() = default;
};

// Evaluates the expression that follows `owner`: a condition, a check, a RULE, a VALUE, a READ or a WRITE.
IfrValue EvaluateExpression(const IfrOp& owner, ExpressionContext& context);

}  // namespace ovi
