// What the engine is in the middle of: drivers call back into the browser, and events arrive at any time.
#pragma once

#include <optional>

#include "core/model/records.h"

namespace ovi {

// The form set and variable on whose behalf a driver is being called.
struct CallbackContext {
  efi::HiiHandle handle = nullptr;
  VariableIndex variable = VariableIndex::None;
};

// Marks a step that a refresh event must not interrupt. A refresh that arrives meanwhile runs when the outermost
// such step ends.
class EngineStep {
 public:
  EngineStep();
  ~EngineStep();
  EngineStep(const EngineStep&) = delete;
  EngineStep& operator=(const EngineStep&) = delete;

  static bool InProgress();
};

// Marks a call of a driver's ExtractConfig, RouteConfig or Callback. The driver may use BrowserCallback meanwhile, and
// changes of the HII database wait. These calls nest.
class DriverCall {
 public:
  explicit DriverCall(CallbackContext context);
  ~DriverCall();
  DriverCall(const DriverCall&) = delete;
  DriverCall& operator=(const DriverCall&) = delete;

  // That of the innermost call; empty outside any.
  static CallbackContext Context();

 private:
  EngineStep step_;  // First, so that held refreshes run after the call has been taken off the stack.
  CallbackContext context_;
  const DriverCall* outer_;
};

// Lets drivers use BrowserCallback for a while, although none of them is being called.
class AllowBrowserCallback {
 public:
  AllowBrowserCallback();
  ~AllowBrowserCallback();
  AllowBrowserCallback(const AllowBrowserCallback&) = delete;
  AllowBrowserCallback& operator=(const AllowBrowserCallback&) = delete;
};

bool IsBrowserCallbackAllowed();

}  // namespace ovi
