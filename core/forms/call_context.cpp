#include "core/forms/call_context.h"

#include <atomic>

#include "core/forms/refresh.h"
#include "core/pass_texts.h"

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

// The driver may change its texts in the call, so what was copied of them goes on either side of it.
DriverCall::DriverCall(CallbackContext context) : context_(context), outer_(std::exchange(innermost_call, this)) {
  DropPassTexts();
}

DriverCall::~DriverCall() {
  innermost_call = outer_;
  DropPassTexts();
}

CallbackContext DriverCall::Context() { return innermost_call ? innermost_call->context_ : CallbackContext(); }

AllowBrowserCallback::AllowBrowserCallback() { ++callback_allowances; }

AllowBrowserCallback::~AllowBrowserCallback() { --callback_allowances; }

bool IsBrowserCallbackAllowed() { return innermost_call || callback_allowances != 0; }

}  // namespace ovi
