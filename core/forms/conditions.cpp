#include "core/forms/conditions.h"

#include "core/flow_state.h"
#include "core/forms/call_context.h"
#include "core/forms/control_expressions.h"
#include "core/forms/inherited_access.h"
#include "core/hii_strings.h"
#include "core/ifr/ifr_accessors.h"
#include "core/links.h"
#include "core/model/setup_tables.h"
#include "platform/board/post_services.h"
#include "platform/protocols.h"
#include "resources/strings/forms.h"

namespace ovi {
namespace {

// What the conditions around `op` make of it, up to the question that holds it, if one does. Being suppressed by any
// of them outweighs being grayed out.
ConditionResult EnclosingConditions(const ControlRecord& control, const IfrOp& op) {
  ConditionResult result = ConditionResult::Shown;
  for (const IfrOp* scope = op.parent(); scope && !IfrIsQuestion(scope); scope = scope->parent()) {
    if (!IfrIsCondition(scope) || !EvaluateForControl(control, *scope).IsTrue()) continue;
    if (!scope->Is(efi::IfrOpcode::GrayOutIf)) return ConditionResult::Suppressed;
    result = ConditionResult::GrayedOut;
  }
  return result;
}

ConditionResult EvaluateCheck(const ControlRecord& control) {
  const IfrOp& check = *control.condition;
  const ConditionResult around = EnclosingConditions(control, check);
  if (around != ConditionResult::Shown || !EvaluateForControl(control, check).IsTrue()) return around;
  return check.Is(efi::IfrOpcode::InconsistentIf) ? ConditionResult::Inconsistent : ConditionResult::NoSubmit;
}

ConditionResult ByAccess(ControlAccess access) {
  if (CurrentAccessLevel() != SystemAccessLevel::User) return ConditionResult::Shown;
  if (access == ControlAccess::HiddenFromUser) return ConditionResult::Suppressed;
  return access == ControlAccess::GrayedForUser ? ConditionResult::GrayedOut : ConditionResult::Shown;
}

bool ReportFirstCheck(const PageRecord& page, ControlType type, ConditionResult result, StringToken title) {
  for (const ControlRecord* control : page.controls) {
    if (control->type != type || CheckControlCondition(*control) != result) continue;
    const auto* post = LocateProtocol<efi::PostServicesProtocol>();
    if (!post) continue;
    const std::u16string message = HiiText(control->handle, IfrGetErrorToken(control->condition));
    // The question is refused whether or not its message could be shown.
    (void)post->ShowMessageBox(OwnText(title).c_str(), message.c_str(), efi::MessageBoxType::Ok, nullptr);
    return true;
  }
  return false;
}

}  // namespace

ConditionResult CheckControlCondition(const ControlRecord& control) {
  const EngineStep step;
  RunReadExpressions(control);
  if (control.access != ControlAccess::ByConditions) return ByAccess(control.access);
  if (IfrIsCheck(control.condition)) return EvaluateCheck(control);
  const ConditionResult result =
      control.condition && control.opcode ? EnclosingConditions(control, *control.opcode) : ConditionResult::Shown;
  if (result == ConditionResult::Suppressed || CurrentAccessLevel() != SystemAccessLevel::User) return result;
  // These bits were not made for the conditions that the control has now, so they only add to them.
  const ConditionResult restriction = ByAccess(InheritedAccess(control));
  return restriction != ConditionResult::Shown ? restriction : result;
}

ConditionResult CheckOptionCondition(const ControlRecord& control, const IfrOp& option) {
  return EnclosingConditions(control, option);
}

bool CheckInconsistentIf(const PageRecord& page) {
  return ReportFirstCheck(page, ControlType::InconsistentIf, ConditionResult::Inconsistent,
                          StringId::InconsistencyError);
}

bool CheckNoSubmitIf() {
  for (const PageRecord& page : Tables().pages) {
    if (!page.handle) continue;
    if (ReportFirstCheck(page, ControlType::NoSubmitIf, ConditionResult::NoSubmit, StringId::SubmitError)) return true;
  }
  return false;
}

}  // namespace ovi
