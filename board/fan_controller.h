// The fan controller with its two fans, a PWM fan on the CPU header and a DC fan on the chassis header, and the driver
// that looks after them.
#pragma once

#include "platform/board/fan_control.h"

namespace ovi::board {

Status InstallFanController();

// In revolutions per minute, with the processor at that many degrees Celsius.
uint32_t FanSpeedAt(efi::FanType fan, uint32_t temperature);

}  // namespace ovi::board
