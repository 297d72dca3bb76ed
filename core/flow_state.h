// The words in which the layers speak of the way from POST to the boot. The boot code keeps where it stands.
#pragma once

#include <cstdint>

namespace ovi {

// `PostState`: where the road from POST to boot stands. Other drivers see these values.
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

// `SystemAccessLevel`: what the setup passwords have granted.
enum class SystemAccessLevel : uint32_t { NotAsked = 0, User = 1, Administrator = 2 };

}  // namespace ovi
