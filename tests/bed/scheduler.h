// Virtual time. Code that waits for the user runs in the background, in strict turns with the test: it runs only
// inside RunFor and RunUntil, and pauses only where it waits or polls for input.
#pragma once

#include <functional>
#include <optional>

#include "platform/event.h"
#include "platform/uefi/runtime_services.h"

namespace ovi::bed {

// Starts `work` in the background and runs it up to its first wait. Earlier work must have finished.
void Start(std::function<void()> work);

void RunFor(Duration time);
// False when the time runs out, or the machine stops, first.
bool RunUntil(const std::function<bool()>& condition, Duration limit = Seconds(60));

// The background work has returned.
bool Finished();
inline bool RunToEnd(Duration limit = Seconds(60)) { return RunUntil(Finished, limit); }

// How the machine stopped. After either, the background work never runs again.
std::optional<efi::ResetType> ResetSeen();
bool Halted();

Duration Now();

// An hour of waiting on the test's own thread counts as a hang. This starts the hour anew.
void ForgetWaits();

// For stand-in devices: what a poll that finds nothing, and a reset or halt, do to the machine.
void Idle(Duration time);
[[noreturn]] void StopMachine(std::optional<efi::ResetType> reset);

}  // namespace ovi::bed
