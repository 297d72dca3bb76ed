// Apart from the rest of the bed, so that only the tests that load the driver have to link it.
#include "platform/firmware.h"
#include "tests/bed/machine.h"
#include "tests/bed/scheduler.h"

namespace ovi::bed {

Status LoadDriver() { return ImageMain(ImageHandle(), &SystemTable()); }

void StartMachine(board::Omitted omitted) {
  Start([omitted] {
    InstallBoard(omitted);
    if (Failed(LoadDriver())) return;
    board::InstallServices(board::Stage::AfterDriver, omitted);
    board::RunBootManager();
  });
}

}  // namespace ovi::bed
