#pragma once

#include <cstdint>

#include "core/model/records.h"

namespace ovi {

// Where the road from POST to boot stands. Other drivers see these values.
enum class PostState : uint64_t {
  Start = 0,
  TextScreen = 1,
  LogoScreen = 2,
  RunToBoot = 3,
  EnteringSetup = 4,
  SetupRunning = 5,
  BootMenuRequested = 6,
  Booting = 7,
};

enum class SystemAccessLevel : uint32_t { NotAsked = 0, User = 1, Administrator = 2 };

// What POST, the core and the user interface know of each other's progress.
struct FlowState {
  PageIndex current_page = kRootPage;
};

FlowState& Flow();

}  // namespace ovi
