// Variables and the clock. Tests read and write both through platform/variables.h and the runtime services.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/variables.h"

namespace ovi::bed {

// The non-volatile variables by "Name-GUID".
std::map<std::string, Bytes> NvramContents();

// Runs `boot` in a copy of this process and keeps only the NVRAM that it leaves, as a restart would. Call it before
// loading the board or the driver; a failed expectation inside fails the test.
void InEarlierBoot(const std::function<void()>& boot);

// The same, but the copy's NVRAM is dropped with the rest of it.
void OnAnotherMachine(const std::function<void()>& life);

// The real-time clock stands still, so that pictures repeat, until this is called.
void LetClockRun();

}  // namespace ovi::bed
