#pragma once

#include "platform/status.h"

namespace ovi {

// Tries BootNext and the active options of BootOrder. One object serves all passes of a run to boot.
class BootPass {
 public:
  enum class End {
    Exhausted,
    SetupRequested,  // by a key between two attempts
    ReturnToCaller,
  };

  // Returns only when no loader took the machine over. `status` becomes that of the last launch.
  End Run(Status& status);

 private:
  End RunBootOrder(Status& status);

  bool attempted_ = false;
};

}  // namespace ovi
