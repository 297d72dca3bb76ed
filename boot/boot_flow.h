// The boot flow: one code, from a POST key or another driver, that decides what happens before the POST wait and after
// a boot pass that started nothing.
#pragma once

#include <cstdint>

#include "platform/board/boot_flow.h"
#include "platform/status.h"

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

enum class BeforeWait { Wait, SkipWait, StayInSetup };
BeforeWait BootFlowRunRow();

enum class AfterPass { TryAgain, GiveUp };
AfterPass BootFlowAfterPass();

// Tells the operating system that it may ask for setup, and turns such a request into a boot-flow code.
void BootFlowCheckOsIndications();

}  // namespace ovi
