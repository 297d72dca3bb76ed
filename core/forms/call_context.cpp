#include "core/forms/call_context.h"

#include <atomic>

#include "core/forms/refresh.h"

namespace ovi {
namespace {

// Read by event notifications, which may interrupt any instruction.
std::atomic<unsigned> step_depth = 0;

const DriverCall* innermost_call = nullptr;
unsigned callback_allowances = 0;

}  // namespace

EngineStep::EngineStep() { ++step_depth; }

EngineStep::~EngineStep() {
  if (step_depth == 1) RunHeldRefreshes();
  --step_depth;
}

bool EngineStep::InProgress() { return step_depth != 0; }

DriverCall::DriverCall(CallbackContext context) : context_(context), outer_(std::exchange(innermost_call, this)) {}

DriverCall::~DriverCall() { innermost_call = outer_; }

CallbackContext DriverCall::Context() { return innermost_call ? innermost_call->context_ : CallbackContext(); }

AllowBrowserCallback::AllowBrowserCallback() { ++callback_allowances; }

AllowBrowserCallback::~AllowBrowserCallback() { --callback_allowances; }

bool IsBrowserCallbackAllowed() { return innermost_call || callback_allowances != 0; }

}  // namespace ovi
