// The boot flow: one code, from a POST key or another driver, that decides what happens before the POST wait and after
// a boot pass that started nothing.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/board/boot_flow.h"
#include "platform/status.h"
#include "platform/string_token.h"

namespace ovi {

using efi::BootFlowCode;

// The code that a POST key or a handler has chosen and the run-to-boot operation has not yet taken up.
BootFlowCode& PendingBootFlow();

// The variable "BootFlow"; `Normal` when it is absent.
BootFlowCode ReadBootFlowVariable();
void WriteBootFlowVariable(BootFlowCode code);

using BootFlowHandler = Status (*)();

// What the keys choose: the code with what its handler is to work on.
void ChooseKeyOptionFlow(uint16_t boot_option);
void ChooseKeyBindingFlow(BootFlowHandler handler);

// A form, by its id and the class of its form set.
struct StartPage {
  uint16_t class_id = 0;
  uint16_t subclass_id = 0;
  uint16_t form_id = 0;
};

// What one code means.
struct BootFlowEntry {
  BootFlowCode code = BootFlowCode::Normal;
  BootFlowHandler handler = nullptr;    // Unsupported from it keeps the machine in setup, NotStarted skips the wait.
  std::optional<StartPage> start_page;  // Asks for setup, on this page.
  StringToken message = 0;
  uint16_t message_seconds = 0;  // 0 leaves the message up.
  bool stay_in_setup = false;
  bool no_wait = false;
  bool retry_after_pass = false;
  bool fallback_after_pass = false;  // Try removable media and the built-in shell.
};

enum class BeforeWait { Wait, SkipWait, StayInSetup };
BeforeWait BootFlowRunRow(const BootFlowEntry& row);
// The row of the code in the variables.
BeforeWait BootFlowRunRow();

enum class AfterPass { TryAgain, GiveUp };
AfterPass BootFlowAfterPass();

// Tells the operating system that it may ask for setup, and turns such a request into a boot-flow code.
void BootFlowCheckOsIndications();

}  // namespace ovi
